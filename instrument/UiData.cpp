#include "instrument/UiData.h"

#include "app/services/OutputDirectory.h"
#include "app/services/messgeWindow.h"
#include "instrument/EquipmentShell.h"
#include "instrument/PageDialogs.h"
#include "instrument/Qdata.h"
#include "toolkit/plot/PlotPicture.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTabWidget>
#include <QThread>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <qcustomplot.h>

UiData::UiData(const QString& id, QWidget* parent)
    : QWidget(parent)
    , id(id)
{
    qdata = new Qdata(nullptr);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(nullptr);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(bar, 0);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(qdata);
    layout->addLayout(inner, 1);

    bar->addWidget(new QLabel(tr("Data view")));
    bar->addSeparator();
    actClear = bar->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Clear data"));
    bar->addSeparator();
    auto* blank = new QWidget;
    blank->setObjectName(QStringLiteral("Blank"));
    blank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(blank);
    bar->addSeparator();
    lblRecordFile = new QLabel;
    bar->addWidget(lblRecordFile);
    bar->addWidget(new QLabel(tr(" File apart :")));
    cmbFileApart = new QComboBox;
    cmbFileApart->addItems({QStringLiteral("100K"), QStringLiteral("500K"), QStringLiteral("1000K")});
    cmbFileApart->setFixedWidth(80);
    cmbFileApart->setCurrentIndex(2);
    bar->addWidget(cmbFileApart);
    btnRecord = new QPushButton(QIcon::fromTheme(QStringLiteral("media-record")), tr("Record"));
    btnRecord->setCheckable(true);
    bar->addWidget(btnRecord);
    bar->addSeparator();
    actExport = bar->addAction(QIcon::fromTheme(QStringLiteral("document-export")), tr("Export"));
    actRechart = bar->addAction(QIcon::fromTheme(QStringLiteral("view-refresh")), tr("Rechart"));
    bar->addSeparator();
    QAction* hide = bar->addAction(QIcon::fromTheme(QStringLiteral("view-hidden")), QString());
    hide->setToolTip(tr("Hide the data view"));
    bar->addSeparator();
    actClsCurve = bar->addAction(tr("Cls curve"));
    actClsCurve->setVisible(false);
    bar->addSeparator();
    actExportCurve = bar->addAction(QIcon::fromTheme(QStringLiteral("image-x-generic")), QString());
    actExportCurve->setToolTip(tr("Export out curve"));
    actExportCurve->setVisible(false);

    connect(actClear, &QAction::triggered, this, &UiData::clearTable);
    connect(actExport, &QAction::triggered, this, &UiData::exportTable);
    connect(hide, &QAction::triggered, this, &UiData::hidePane);
    connect(actClsCurve, &QAction::triggered, qdata, &Qdata::clearZoomCurves);
    connect(actExportCurve, &QAction::triggered, this, &UiData::exportCurveImage);
    connect(btnRecord, &QPushButton::clicked, this, &UiData::onRecordClicked);
    connect(cmbFileApart, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) { rowsPerPart = i == 0 ? 100000 : i == 1 ? 500000 : 1000000; });
    connect(qdata->tabpg, &QTabWidget::currentChanged, this, &UiData::getCurrentIndex);
    getCurrentIndex(qdata->tabpg->currentIndex());
}

UiData::~UiData()
{
    exportRunning = 0;
    closeRecordFile();
    delete qdata;
}

void UiData::getCurrentIndex(int index)
{
    for (QAction* a : {actExport, actClear, actClsCurve, actExportCurve, actRechart})
        a->setVisible(false);
    if (index == 0) {
        actRechart->setVisible(true);
        actExport->setVisible(true);
        actClear->setVisible(true);
    } else if (index == 1) {
        actClsCurve->setVisible(true);
        actExportCurve->setVisible(true);
    }
}

void UiData::clearTable()
{
    if (PageDialogs::show(this, QMessageBox::Information, tr("Prompt"), tr("Are you sure to delete the table data?"),
                          QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    qdata->tablegrid->clearContents();
    qdata->tablegrid->setRowCount(0);
}

void UiData::hidePane()
{
    hide();
    EquipmentShell::instance().setActionChecked(tr("Data view"), false);
}

QString UiData::firstRecordName(const QString& address, const QDateTime& time)
{
    QString safe = address;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return safe + time.toString(QStringLiteral("yyMMdd-HHmmss-")) + QStringLiteral("data-0000.csv");
}

QString UiData::nextPartName(const QString& current, int partIndex)
{
    QStringList pieces = current.split(QLatin1Char('-'));
    pieces.removeLast();
    return pieces.join(QLatin1Char('-')) + QStringLiteral("-%1.csv").arg(partIndex, 4, 10, QLatin1Char('0'));
}

QString UiData::recordFilePath() const
{
    return recordFile ? QFileInfo(*recordFile).absoluteFilePath() : QString();
}

void UiData::setRecording(bool on)
{
    btnRecord->setChecked(on);
    onRecordClicked();
}

void UiData::onRecordClicked()
{
    if (!btnRecord->isChecked()) {
        recording = false;
        btnRecord->setText(tr("Record"));
        closeRecordFile();
        cmbFileApart->setEnabled(true);
        return;
    }
    const QString dir = OutputDirectory::instance().filePath(QStringLiteral("RecCsv"));
    QDir().mkpath(dir);
    // Names have a resolution of one second: a name already taken gets a counter before "-data",
    // so an earlier recording is never written over.
    const QDateTime now = QDateTime::currentDateTime();
    QString name = firstRecordName(whatsThis(), now);
    for (int n = 2; QFile::exists(QDir(dir).filePath(name)); ++n) {
        name = firstRecordName(whatsThis(), now);
        name.insert(name.size() - int(qstrlen("-data-0000.csv")), QStringLiteral("_%1").arg(n));
    }
    if (openRecordFile(QDir(dir).filePath(name))) {
        btnRecord->setText(tr("Stop"));
        partIndex = rowsInPart = 0;
        cmbFileApart->setEnabled(false);
        qdata->tablegrid->setRowCount(0);
        emit sendClsplot();
    }
}

bool UiData::openRecordFile(const QString& path)
{
    closeRecordFile();
    recordFile = new QFile(path);
    if (!recordFile->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        PageDialogs::warning(this, tr("Prompt"), tr("Failed to open Record file!"));
        return false;
    }
    QString fullName = recordFile->fileName();
    if (QFileInfo(fullName).isRelative())
        fullName = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fullName;
    const int slash = int(fullName.lastIndexOf(QLatin1Char('/')));
    lblRecordFile->setText(slash >= 0 ? fullName.mid(slash + 1) : fullName);
    QStringList header;
    for (int c = 0; c < qdata->tablegrid->columnCount(); ++c) {
        if (const QTableWidgetItem* item = qdata->tablegrid->horizontalHeaderItem(c))
            header << item->text();
    }
    recordFile->write((header.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8());
    recordFile->flush();
    btnRecord->setToolTip(fullName);
    recording = true;
    return true;
}

void UiData::closeRecordFile()
{
    if (!recordFile)
        return;
    recordFile->close();
    delete recordFile;
    recordFile = nullptr;
}

void UiData::stopRecordingAfterFailure()
{
    recording = false;
    closeRecordFile();
    btnRecord->setChecked(false);
    btnRecord->setText(tr("Record"));
    cmbFileApart->setEnabled(true);
}

void UiData::writeCsv(QString text)
{
    if (!recording || !recordFile)
        return;
    rowsInPart += int(text.count(QLatin1Char('\n')));
    recordFile->write(text.toUtf8());
    if (rowsPerPart > rowsInPart)
        return;
    ++partIndex;
    recording = false;
    recordFile->flush();
    const QString next = nextPartName(lblRecordFile->text(), partIndex);
    closeRecordFile();
    const QString path = OutputDirectory::instance().filePath(QStringLiteral("RecCsv/") + next);
    if (!openRecordFile(path)) {
        // The box of the open step has said so; recording ends rather than dropping rows silently.
        stopRecordingAfterFailure();
        return;
    }
    qdata->tablegrid->setRowCount(0);
    rowsInPart = 0;
    emit sendClsplot();
}

void UiData::exportTable()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save File"),
        OutputDirectory::instance().filePath(tr("Nor") + QDateTime::currentDateTime().toString("yyyyMMd-HHmmss")),
        tr("file (*.csv)"));
    if (path.isEmpty())
        return;
    busyWindow = new messgeWindow(nullptr);
    busyWindow->setAttribute(Qt::WA_DeleteOnClose);
    busyWindow->show();
    busyWindow->progressBar->setRange(0, 50);
    busyWindow->progressBar->reset();
    busyWindow->label->setText(tr("Export") + QStringLiteral(" Csv..."));
    busyWindow->setWindowTitle(tr("Export") + QStringLiteral("Csv"));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    exportRunning = 1;
    QPointer<messgeWindow> window = busyWindow;
    (void)QtConcurrent::run([this, window] {
        quint64 count = 0;
        while (exportRunning.load() != 0) {
            QThread::msleep(50);
            ++count;
            QMetaObject::invokeMethod(
                qApp, [window, count] {
                    if (window)
                        window->progressBar->setValue(int(count % 50));
                },
                Qt::QueuedConnection);
        }
    });
    QString reason;
    const bool ok = qdata->saveTableCsv(qdata->tablegrid, path, &reason);
    exportRunning = 0;
    if (busyWindow)
        busyWindow->close();
    busyWindow = nullptr;
    PageDialogs::information(nullptr, tr("Export"), ok ? tr("Success!") : tr("Failed!") + QLatin1Char('\n') + reason);
}

void UiData::exportCurveImage()
{
    const QString path =
        OutputDirectory::instance().filePath(QDateTime::currentDateTime().toString("yyyyMMd-HHmmss") + ".png");
    QString reason;
    if (PlotPicture::savePng(qdata->plotM, path, &reason))
        PageDialogs::information(nullptr, tr("Export out curve"), path + tr(" Export succeeded!"));
    else
        PageDialogs::warning(nullptr, tr("Export out curve"), path + tr(" could not be written.") + QLatin1Char('\n') + reason);
}
