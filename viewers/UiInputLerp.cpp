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
#include "viewers/data/DataStorage.h"
#include "viewers/data/DataStorageModel.h"
#include "viewers/data/ShownText.h"
#include "viewers/data/TableTimeLerp.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <cmath>

namespace {
constexpr qint64 kAskAbove = 1000000;
} // namespace

UiInputLerp::UiInputLerp(QWidget* parent)
    : UiInput(parent, new UiInputLerpDrop(nullptr))
{
    canvas = static_cast<UiInputLerpDrop*>(UiInput::canvas);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bannerLabel->setToolTip(tr("Main plot curves (including cursors) use linear interpolation"));
    bannerLabel->setStyleSheet("font-size: 20px;  font-weight:bold;background-color:#333333;color:#99ccff");
    installTickers(QSharedPointer<MyTickerLerp>::create(canvas->storage, 0),
                   QSharedPointer<MyTickerLerp>::create(canvas->storage, 1));
}

UiInputLerp::~UiInputLerp() = default;

qint64 UiInputLerp::askAbove() const
{
    return kAskAbove;
}

EnvelopeGraph::Missing UiInputLerp::missingRows() const
{
    // A row without the column's field gives no point; a field that is no number reads 0.
    return EnvelopeGraph::Missing::Skipped;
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
    const int rows = canvas->rowCount();
    if (row < 0 || row >= rows)
        return edge;
    const bool hasNext = row + 1 < rows;
    const TableTimeLerp::Edge lerp
        = TableTimeLerp::edgeAt(canvas->rowText(row), hasNext, hasNext ? canvas->rowText(row + 1) : QString(), row, key);
    edge.found = true;
    edge.ms = lerp.ms;
    edge.cell = shownText(lerp.cell, MyTicker::kLabelChars);
    edge.label = shownText(lerp.label, MyTicker::kLabelChars);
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

void UiInputLerp::releaseRows()
{
    // The rows go after the close, so that closing stays instant; a window shown again (or
    // deleted first, with its store) never meets them. The column names stay for a window that
    // its caller fills again.
    if (canvas->rowCount() <= kReleaseAbove)
        return;
    clearMarksAndCurves();
    QTimer::singleShot(0, this, [this] {
        if (releaseStoreInBlocks(canvas->storage))
            canvas->tableModel->sync();
    });
}
