/*
 * Finds a spot for each label by testing candidate boxes against those already placed. Every
 * candidate goes through clamped before collides sees it, and the chosen box joins m_placed, so
 * the order of calls decides which labels get their preferred spot and one object serves one
 * layout.
 */
#include "analysis/PhasorLabelPlacer.h"

#include <algorithm>

namespace {

constexpr int kTitleBand = 32;
constexpr int kEdge = 2;
constexpr int kGap = 10;   // between tip and label
constexpr int kMargin = 4; // kept free around every placed label
constexpr int kTries = 8;

} // namespace

PhasorLabelPlacer::PhasorLabelPlacer(const QSize& widgetSize, int centreX)
    : m_widgetSize(widgetSize)
    , m_centreX(centreX)
{
}

QRect PhasorLabelPlacer::clamped(int left, int top, const QSize& box) const
{
    // The left edge is applied last and wins, so a box wider than the widget starts at pixel 2 and
    // runs out on the right.
    left = std::min(left, m_widgetSize.width() - box.width() - kEdge);
    if (left <= kEdge)
        left = kEdge;
    top = std::min(top, m_widgetSize.height() - box.height() - kEdge);
    top = std::max(top, kTitleBand);
    return QRect(QPoint(left, top), box);
}

bool PhasorLabelPlacer::collides(const QRect& box) const
{
    return std::any_of(m_placed.begin(), m_placed.end(), [&](const QRect& other) {
        return other.adjusted(-kMargin, -kMargin, kMargin, kMargin).intersects(box);
    });
}

QRect PhasorLabelPlacer::place(const QPoint& tip, const QSize& textSize)
{
    const QSize box(textSize.width() + 4, textSize.height() + 4);
    const int y0 = tip.y() - box.height() / 2;
    const bool onLeft = tip.x() < m_centreX;
    const int left = onLeft ? tip.x() - box.width() - kGap : tip.x() + kGap;
    const int otherLeft = onLeft ? tip.x() + kGap : tip.x() - box.width() - kGap;

    const QRect initial = clamped(left, y0, box);
    QRect chosen = initial;
    if (collides(initial)) {
        // In a widget 400 pixels high, a 34-pixel box at top 50 has 18 pixels above and 314 below,
        // so the search goes down.
        const int roomAbove = initial.top() - kTitleBand;
        const int roomBelow = m_widgetSize.height() - kEdge - box.height() - initial.top();
        const int direction = roomAbove <= roomBelow ? 1 : -1;
        const int step = textSize.height() + 8;
        bool found = false;
        for (int k = 1; k <= kTries && !found; ++k) {
            const QRect candidate = clamped(initial.left(), initial.top() + direction * k * step, box);
            if (!collides(candidate)) {
                chosen = candidate;
                found = true;
            }
        }
        for (int k = 0; k <= kTries && !found; ++k) {
            // This pass starts at k = 0, since the other side at the tip's own height has not been
            // tried yet.
            const QRect candidate = clamped(otherLeft, y0 + direction * k * step, box);
            if (!collides(candidate)) {
                chosen = candidate;
                found = true;
            }
        }
    }
    // Recorded even if it overlaps, so that later labels try to avoid it as well.
    m_placed.append(chosen);
    return chosen;
}
