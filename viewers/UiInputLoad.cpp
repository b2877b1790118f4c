#include "viewers/UiInput.h"

#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "viewers/UiInputDrop.h"
#include "viewers/data/CsvFileReader.h"
#include "viewers/data/DataStorage.h"

#include "app/services/messgeWindow.h"

#include <QAction>
#include <QApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QThread>
#include <QTreeView>

namespace {
constexpr qint64 kAskAbove = 1000010;
constexpr qint64 kMaxRows = 10000000;
constexpr int kBatch = 10000;

QColor randomColour()
{
    QRandomGenerator* random = QRandomGenerator::global();
    const int hue = random->bounded(160);
    const int saturation = 80 + random->bounded(76);
    const int lightness = 100 + random->bounded(70);
    return QColor::fromHsl(hue, saturation, lightness, 255);
}

void finishOverlay(const QString& text)
{
    busyOverlayShown = false;
    if (!busyOverlay)
        return;
    busyOverlay->label->setText(text);
    QThread::msleep(500);
    busyOverlay->close();
}
} // namespace

QTreeWidgetItem* UiInput::addSourceItems(const QString& path, const QStringList& header, bool newFile)
{
    const int n = int(header.size());
    auto* fileItem = new QTreeWidgetItem(0);
    fileItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    const QString fileName = path.section(QLatin1Char('/'), -1);
    QTableWidget* table = canvas->tablegrid;
    if (newFile) {
        table->setRowCount(0);
        table->setColumnCount(n);
        table->setHorizontalHeaderLabels(header);
        table->setColumnWidth(0, 180);
        int firstData = 1;
        if (header.value(1) == QLatin1String("Order")) {
            table->setColumnWidth(1, 0);
            firstData = 2;
        }
        setWindowTitle(path);
        fileItem->setText(0, tr("Data-source") + QLatin1Char('-') + fileName);
        fileItem->setToolTip(0, path);
        dataSourceTree->addTopLevelItem(fileItem);
        for (int i = firstData; i < n; ++i) {
            auto* item = new QTreeWidgetItem(fileItem, 2);
            item->setText(0, QString(header[i]).remove(QLatin1Char(' ')));
            const QColor colour = randomColour();
            item->setForeground(0, colour);
            item->setWhatsThis(0, QStringLiteral("%1 ff%2").arg(i).arg(colour.rgb() & 0xffffff, 6, 16, QLatin1Char('0')));
        }
        dataSourceTree->expandAll();
    } else {
        fileItem->setText(0, tr("Data-source") + QLatin1Char('-') + (table->columnCount() == n ? fileName : tr("Mismatch")));
        fileItem->setToolTip(0, path);
        dataSourceTree->addTopLevelItem(fileItem);
    }
    return fileItem;
}

bool UiInput::countAndReopen(CsvFileReader& reader, QTreeWidgetItem* fileItem, qint64 start, qint64 askAbove, qint64* total)
{
    *total = start + reader.countLines();
    if (*total > askAbove
        && QMessageBox::warning(this, tr("Prompt"), tr("Over a million data records, continue?"),
                                QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    if (!reader.open())
        return false;
    reader.readHeader();
    if (start > 0)
        fileItem->setText(0, fileItem->text(0) + QStringLiteral(" %0--%1").arg(start).arg(*total));
    return true;
}

bool UiInput::loadCsvFile(const QString& path, bool newFile)
{
    DataStorage* store = canvas->storage;
    if (newFile)
        store->clear();
    CsvFileReader reader(path);
    if (!reader.open())
        return false;
    const QStringList header = reader.readHeader();
    store->setColumnNames(header);
    QTreeWidgetItem* fileItem = addSourceItems(path, header, newFile);
    const QString fileName = path.section(QLatin1Char('/'), -1);
    const qint64 start = newFile ? 0 : store->rowCount();
    qint64 total = 0;
    if (!countAndReopen(reader, fileItem, start, kAskAbove, &total))
        return false;
    const qint64 read = reader.readRows(kMaxRows, kBatch, [store](QList<QByteArray>& rows) {
        store->appendPackedRows(rows);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    });
    if (read >= kMaxRows)
        QMessageBox::warning(nullptr, tr("Prompt"),
                             tr("Data exceeds 10 million rows, only the first 10 million rows will be read."));
    callWaveAction->setVisible(false);
    if (reader.badTimeCount > 0) {
        QStringList lines;
        for (int i = 0; i < reader.badTimeLines.size(); ++i)
            lines << tr("Line %1: \"%2\"").arg(reader.badTimeLines[i]).arg(reader.badTimeTexts[i]);
        QString text = tr("%1 row(s) of %2 have a time that cannot be read:").arg(reader.badTimeCount).arg(fileName)
            + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
        if (reader.badTimeCount > reader.badTimeLines.size())
            text += QLatin1Char('\n') + tr("and %1 more.").arg(reader.badTimeCount - reader.badTimeLines.size());
        QMessageBox::warning(nullptr, tr("Prompt"), text);
    }
    if (newFile && store->rowCount() > 0)
        canvas->showPageAt(0);
    return true;
}

void UiInput::openFromList(const QString& path)
{
    if (QMessageBox::warning(this, tr("Prompt"), tr("Open new file will clear the current table, curve, are you sure?"),
                             QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    showProcessingMessage(tr("Data processing..."));
    clearMarksAndCurves();
    canvas->tablegrid->clear();
    dataSourceTree->clear();
    loadCsvFile(path, true);
    finishOverlay(tr("Open data successfully"));
}

void UiInput::appendFiles(const QStringList& paths)
{
    showProcessingMessage(tr("Data processing..."));
    clearMarksAndCurves();
    for (const QString& path : paths)
        loadCsvFile(path, false);
    finishOverlay(tr("Append data successfully"));
}

void UiInput::treeViewDclick(QModelIndex index)
{
    if (!index.isValid() || fileModel->isDir(index))
        return;
    openFromList(fileModel->filePath(index));
}

void UiInput::treeMenuRequest(QPoint pos)
{
    const QModelIndex at = fileView->indexAt(pos);
    const QModelIndexList rows = fileView->selectionModel()->selectedRows();
    if (!at.isValid() || rows.isEmpty())
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (rows.size() == 1)
        menu->addAction(tr("Open"), this, [this, at] { treeViewDclick(at); });
    menu->addAction(tr("Append"), this, [this, rows] {
        QStringList paths;
        for (const QModelIndex& index : rows)
            paths << fileModel->filePath(index);
        appendFiles(paths);
    });
    menu->popup(fileView->viewport()->mapToGlobal(pos));
}
