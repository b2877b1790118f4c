/*
 * Shades the landing place of a dragged dock and marks the drop zones open to it. The static
 * helpers hold the geometry: zoneAt turns a cursor position into a zone, and previewOf turns that
 * zone into the rectangle to shade. Both work on whatever rectangle they are given and touch no
 * overlay. showPreview stores its three arguments for paintEvent, which draws from them until
 * hidePreview clears the shaded rectangle.
 */
#include "libs/docking/DockOverlay.h"

#include <QPainter>

namespace ads {

CDockOverlay::CDockOverlay(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dockOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

// Both rectangles are painted without any translation, so they must be in this widget's own
// coordinates. The update call is needed because show does nothing when the overlay is already
// visible.
void CDockOverlay::showPreview(const QRect& area, const QRect& target, DockWidgetAreas allowed)
{
    areaRect = area;
    preview = target;
    allowedZones = allowed;
    raise();
    show();
    update();
}

void CDockOverlay::hidePreview()
{
    preview = QRect();
    hide();
}

DockWidgetArea CDockOverlay::zoneAt(const QRect& rect, const QPoint& pos, DockWidgetAreas allowed)
{
    if (!rect.contains(pos) || rect.width() <= 0 || rect.height() <= 0)
        return NoDockWidgetArea;
    // Positions become fractions of the rectangle, from 0 up to just below 1, so a wide area and a
    // tall one split alike. At (20, 50) in a 200 by 100 area at the origin, x is 0.1 and y is 0.5;
    // the left edge is nearest and wins.
    const double x = double(pos.x() - rect.left()) / rect.width();
    const double y = double(pos.y() - rect.top()) / rect.height();
    const bool centre = x > 0.3 && x < 0.7 && y > 0.3 && y < 0.7;
    if (centre && allowed.testFlag(CenterDockWidgetArea))
        return CenterDockWidgetArea;

    struct Edge { double distance; DockWidgetArea area; };
    const Edge edges[] = {{x, LeftDockWidgetArea}, {1 - x, RightDockWidgetArea},
                          {y, TopDockWidgetArea}, {1 - y, BottomDockWidgetArea}};
    const Edge* best = nullptr;
    for (const Edge& e : edges) {
        // The strict comparison lets the earlier entry win a tie, so left and right go before top
        // and bottom.
        if (allowed.testFlag(e.area) && (!best || e.distance < best->distance))
            best = &e;
    }
    if (best && (!centre || !allowed.testFlag(CenterDockWidgetArea)))
        return best->area;
    // Reached when no edge is allowed: the whole rectangle then counts as the centre, if tabbing
    // is allowed.
    return allowed.testFlag(CenterDockWidgetArea) ? CenterDockWidgetArea : NoDockWidgetArea;
}

QRect CDockOverlay::previewOf(const QRect& rect, DockWidgetArea zone)
{
    switch (zone) {
    case LeftDockWidgetArea: return QRect(rect.left(), rect.top(), rect.width() / 2, rect.height());
    case RightDockWidgetArea:
        // The right half takes the odd pixel: a width of 101 gives 50 on the left and 51 on the
        // right, with no gap or overlap.
        return QRect(rect.left() + rect.width() / 2, rect.top(), rect.width() - rect.width() / 2, rect.height());
    case TopDockWidgetArea: return QRect(rect.left(), rect.top(), rect.width(), rect.height() / 2);
    case BottomDockWidgetArea:
        return QRect(rect.left(), rect.top() + rect.height() / 2, rect.width(), rect.height() - rect.height() / 2);
    case CenterDockWidgetArea: return rect;
    default: return QRect();
    }
}

void CDockOverlay::paintEvent(QPaintEvent*)
{
    if (preview.isNull())
        return;
    QPainter p(this);
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlpha(70);
    p.fillRect(preview, fill);
    QColor edge = palette().color(QPalette::Highlight);
    p.setPen(QPen(edge, 2));
    // The pen is two pixels wide and straddles its line, so the frame is drawn one pixel inside
    // the shaded area.
    p.drawRect(preview.adjusted(1, 1, -1, -1));

    // Marks of the zones this area accepts, around its middle.
    const QPoint c = areaRect.center();
    const int s = 10;
    const int gap = 16;
    p.setPen(QPen(edge, 1));
    QColor mark = edge;
    mark.setAlpha(160);
    const struct { DockWidgetArea zone; QPoint offset; } marks[] = {
        {CenterDockWidgetArea, {0, 0}}, {LeftDockWidgetArea, {-gap, 0}}, {RightDockWidgetArea, {gap, 0}},
        {TopDockWidgetArea, {0, -gap}}, {BottomDockWidgetArea, {0, gap}}};
    for (const auto& m : marks) {
        if (!allowedZones.testFlag(m.zone))
            continue;
        const QRect r(c + m.offset - QPoint(s / 2, s / 2), QSize(s, s));
        p.fillRect(r, mark);
    }
}

} // namespace ads
