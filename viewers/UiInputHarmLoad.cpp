/*
 * Loads a harmonic CSV file into the data table and lists its sources in the tree. The header is
 * checked first, then the table's columns and the source lists are set up, and the rows are read
 * last. The lists sourceNames, orderColumns and sourceOrderColumns filled here are what addGraph
 * and columnOf later use to find a source's cells.
 */
#include "viewers/UiInputHarm.h"

#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInputDropHarm.h"
#include "viewers/data/HarmonicCsvFile.h"
#include "viewers/data/HarmonicSources.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <qcustomplot.h>

#include <cstdlib>

namespace {
// Hues from the C library's generator, never seeded, so a run repeats the colours of the last;
// blues between 240 and 269 are moved to magentas.
QColor sourceColour()
{
    int h = std::rand() % 360;
    if (h % 240 <= 29 && h > 30)
        h = std::rand() % 65 + 295;
    return QColor::fromHsv(h, 255, 255, 255);
}
} // namespace

bool UiInputHarm::loadHarmonicCsv(const QString& path)
{
    HarmonicCsvFile file;
    if (!file.open(path)) {
        QMessageBox::warning(this, tr("Prompt"), file.error);
        return false;
    }
    const QStringList& header = file.header;
    const int firstColumn = HarmonicSources::firstScannedColumn(header);
    const HarmonicSources found = HarmonicSources::fromHeader(header, firstColumn);
    // Refused before the table, tree or lists are touched, so the data shown so far stays.
    if (found.maxOrder > HarmonicSources::kMaxOrder) {
        QMessageBox::warning(this, tr("Prompt"),
                             tr("%1 is not opened: its column \"%2\" names the harmonic order %3, above the %4 orders "
                                "the viewer shows.")
                                 .arg(QDir::toNativeSeparators(path), header.value(found.maxOrderColumn))
                                 .arg(found.maxOrder)
                                 .arg(HarmonicSources::kMaxOrder));
        return false;
    }
    QTableWidget* table = plotPanel->tablegrid;
    const int fields = int(header.size());
    // Drops the old rows and their items before the columns change.
    table->setRowCount(0);
    table->setColumnCount(fields);
    table->setHorizontalHeaderLabels(header);
    table->setColumnWidth(0, 160);
    // When scanning starts at column 2, column 1 is hidden by a zero width but keeps its index, so
    // column numbers still match the file.
    if (firstColumn == 2)
        table->setColumnWidth(1, 0);

    auto* top = new QTreeWidgetItem(0);
    top->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    top->setText(0, tr("Data source (harmonic)"));
    sourceTree->addTopLevelItem(top);

    const QString n = QString::number(found.maxOrder);
    // Both lists start with the highest order, which shifts the sources by one: source 0 is entry
    // 1. sourceOrderColumns has no such entry, and source 0 is entry 0 there.
    sourceNames = QStringList{n};
    orderColumns = QStringList{n};
    sourceOrderColumns.clear();
    for (int k = 0; k < found.sources.size(); ++k) {
        const HarmonicSources::Source& source = found.sources.at(k);
        // Spaces are removed because addGraph splits its text at spaces and takes the first field
        // as the name.
        const QString name = QString(source.name).remove(QLatin1Char(' '));
        sourceNames << name;
        orderColumns << QString::number(source.baseColumn);
        sourceOrderColumns << source.orderColumn;
        const QColor colour = sourceColour();
        auto* item = new QTreeWidgetItem(top, 2);
        item->setText(0, QStringLiteral("%1.").arg(k) + name);
        item->setCheckState(0, Qt::Checked);
        item->setForeground(0, QBrush(colour));
        // Source index, a space, then the colour as hexadecimal ARGB, such as "3 ffff0000" for a
        // red source 3. addGraph reads its fields 2 and 3 in the same form.
        item->setWhatsThis(0, QStringLiteral("%1 ").arg(k) + QString::number(colour.rgba(), 16));
    }
    sourceTree->expandAll();

    // Every line after the header is a row, the last one included, as far as the cells go.
    const int rows = int(file.rowLimit());
    table->setRowCount(rows);
    rowSpin->setMaximum(rows);
    // Painting is held back while the cells are filled, and must be switched on again before
    // either outcome below.
    table->setUpdatesEnabled(false);
    const bool read = file.readRows([table](qint64 row, const QList<QByteArrayView>& line) {
        // The loop follows the line's own field count, so a short line leaves its last cells
        // without an item; gotoRow draws those as 0. The table takes ownership of the items.
        for (int j = 0; j < line.size(); ++j)
            table->setItem(int(row), j, new QTableWidgetItem(QString::fromUtf8(line.at(j))));
    });
    table->setUpdatesEnabled(true);
    if (!read) {
        QMessageBox::warning(this, tr("Prompt"), file.error);
        // A failed read leaves no half-filled table behind.
        table->setRowCount(0);
        return false;
    }
    if (file.cut())
        QMessageBox::warning(this, tr("Prompt"),
                             tr("%1 holds %2 rows of %3 columns; only the first %4 rows are read (%5 cells).")
                                 .arg(QDir::toNativeSeparators(path))
                                 .arg(file.lineCount)
                                 .arg(fields)
                                 .arg(rows)
                                 .arg(HarmonicCsvFile::kMaxCells));

    // The plot is the parent and owns the group. gotoRow tests the pointer, as it is set only once
    // the rows are in.
    barsGroup = new QCPBarsGroup(plotPanel->plotMBar);
    barsGroup->setSpacingType(QCPBarsGroup::stAbsolute);
    // One pixel between neighbouring bars, since the spacing type is absolute.
    barsGroup->setSpacing(1);
    callHarmonicAction->setVisible(false);
    qDebug() << "harmonic sources" << found.sources.size();

    if (found.sources.isEmpty()) {
        top->setText(0, tr("Data source (non_harmonic)"));
        QMessageBox box(QMessageBox::Information, tr("Notice: The prompt will be closed in 2 seconds."),
                        tr("The file does not contain harmonic data sources, please check!"));
        // The box is the timer's context object, so closing it by hand within the 2 seconds also
        // cancels the call. The load still counts as successful.
        QTimer::singleShot(2000, &box, &QMessageBox::accept);
        box.exec();
    }
    return true;
}
