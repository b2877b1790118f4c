#pragma once

#include <qcustomplot.h>

class QCPHighSelectRange;
class QCPHighGraph;

// The plot of a QCPHighChart: hands mouse events to the selection band first and points the
// wheel at the row under the cursor.
class QCPHighPlot : public QCustomPlot
{
    Q_OBJECT
public:
    explicit QCPHighPlot(QWidget* parent = nullptr);

    QCPHighSelectRange* selectRange = nullptr;

    // Line graphs of the chart are rendered row by row on the thread pool during a replot and
    // composited in draw order, when they hold enough points in view to pay for it. Off, or with
    // fewer points: every graph draws itself on the GUI thread.
    void setBatchRendering(bool enabled) { m_batchRendering = enabled; }
    bool batchRendering() const { return m_batchRendering; }
    // Called by a QCPHighGraph from its draw(); true when its row's batch has drawn it.
    bool drawBatched(QCPHighGraph* graph, QCPPainter* painter);
    // Counts the layout passes; 0 outside one. Within a pass the rows' margins stay put.
    quint64 layoutPass() const { return m_inLayout ? m_layoutPass : 0; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void draw(QCPPainter* painter) override;
    void updateLayout() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Batch
    {
        QCPAxisRect* rect = nullptr;
        QCPLayer* layer = nullptr;
        QList<QCPHighGraph*> graphs;
        QRect area;
        QImage image;
        bool drawn = false;
        // The pieces it is drawn in, m_pieces[firstPiece] onwards; the first draws on `image`.
        int firstPiece = 0;
        int pieceCount = 0;
        QAtomicInt piecesLeft;
    };
    // Consecutive graphs of a batch, drawn by one task: a row's graphs go to several tasks when
    // the row holds more than its share of the points in view.
    struct Piece
    {
        int batch = 0;
        qsizetype first = 0;
        qsizetype end = 0;
        QImage image;
    };

    std::vector<bool> buffersDrawingNothing() const;
    void prepareBuffers();
    void renderBatches();
    void renderPiece(Piece& piece);
    void releaseBatches();
    QImage pooledImage(const QSize& pixels);

    bool m_batchRendering = true;
    bool m_inReplot = false;
    bool m_exporting = false;
    bool m_batchesReady = false;
    bool m_inLayout = false;
    quint64 m_layoutPass = 0;
    std::vector<Batch> m_batches;
    std::vector<Piece> m_pieces;
    QHash<const QCPHighGraph*, int> m_batchOf;
    QList<QImage> m_imagePool;
    // Per paint buffer: true when none of its layers drew anything in the last replot; the screen
    // needs no copy of such a buffer.
    std::vector<bool> m_clearBuffers;
};
