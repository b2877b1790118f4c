/*
 * Turns mouse input on a floating picture into a move or a resize and stores the result in the
 * picture's cell. A left press asks handleAt whether a handle was hit and sets either the resizing
 * or the dragging flag, together with the start position and geometry that the following moves are
 * computed from. The release clears the flags and calls updateCellData, which changes an existing
 * image record but never creates one. Painting adds the handles on top of the picture while the
 * label has the focus.
 */
#include "editors/spreadsheet/ResizableImageLabel.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QVariantMap>

ResizableImageLabel::ResizableImageLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::OpenHandCursor);
    // Without tracking, moves would arrive only with a button held, and the cursor could not
    // change when the mouse passes over a handle.
    setMouseTracking(true);
    setScaledContents(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

ResizableImageLabel::~ResizableImageLabel() = default;

void ResizableImageLabel::setPixmap(const QPixmap& pixmap)
{
    // Kept unscaled as the source for every resize, so that repeated resizing does not blur the
    // picture step by step.
    originalPixmap = pixmap;
    QLabel::setPixmap(pixmap);
    qDebug() << "Set pixmap: size=" << pixmap.size();
}

ResizableImageLabel::ResizeHandle ResizableImageLabel::handleAt(const QPoint& pos) const
{
    const int s = handleSize;
    const int w = width();
    const int h = height();
    const int x = pos.x();
    const int y = pos.y();
    const auto hit = [](const char* trace, ResizeHandle handle) {
        qDebug() << trace;
        return handle;
    };
    // Corners are tested before edges, so a small label, where both areas overlap, resizes by the
    // corner. With a handle size of 6 and a width of 100, x from 0 to 5 is the left area, 95 to 99
    // the right and 48 to 52 the middle.
    if (x < s && y < s)
        return hit("TopLeft handle", TopLeft);
    if (x > w - s && y < s)
        return hit("TopRight handle", TopRight);
    if (x < s && y > h - s)
        return hit("BottomLeft handle", BottomLeft);
    if (x > w - s && y > h - s)
        return hit("BottomRight handle", BottomRight);
    if (qAbs(x - w / 2) < s / 2 && y < s)
        return hit("Top handle", Top);
    if (qAbs(x - w / 2) < s / 2 && y > h - s)
        return hit("Bottom handle", Bottom);
    if (x < s && qAbs(y - h / 2) < s / 2)
        return hit("Left handle", Left);
    if (x > w - s && qAbs(y - h / 2) < s / 2)
        return hit("Right handle", Right);
    return None;
}

QCursor ResizableImageLabel::cursorFor(ResizeHandle handle) const
{
    switch (handle) {
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case TopRight:
    case BottomLeft:
        return Qt::SizeBDiagCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case Left:
    case Right:
        return Qt::SizeHorCursor;
    default:
        return dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    }
}

void ResizableImageLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    qDebug() << "mousePressEvent at" << event->position() << "size:" << size();
    const ResizeHandle handle = handleAt(event->position().toPoint());
    qDebug() << "handle:" << int(handle);
    if (handle != None) {
        currentHandle = handle;
        resizing = true;
        // Global coordinates, because the label itself moves under the mouse and local positions
        // would shift with it.
        resizeStartGlobal = event->globalPosition().toPoint();
        resizeStartGeometry = geometry();
        setCursor(cursorFor(handle));
        qDebug() << "Starting resize, rect:" << resizeStartGeometry;
    } else {
        dragging = true;
        dragStartGlobal = event->globalPosition().toPoint();
        dragStartGeometry = geometry();
        setCursor(Qt::ClosedHandCursor);
        // The focus brings up the handles and also marks this picture as the one that deletion
        // acts on.
        setFocus(Qt::OtherFocusReason);
        qDebug() << "Starting drag";
    }
    event->accept();
}

void ResizableImageLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (resizing && (event->buttons() & Qt::LeftButton)) {
        const QPoint delta = global - resizeStartGlobal;
        qDebug() << "Resizing, delta:" << delta;
        // Each move starts again from the geometry at the press, so nothing adds up between moves
        // and a refused size does not disturb the next one.
        QRect r = resizeStartGeometry;
        switch (currentHandle) {
        case TopLeft: r.setLeft(r.left() + delta.x()); r.setTop(r.top() + delta.y()); break;
        case TopRight: r.setRight(r.right() + delta.x()); r.setTop(r.top() + delta.y()); break;
        case BottomLeft: r.setLeft(r.left() + delta.x()); r.setBottom(r.bottom() + delta.y()); break;
        case BottomRight: r.setRight(r.right() + delta.x()); r.setBottom(r.bottom() + delta.y()); break;
        case Top: r.setTop(r.top() + delta.y()); break;
        case Bottom: r.setBottom(r.bottom() + delta.y()); break;
        case Left: r.setLeft(r.left() + delta.x()); break;
        case Right: r.setRight(r.right() + delta.x()); break;
        case None: break;
        }
        // A smaller rectangle is dropped and the last accepted geometry stays, which also keeps
        // out the negative sizes that arise when one edge is pulled past the other.
        if (r.width() >= 20 && r.height() >= 20) {
            qDebug() << "Setting new geometry:" << r << "originalPixmap.isNull():" << originalPixmap.isNull();
            setGeometry(r);
            qDebug() << "Actual geometry after setGeometry:" << geometry();
            if (originalPixmap.isNull()) {
                qDebug() << "originalPixmap is null!";
            } else {
                const QPixmap scaled = originalPixmap.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                // The base class setter is called on purpose: the label's own setPixmap would
                // replace originalPixmap with the scaled copy.
                QLabel::setPixmap(scaled);
                qDebug() << "Scaled pixmap size:" << scaled.size();
            }
            repaint();
        } else {
            qDebug() << "New rect too small:" << r;
        }
        event->accept();
        return;
    }
    if (dragging && (event->buttons() & Qt::LeftButton)) {
        // A label at (40, 30), pressed at global (500, 400) and dragged to (510, 395), moves to
        // (50, 25).
        move(global + dragStartGeometry.topLeft() - dragStartGlobal);
        event->accept();
        return;
    }
    setCursor(cursorFor(handleAt(event->position().toPoint())));
}

void ResizableImageLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    if (resizing) {
        resizing = false;
        currentHandle = None;
    }
    if (dragging) {
        dragging = false;
        setCursor(Qt::OpenHandCursor);
    }
    updateCellData();
    event->accept();
}

void ResizableImageLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void ResizableImageLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // The window remembers its focus widget while it is inactive, so the handles stay visible when
    // another window comes to the front.
    if (!hasFocus() && window()->focusWidget() != this)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    const int s = handleSize;
    const int w = width();
    const int h = height();
    for (const QPoint& corner : {QPoint(0, 0), QPoint(w - s, 0), QPoint(0, h - s), QPoint(w - s, h - s),
                                 QPoint((w - s) / 2, 0), QPoint((w - s) / 2, h - s), QPoint(0, (h - s) / 2),
                                 QPoint(w - s, (h - s) / 2)})
        painter.drawRect(QRect(corner, QSize(s, s)));
}

void ResizableImageLabel::updateCellData()
{
    // The direct parent is the grid's viewport and the table is one level above it; with any other
    // nesting nothing is stored.
    auto* table = parentWidget() ? qobject_cast<QTableView*>(parentWidget()->parentWidget()) : nullptr;
    if (!table)
        return;
    int r = row;
    int c = col;
    // A label that was never given a cell uses the one under its top-left corner.
    if (r < 0 || c < 0) {
        c = table->columnAt(x());
        r = table->rowAt(y());
    }
    if (r < 0 || c < 0 || !table->model() || r >= table->model()->rowCount() || c >= table->model()->columnCount())
        return;
    const QModelIndex index = table->model()->index(r, c);
    const QVariant v = index.data(Qt::UserRole);
    if (!v.isValid() || v.isNull())
        return;
    QVariantMap record = v.toMap();
    if (record.isEmpty())
        return;
    // Both positions are in viewport coordinates, so the offset is independent of scrolling: a
    // label at x 135 over a column starting at 120 stores 15. The other keys of the record, the
    // picture data among them, are kept.
    record[QStringLiteral("offsetX")] = x() - table->columnViewportPosition(c);
    record[QStringLiteral("offsetY")] = y() - table->rowViewportPosition(r);
    record[QStringLiteral("width")] = width();
    record[QStringLiteral("height")] = height();
    qDebug() << "updateCellData: row=" << r << "col=" << c << "pos=" << pos() << "offset=" << record.value("offsetX").toInt()
             << "," << record.value("offsetY").toInt() << "size=" << width() << "x" << height();
    // Written through the model, which holds no item there only when the grid has none.
    if (table->model()->itemData(index).isEmpty())
        return;
    table->model()->setData(index, record, Qt::UserRole);
}
