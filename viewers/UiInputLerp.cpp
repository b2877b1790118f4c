#include "viewers/UiInputLerp.h"

#include "toolkit/plot/QCPDocumentObject.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighGraph.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "viewers/MyTickerLerp.h"
#include "viewers/ReleaseInBlocks.h"
#include "viewers/ReportPictures.h"
#include "viewers/UiInputLerpDrop.h"
#include "viewers/data/CsvFileReader.h"
#include "viewers/data/DataStorage.h"
#include "viewers/data/TableTimeLerp.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <cmath>

namespace {
constexpr int kReleaseAbove = 100000;
constexpr qint64 kAskAbove = 1000000;
constexpr int kBatch = 10000;

// The value of a table cell as a curve point; false where the row has no cell.
bool cellValue(const QTableWidget* table, int row, int column, double* value)
{
    const QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return false;
    bool ok = false;
    *value = item->text().toDouble(&ok);
    if (!ok)
        *value = 0;
    return true;
}
} // namespace

UiInputLerp::UiInputLerp(QWidget* parent)
    : UiInput(parent, new UiInputLerpDrop(nullptr))
{
    canvas = static_cast<UiInputLerpDrop*>(UiInput::canvas);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bannerLabel->setToolTip(tr("Main plot curves (including cursors) use linear interpolation"));
    bannerLabel->setStyleSheet("font-size: 20px;  font-weight:bold;background-color:#333333;color:#99ccff");
    installTickers(QSharedPointer<MyTickerLerp>::create(canvas->tablegrid, 0),
                   QSharedPointer<MyTickerLerp>::create(canvas->tablegrid, 1));
}

UiInputLerp::~UiInputLerp() = default;

bool UiInputLerp::loadCsvFile(const QString& path, bool newFile)
{
    CsvFileReader reader(path);
    if (!reader.open())
        return false;
    const QStringList header = reader.readHeader();
    QTreeWidgetItem* fileItem = addSourceItems(path, header, newFile);
    // The table being filled; closing the window hands it to the release and gives the canvas
    // another one, and the fill stops there.
    QPointer<QTableWidget> table = canvas->tablegrid;
    const qint64 start = newFile ? 0 : table->rowCount();
    qint64 total = 0;
    if (!countAndReopen(reader, fileItem, start, kAskAbove, &total))
        return false;
    const auto stillFilled = [this, &table] { return table && table == canvas->tablegrid; };
    table->setRowCount(int(total));
    table->setUpdatesEnabled(false);
    table->blockSignals(true);
    table->setSortingEnabled(false);
    const int columns = table->columnCount();
    int row = int(start);
    reader.readRows(total - start, kBatch, [&](QList<QByteArray>& rows) {
        for (const QByteArray& packed : std::as_const(rows)) {
            const QList<QByteArray> fields = packed.split(DataStorage::kSeparator);
            for (int j = 0; j < fields.size() && j < columns; ++j)
                table->setItem(row, j, new QTableWidgetItem(QString::fromUtf8(fields[j])));
            ++row;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return stillFilled();
    });
    if (!stillFilled())
        return false;
    callWaveAction->setVisible(false);
    table->blockSignals(false);
    table->setUpdatesEnabled(true);
    table->viewport()->update();
    return true;
}

QCPGraph* UiInputLerp::makeCurve(QCPAxis* keyAxis, QCPAxis* valueAxis, int column)
{
    auto* graph = new QCPHighGraph(keyAxis, valueAxis);
    const QTableWidget* table = canvas->tablegrid;
    QVector<double> keys;
    QVector<double> values;
    keys.reserve(table->rowCount());
    values.reserve(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        double value = 0;
        if (!cellValue(table, row, column, &value))
            continue;
        keys << row;
        values << value;
    }
    graph->setData(keys, values, true);
    return graph;
}

void UiInputLerp::appendGraphRows(int rows)
{
    if (plottedColumns.isEmpty())
        return;
    const QTableWidget* table = canvas->tablegrid;
    QCustomPlot* plot = canvas->plotQh->plot();
    const int n = table->rowCount();
    const int start = std::max(0, n - rows);
    for (int k = 0; k < plottedColumns.size() && k < plot->graphCount(); ++k) {
        bool ok = false;
        int column = plottedColumns[k].toInt(&ok);
        if (!ok)
            column = 0;
        QCPGraph* graph = plot->graph(k);
        for (int row = start; row < n; ++row) {
            double value = 0;
            if (cellValue(table, row, column, &value))
                graph->addData(row, value);
        }
        graph->rescaleValueAxis(false, true);
    }
    plot->xAxis->setRange(start, n);
    plot->yAxis->rescale(true);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

UiInput::EdgeTime UiInputLerp::edgeTime(double key) const
{
    EdgeTime edge;
    QCustomPlot* plot = canvas->plotQh->plot();
    if (plot->graphCount() == 0 || plot->graph(0)->dataCount() == 0)
        return edge;
    // The row of the last point at or before the key (the first point when none is): an edge
    // lying on a row reads that row's own time.
    auto data = plot->graph(0)->data();
    auto it = std::upper_bound(data->constBegin(), data->constEnd(), key,
                               [](double k, const QCPGraphData& p) { return k < p.key; });
    if (it != data->constBegin())
        --it;
    const int row = int(std::floor(it->key));
    const QTableWidgetItem* item = canvas->tablegrid->item(row, 0);
    if (!item)
        return edge;
    const QTableWidgetItem* next = canvas->tablegrid->item(row + 1, 0);
    const TableTimeLerp::Edge lerp
        = TableTimeLerp::edgeAt(item->text(), next != nullptr, next ? next->text() : QString(), row, key);
    edge.found = true;
    edge.ms = lerp.ms;
    edge.cell = lerp.cell;
    edge.label = lerp.label;
    return edge;
}

void UiInputLerp::placeBandLabels(bool leftFound, bool rightFound, bool fromBand)
{
    // The edge labels sit 10 pixels under the height the cursor last recorded, the width label 8
    // above it, midway between the edges.
    const double y = canvas->pointerY;
    if (selectBand->startLabel && (leftFound || !fromBand))
        selectBand->startLabel->position->setCoords(selectBand->startLabel->position->key(), y + 10);
    if (selectBand->endLabel && (rightFound || !fromBand))
        selectBand->endLabel->position->setCoords(selectBand->endLabel->position->key(), y + 10);
    if (selectBand->widthLabel)
        selectBand->widthLabel->position->setCoords((selectBand->leftKey + selectBand->rightKey) / 2, y - 8);
}

QString UiInputLerp::previewTitle() const
{
    return tr("Print") + QStringLiteral(" Ctrl+C (Copy To Clipboard)");
}

void UiInputLerp::insertPlotPicture(QTextCursor& cursor, QCustomPlot* plot, int width, int height)
{
    if (!m_plotObject)
        m_plotObject = new QCPDocumentObject(this);
    cursor.document()->documentLayout()->registerHandler(QCPDocumentObject::PlotTextFormat, m_plotObject);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), QCPDocumentObject::makePlotFormat(plot, width, height));
}

bool UiInputLerp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_C) {
            qDebug() << "Ctrl+C captured in QPrintPreviewDialog";
            copyReportPicture(reportEditor);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UiInputLerp::copyReportPicture(QTextEdit* editor)
{
    copyReportAsPicture(editor);
}

void UiInputLerp::closeEvent(QCloseEvent* event)
{
    qDebug() << "closing with data table" << canvas->tablegrid;
    if (canvas->tablegrid->rowCount() > kReleaseAbove) {
        // The curves are made of the rows that go; the canvas and the tickers get an empty table
        // of the same columns, so a window shown again (or a load still filling) never meets the
        // released one. Until the release runs the table is a hidden child of the window, and
        // goes with the window if that is destroyed first.
        clearMarksAndCurves();
        QTableWidget* table = canvas->takeTable();
        tickerA->setTable(canvas->tablegrid);
        tickerB->setTable(canvas->tablegrid);
        table->setParent(this);
        table->hide();
        QTimer::singleShot(0, this, [this, table] { releaseTable(table); });
    }
    event->accept();
}

void UiInputLerp::releaseTable(QTableWidget* table)
{
    // From here the release alone owns the table: a window deleted meanwhile does not take it.
    table->setParent(nullptr);
    releaseInBlocks(table->rowCount(), [table](int left) { table->setRowCount(left); });
    delete table;
}
