/*
 * Asks for the target file, thinning and file size of a CSV export, and turns the chosen combo-box
 * indexes into numbers. During static initialisation it also registers itself as the export
 * options dialog of the wave view. Callers read path and the combo boxes after exec(), then pass
 * the indexes through the two static functions.
 */
#include "ui/test/shared/DlgExport.h"

#include "app/services/ExportOptionsDialog.h"
#include "app/services/OutputDirectory.h"
#include "toolkit/widgets/ButtonEdit.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The test workspace's wave view opens its export options through this factory.
const bool installedInWaveView =
    (exportOptionsDialogFactory() = [](QWidget* parent) -> QDialog* { return new DlgExport(parent); }, true);
}

DlgExport::DlgExport(QWidget* parent)
    : QDialog(parent)
{
    // The proposed name carries the time of construction, so a dialog kept for later proposes the
    // old time.
    m_defaultPath = OutputDirectory::instance().filePath(
        QStringLiteral("FAST") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")) +
        QStringLiteral(".csv"));
    path = m_defaultPath;

    pathEdit = new ButtonEdit(QStringLiteral("..."));
    pathEdit->setText(path);
    extraction = new QComboBox;
    // The order of the entries is tied to stepOfIndex(): index 1 must stay the 8-point entry and
    // index 7 the 512-point one.
    extraction->addItems({tr("Off    (12800/s)"), tr(" 8pts    (1600/s)"), tr("16pts     (800/s)"),
                          tr("32pts     (400/s)"), tr("64pts     (200/s)"), tr("128pts    (100/s)"),
                          tr("256pts     (50/s)"), tr("512pts     (25/s)")});
    split = new QComboBox;
    split->addItems({tr("No decimation"), tr("100K"), tr("500K"), tr("1000K")});
    splitLabel = new QLabel(tr(" File apart :"));

    auto* form = new QFormLayout;
    form->addRow(new QLabel(tr("Path")), pathEdit);
    form->addRow(new QLabel(tr("Extraction")), extraction);
    form->addRow(new QLabel(QStringLiteral(" ")));
    form->addRow(splitLabel, split);
    auto* row = new QHBoxLayout;
    row->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(row);
    box->addWidget(buttons);

    connect(pathEdit, &ButtonEdit::buttonClicked, this, &DlgExport::onBrowse);
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgExport::onAccepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgExport::setPath(const QString& newPath)
{
    path = newPath;
    pathEdit->setText(newPath);
}

int DlgExport::stepOfIndex(int index)
{
    // Index 1 gives 8 and index 7 gives 512; index 0, -1 (no selection) and anything above 7 keep
    // every sample.
    return index >= 1 && index <= 7 ? 4 << index : 1;
}

qint64 DlgExport::rowsPerFileOfIndex(int index)
{
    // Index 0 and negative ones give 0, index 1 gives 100,000.
    if (index < 2)
        return qint64(qMax(index, 0)) * 100000;
    // Index 2 gives 5 x 100,000 = 500,000 and index 3 gives 10 x 100,000 = 1,000,000.
    return qint64(5 * index - 5) * 100000;
}

void DlgExport::onBrowse()
{
    // The file dialog starts at the default path, not at one given through setPath().
    const QString chosen = QFileDialog::getSaveFileName(this, tr("File"), m_defaultPath, tr("csv(*.csv)"));
    if (chosen.isEmpty())
        return;
    pathEdit->setText(chosen);
    path = chosen;
}

void DlgExport::onAccepted()
{
    // Text typed by hand reaches path only here, before accept() ends exec(). An empty field keeps
    // the last path.
    const QString typed = pathEdit->text().trimmed();
    if (!typed.isEmpty())
        path = typed;
    accept();
}
