#include "toolkit/plot/QCPHighPlot.h"

#include "toolkit/plot/QCPHighGraph.h"
#include "toolkit/plot/QCPHighPaintBuffer.h"
#include "toolkit/plot/QCPHighSelectRange.h"

#include <QtConcurrent>

namespace {
// When the rows are rendered in batches: from this many points in view (all line graphs
// together), or below it from this many pixels of line. With less the batches cost more (waking
// the pool, clearing and compositing an image per row) than they save, above all on a busy
// machine: on the ride-through pages a 1 s window (19 000 points, 46 000 pixels of line) and a
// 10 ms one draw faster on the GUI thread, a 10 s window (18 000 points in 507 000 pixels of
// min/max bars) and wider ones in batches. At 3.6 million points the batches are 3x as fast.
constexpr qsizetype kBatchPoints = 32768;
constexpr double kBatchPixels = 150000;
// A row is cut into pieces of no fewer points than this: a piece costs an image to clear and to
// put over the row's others.
constexpr qsizetype kLeastPiecePoints = 1024;
}

QCPHighPlot::QCPHighPlot(QWidget* parent)
    : QCustomPlot(parent)
{
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);
    // Batches live for one replot: the layout (and so every row's pixels) is only final inside it.
    connect(this, &QCustomPlot::beforeReplot, this, [this] {
        m_inReplot = true;
        m_batchesReady = false;
    });
    connect(this, &QCustomPlot::afterReplot, this, [this] {
        m_inReplot = false;
        releaseBatches();
        // Between replots a buffered layer may draw on its own (the overlay's dragged band).
        for (const QSharedPointer<QCPAbstractPaintBuffer>& buffer : std::as_const(mPaintBuffers)) {
            if (auto* own = dynamic_cast<QCPHighPaintBuffer*>(buffer.data()))
                own->setDrawsNothing(false);
        }
    });
}

bool QCPHighPlot::drawBatched(QCPHighGraph* graph, QCPPainter* painter)
{
    // Exports (PDF, pictures) and painting outside a replot keep the graph's own vector drawing.
    if (!m_batchRendering || !m_inReplot || m_exporting || !painter || painter->modes() != QCPPainter::pmDefault)
        return false;
    if (!m_batchesReady)
        renderBatches();
    const int index = m_batchOf.value(graph, -1);
    if (index < 0)
        return false;
    Batch& batch = m_batches[size_t(index)];
    if (!batch.drawn) {
        // Antialiased painting shifts by half a pixel; the finished image goes on whole pixels.
        painter->save();
        painter->setAntialiasing(false);
        painter->drawImage(batch.area.topLeft(), batch.image);
        painter->restore();
        batch.drawn = true;
    }
    return true;
}

// Exports (toPainter, toPixmap, PDF) draw through here, also when a slot of beforeReplot or
// afterReplot asks for one; they get every graph's own drawing.
void QCPHighPlot::draw(QCPPainter* painter)
{
    const bool wasExporting = m_exporting;
    m_exporting = true;
    QCustomPlot::draw(painter);
    m_exporting = wasExporting;
}

void QCPHighPlot::updateLayout()
{
    const bool wasInLayout = m_inLayout;
    m_inLayout = true;
    ++m_layoutPass;
    QCustomPlot::updateLayout();
    m_inLayout = wasInLayout;
    // A replot's layout is done and its buffers are handed out and cleared next.
    if (m_inReplot)
        prepareBuffers();
}

// The buffers of this replot learn whether anything on their layers draws: one that draws nothing
// and is clear already is not cleared again. A buffer QCustomPlot made (the first ones, and one
// for a layer added since) is taken over by one of ours, which its layers get at once.
void QCPHighPlot::prepareBuffers()
{
    m_clearBuffers = buffersDrawingNothing();
    for (qsizetype i = 0; i < mPaintBuffers.size(); ++i) {
        QSharedPointer<QCPAbstractPaintBuffer>& buffer = mPaintBuffers[i];
        auto* own = dynamic_cast<QCPHighPaintBuffer*>(buffer.data());
        if (!own && dynamic_cast<QCPPaintBufferPixmap*>(buffer.data())) {
            own = new QCPHighPaintBuffer(buffer->size(), buffer->devicePixelRatio());
            buffer.reset(own);
        }
        if (own)
            own->setDrawsNothing(size_t(i) < m_clearBuffers.size() && m_clearBuffers[size_t(i)]);
    }
}

// The layers go to the paint buffers as QCustomPlot::setupPaintBuffers hands them out: logical
// layers share the buffer of the layers before them, a buffered layer has one of its own and the
// logical layers after it start another. A buffer whose layers hold nothing that draws (hidden,
// or the selection band while no drag shows it) stays clear, transparent, through a replot.
std::vector<bool> QCPHighPlot::buffersDrawingNothing() const
{
    const auto drawsNothing = [](QCPLayerable* layerable) {
        if (!layerable->realVisibility())
            return true;
        auto* band = qobject_cast<QCPSelectionRect*>(layerable);
        return band && !band->isActive();
    };
    std::vector<bool> clear(1, true);
    size_t buffer = 0;
    for (int i = 0; i < layerCount(); ++i) {
        QCPLayer* layer = this->layer(i);
        size_t own = buffer;
        if (layer->mode() == QCPLayer::lmBuffered) {
            own = ++buffer;
            if (i + 1 < layerCount() && this->layer(i + 1)->mode() == QCPLayer::lmLogical)
                ++buffer;
            clear.resize(buffer + 1, true);
        }
        const QList<QCPLayerable*> children = layer->children();
        for (QCPLayerable* child : children) {
            if (!drawsNothing(child)) {
                clear[own] = false;
                break;
            }
        }
    }
    return clear;
}

// As QCustomPlot paints itself, less the buffers that stayed clear: nothing of theirs drew in
// the last replot, nor can have drawn since (a buffered layer redraws alone, as the overlay does
// for the selection band while the mouse drags it).
void QCPHighPlot::paintEvent(QPaintEvent* event)
{
    const std::vector<bool> clearNow = buffersDrawingNothing();
    if (m_clearBuffers.size() != size_t(mPaintBuffers.size()) || clearNow.size() != m_clearBuffers.size()) {
        QCustomPlot::paintEvent(event);
        return;
    }
    QCPPainter painter(this);
    if (!painter.isActive())
        return;
    if (mBackgroundBrush.style() != Qt::NoBrush)
        painter.fillRect(mViewport, mBackgroundBrush);
    drawBackground(&painter);
    for (qsizetype i = 0; i < mPaintBuffers.size(); ++i) {
        if (!m_clearBuffers[size_t(i)] || !clearNow[size_t(i)])
            mPaintBuffers[i]->draw(&painter);
    }
}

// A chart without rows gives its plot no height. QCustomPlot would take the empty area as its
// viewport and draw every layer into paint buffers of no pixels, which Qt refuses with a warning
// each; such a plot keeps its last viewport and is laid out and drawn again once it has an area.
void QCPHighPlot::resizeEvent(QResizeEvent* event)
{
    if (event->size().isEmpty())
        return;
    QCustomPlot::resizeEvent(event);
}

void QCPHighPlot::renderBatches()
{
    releaseBatches();
    m_batchesReady = true;
    QList<QCPHighGraph*> lines;
    QList<qsizetype> inView;
    qsizetype points = 0;
    for (int i = 0; i < graphCount(); ++i) {
        auto* graph = qobject_cast<QCPHighGraph*>(this->graph(i));
        if (!graph || !graph->realVisibility() || !graph->canRenderInBatch())
            continue;
        lines.append(graph);
        const QCPRange keys = graph->keyAxis()->range();
        const QCPGraphDataContainer* data = graph->data().data();
        inView.append(data->findEnd(keys.upper) - data->findBegin(keys.lower));
        points += inView.last();
    }
    // With little to draw each graph draws itself, clipped to its row by its layer, as with
    // batches off.
    if (points < kBatchPoints) {
        double pixels = 0;
        for (const QCPHighGraph* graph : std::as_const(lines)) {
            pixels += graph->linePixels(kBatchPixels - pixels);
            if (pixels >= kBatchPixels)
                break;
        }
        if (pixels < kBatchPixels)
            return;
    }

    QList<qsizetype> batchPoints;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCPHighGraph* graph = lines[i];
        QCPAxisRect* rect = graph->keyAxis()->axisRect();
        int index = -1;
        for (size_t b = 0; b < m_batches.size(); ++b) {
            if (m_batches[b].rect == rect && m_batches[b].layer == graph->layer()) {
                index = int(b);
                break;
            }
        }
        if (index < 0) {
            Batch batch;
            batch.rect = rect;
            batch.layer = graph->layer();
            // The same area the layer clips a plottable of this row to.
            batch.area = rect->rect().translated(0, -1);
            if (batch.area.isEmpty())
                continue;
            m_batches.push_back(batch);
            batchPoints.append(0);
            index = int(m_batches.size()) - 1;
        }
        m_batches[size_t(index)].graphs.append(graph);
        batchPoints[index] += inView[i];
        m_batchOf.insert(graph, index);
    }

    // Each task should get about an equal share of the points: a row with more is cut into pieces
    // of consecutive graphs, each on an image of its own that goes over the pieces before it.
    // Only rows whose lines paint whole pixels are cut, as there the pieces' images put together
    // give the very pixels of drawing the graphs one over the other.
    const int tasks = QThreadPool::globalInstance()->maxThreadCount() + 1;
    const qsizetype share = std::max<qsizetype>(points / std::max(1, tasks), kLeastPiecePoints);
    for (size_t b = 0; b < m_batches.size(); ++b) {
        Batch& batch = m_batches[b];
        bool cut = batchPoints[int(b)] > share;
        for (const QCPHighGraph* graph : std::as_const(batch.graphs))
            cut = cut && graph->paintsWholePixels();
        batch.firstPiece = int(m_pieces.size());
        Piece piece;
        piece.batch = int(b);
        qsizetype piecePoints = 0;
        for (qsizetype g = 0; g < batch.graphs.size(); ++g) {
            const qsizetype n = inView[lines.indexOf(batch.graphs[g])]; // a few dozen graphs
            if (cut && g > piece.first && piecePoints + n > share) {
                piece.end = g;
                m_pieces.push_back(piece);
                piece.first = g;
                piecePoints = 0;
            }
            piecePoints += n;
        }
        piece.end = batch.graphs.size();
        m_pieces.push_back(piece);
        batch.pieceCount = int(m_pieces.size()) - batch.firstPiece;
        batch.piecesLeft.storeRelaxed(batch.pieceCount);
    }

    const double ratio = bufferDevicePixelRatio();
    for (Batch& batch : m_batches) {
        const QSize pixels = (QSizeF(batch.area.size()) * ratio).toSize();
        batch.image = pooledImage(pixels);
        batch.image.setDevicePixelRatio(ratio);
        for (int p = 1; p < batch.pieceCount; ++p) {
            Piece& piece = m_pieces[size_t(batch.firstPiece + p)];
            piece.image = pooledImage(pixels);
            piece.image.setDevicePixelRatio(ratio);
        }
    }

    // Each task paints only its own image, and the last piece of a row done puts the row's
    // pieces together; they read graphs, axes and data the GUI thread leaves untouched while it
    // waits here.
    QtConcurrent::blockingMap(m_pieces, [this](Piece& piece) { renderPiece(piece); });
}

void QCPHighPlot::renderPiece(Piece& piece)
{
    Batch& batch = m_batches[size_t(piece.batch)];
    QImage& image = piece.image.isNull() ? batch.image : piece.image;
    {
        image.fill(Qt::transparent);
        QCPPainter painter(&image);
        painter.translate(-batch.area.topLeft());
        // The row's clip, as the layer gives a graph drawn on its own: with it the raster engine
        // strokes the lines faster than against the image's own edge.
        painter.setClipRect(batch.area);
        for (qsizetype g = piece.first; g < piece.end; ++g)
            batch.graphs[g]->renderLine(&painter);
    }
    if (batch.piecesLeft.fetchAndSubOrdered(1) != 1 || batch.pieceCount < 2)
        return;
    QPainter painter(&batch.image);
    for (int p = 1; p < batch.pieceCount; ++p)
        painter.drawImage(QPoint(0, 0), m_pieces[size_t(batch.firstPiece + p)].image);
}

QImage QCPHighPlot::pooledImage(const QSize& pixels)
{
    for (int i = 0; i < m_imagePool.size(); ++i) {
        if (m_imagePool[i].size() == pixels)
            return m_imagePool.takeAt(i);
    }
    return QImage(pixels, QImage::Format_ARGB32_Premultiplied);
}

void QCPHighPlot::releaseBatches()
{
    if (m_batches.empty())
        return;
    for (Batch& batch : m_batches) {
        if (!batch.image.isNull())
            m_imagePool.append(batch.image);
    }
    for (Piece& piece : m_pieces) {
        if (!piece.image.isNull())
            m_imagePool.append(piece.image);
    }
    const int used = int(m_pieces.size());
    m_batches.clear();
    m_pieces.clear();
    m_batchOf.clear();
    // Keep no more images than rows or than this replot used; a shrunk chart frees the rest
    // after its next batches.
    const int keep = std::max(axisRectCount(), used);
    while (m_imagePool.size() > keep)
        m_imagePool.removeFirst();
}

void QCPHighPlot::mousePressEvent(QMouseEvent* event)
{
    if (selectRange && selectRange->handleMousePress(event))
        return;
    QCustomPlot::mousePressEvent(event);
}

void QCPHighPlot::mouseReleaseEvent(QMouseEvent* event)
{
    if (selectRange && selectRange->handleMouseRelease())
        return;
    QCustomPlot::mouseReleaseEvent(event);
}

void QCPHighPlot::mouseMoveEvent(QMouseEvent* event)
{
    if (selectRange && selectRange->handleMouseMove(event))
        return;
    QCustomPlot::mouseMoveEvent(event);
}

void QCPHighPlot::wheelEvent(QWheelEvent* event)
{
    const double y = event->position().y();
    QCPAxisRect* row = nullptr;
    const QList<QCPAxisRect*> rects = axisRects();
    for (QCPAxisRect* rect : rects) {
        if (rect->top() < y && y < rect->bottom()) {
            row = rect;
            break;
        }
    }
    if (!row && !rects.isEmpty())
        row = rects.first();

    if (row) {
        if (event->modifiers() & Qt::ControlModifier) {
            // Ctrl + wheel scales only this row's values; the time axis stays put.
            row->setRangeDragAxes(xAxis, row->axis(QCPAxis::atRight));
            row->setRangeZoomAxes(nullptr, row->axis(QCPAxis::atRight));
        } else {
            row->setRangeDragAxes(xAxis, yAxis);
            row->setRangeZoomAxes(xAxis, yAxis);
        }
    }
    QCustomPlot::wheelEvent(event);
}
