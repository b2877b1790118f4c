// The Z512 page's CSV export of the band's rows: the "Export CSV" dialog and the files.
#include "ui/test/fast/ZeviR512.h"

#include "app/services/OutputDirectory.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/fast/ExportRun.h"
#include "ui/test/fast/ZeviR512drop.h"
#include "ui/test/fast/session/StoreCsvExport.h"
#include "ui/test/fast/session/Z512Channels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A "Save Path:" row: the field holds a path without ".csv"; "..." asks for a file.
QLineEdit* pathRow(QDialog* dialog, QVBoxLayout* layout, const QString& title, const QString& saveTitle,
                   const QString& path)
{
    // The group box parents the label, field and button, and the dialog parents the group box, so
    // the returned field is valid just as long as the dialog lives. The title doubles as the
    // field's object name, which makes it a lookup key as well as a visible text.
    auto* group = new QGroupBox(title, dialog);
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(QObject::tr("Save Path:"), group));
    auto* field = new QLineEdit(path, group);
    field->setObjectName(title);
    row->addWidget(field);
    auto* browse = new QPushButton(QStringLiteral("..."), group);
    row->addWidget(browse);
    QObject::connect(browse, &QPushButton::clicked, dialog, [dialog, field, saveTitle] {
        QString answer = QFileDialog::getSaveFileName(dialog, saveTitle, field->text(), QObject::tr("CSV Files (*.csv)"));
        // Cancelling the file dialog gives an empty string, and the field then keeps its old path.
        if (answer.isEmpty())
            return;
        // Adding the suffix first lets the next line cut four characters without a second case:
        // both "run" and "run.csv" end up as "run" in the field.
        if (!answer.endsWith(QLatin1String(".csv")))
            answer += QStringLiteral(".csv");
        field->setText(answer.left(answer.size() - 4));
    });
    layout->addWidget(group);
    return field;
}

} // namespace

// Asks for two target paths and a split size, then writes the waveform file and the RMS file one
// after the other through exportSamplesCsv. Both cover the range of the measuring band. A message
// box reports the first failure or the final success; cancelling ends without a message.
void ZeviR512::showExportDialog()
{
    // The dialog lives on the stack and owns its widgets, so the field and box pointers below may
    // still be read after exec() has returned, up to the end of this method.
    QDialog dialog(this);
    dialog.setObjectName("Export CSV");
    dialog.setWindowTitle(tr("Export CSV"));
    dialog.setFixedSize(500, 350);
    auto* layout = new QVBoxLayout(&dialog);
    // The time is taken once, so the two proposed file names share the same stamp.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss"));
    QLineEdit* samplePath = pathRow(&dialog, layout, tr("Real-time Curve"), tr("Save Real-time Curve"),
                                    OutputDirectory::instance().filePath(stamp + tr("Sampling")));
    QLineEdit* rmsPath = pathRow(&dialog, layout, tr("Valid Values"), tr("Save Valid Values"),
                                 OutputDirectory::instance().filePath(stamp + tr("rmsValues")));
    auto* splitGroup = new QGroupBox(tr("File Split"), &dialog);
    auto* splitLayout = new QVBoxLayout(splitGroup);
    splitLayout->setSpacing(12);
    splitGroup->setMinimumHeight(120);
    auto* split = new QCheckBox(tr("File Split"), splitGroup);
    split->setObjectName("File Split");
    splitLayout->addWidget(split);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(tr("File Size:"), splitGroup));
    auto* size = new QComboBox(splitGroup);
    size->setObjectName("File Size");
    // The order of these entries is tied to the index test that sets rowsPerFile further down; a
    // new or moved entry needs a change there too.
    size->addItems({tr("500,000"), tr("1,000,000")});
    sizeRow->addWidget(size);
    sizeRow->addStretch();
    splitLayout->addLayout(sizeRow);
    layout->addWidget(splitGroup);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("OK"), &dialog);
    ok->setObjectName("OK");
    ok->setStyleSheet("background-color: #4CAF50; color: white; font-weight: bold;");
    ok->setMinimumWidth(80);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    cancel->setStyleSheet("background-color: #999999; color: white; font-weight: bold;");
    cancel->setMinimumWidth(80);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const QString sampleBase = samplePath->text();
    const QString rmsBase = rmsPath->text();
    // Index 0 is the 500,000 entry; any other index gives 1,000,000. The number has an effect only
    // when the split box is ticked.
    const int rowsPerFile = size->currentIndex() == 0 ? 500000 : 1000000;
    // With fewer than eight curves the waveform columns are incomplete, so nothing is exported and
    // no message appears.
    if (plotPanel->plotQh->plot()->graphCount() < 8)
        return;
    const double lower = selectBand->leftKey;
    const double upper = selectBand->rightKey;
    // An empty path skips its file. A failure here returns at once, so the RMS file is not
    // attempted after a failed waveform file.
    if (!sampleBase.isEmpty() && !exportSamplesCsv(false, sampleBase, lower, upper, split->isChecked(), rowsPerFile)) {
        QMessageBox::information(nullptr, tr("Export CSV") + QLatin1Char('-') + tr("Real-time Curve"),
                                 tr("Export : ") + sampleBase + tr(" faild"));
        return;
    }
    if (!rmsBase.isEmpty() && !exportSamplesCsv(true, rmsBase, lower, upper, split->isChecked(), rowsPerFile)) {
        QMessageBox::information(nullptr, tr("Export CSV") + QLatin1Char('-') + tr("Valid Values"),
                                 tr("Export : ") + rmsBase + tr(" faild"));
        return;
    }
    QMessageBox::information(nullptr, tr("Export CSV"), tr("Export succeeded!"));
}

// Fills the options for one CSV file, or for a series of them when split is set, and hands them to
// ExportRun. The path comes without ".csv", as the dialog's fields hold it. On failure the error
// text goes to the debug log and false is returned; telling the user is left to the caller.
bool ZeviR512::exportSamplesCsv(bool rms, const QString& path, double lower, double upper, bool split,
                                int rowsPerFile)
{
    StoreCsvExport::Options options;
    // The header names what the columns hold: the rows' time stamps, then the eight waveform
    // columns or the recorded RMS quantities.
    QStringList names = {tr("Time")};
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (rms) {
        options.table = QStringLiteral("rms_points");
        // The names follow the order of rmsSelection: a selection of two quantities gives a header
        // of three fields, the time and the two names.
        for (const int k : m_session->rmsSelection)
            names << Z512Channels::rmsName(k);
        // The first RMS row (key 0) lists the quantities; it is no data row.
        lower = qMax(lower, 1.0);
    } else {
        for (int c = 0; c < 8 && c < plot->graphCount(); ++c)
            names << plot->graph(c)->name();
    }
    options.header = names.join(QLatin1Char(','));
    options.lower = lower;
    options.upper = upper;
    // Without splitting the row limit is passed as 0, whatever the size box shows.
    options.rowsPerFile = split ? rowsPerFile : 0;
    options.base = path;
    const SampleStoreView& view = m_session->browser().view();
    // While a saved store is open for browsing, the rows come from that file; otherwise they come
    // from the store of the current session.
    options.storePath = view.isOpen() ? view.readPath() : m_session->currentStorePath();
    const StoreCsvExport::Result result = ExportRun::run(options);
    if (!result.ok)
        qDebug() << "Query error:" << result.error;
    return result.ok;
}
