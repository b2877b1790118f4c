/*
 * Lays items out from left to right and starts a new line when the next one doesn't fit, like
 * words in a paragraph. arrange() does the work for both heightForWidth(), which only measures,
 * and setGeometry(), which also moves the items, so the two can't disagree. Spacing comes from the
 * constructor, else from the parent, else from the item's own style.
 */
#include "toolkit/widgets/FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

// The layout owns its items and takeAt() hands them over one by one. Deleting an item leaves its
// widget alone, as that belongs to the parent widget.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    itemList.append(item);
}

int FlowLayout::effectiveHorizontalSpacing() const
{
    // A negative value means "not set"; 0 is a real spacing and is kept.
    if (m_hSpace >= 0)
        return m_hSpace;
    return styleSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::effectiveVerticalSpacing() const
{
    if (m_vSpace >= 0)
        return m_vSpace;
    return styleSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::count() const
{
    return int(itemList.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    if (index < 0 || index >= itemList.size())
        return nullptr;
    return itemList.at(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= itemList.size())
        return nullptr;
    return itemList.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    // The height depends on how many lines the width allows, so Qt has to ask heightForWidth().
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    // Finds the widest width and the tallest height among the items, enough for any one of them
    // alone; the height for all the lines comes from heightForWidth().
    for (const QLayoutItem* item : itemList)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    size += QSize(m.left() + m.right(), m.top() + m.bottom());
    return size;
}

int FlowLayout::arrange(const QRect& rect, bool testOnly) const
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effectiveRect = rect.adjusted(+left, +top, -right, -bottom);
    int x = effectiveRect.x();
    int y = effectiveRect.y();
    // Also marks an empty line: it is 0 until an item with some height has been placed on it.
    int lineHeight = 0;

    for (QLayoutItem* item : itemList) {
        const QWidget* wid = item->widget();
        int spaceX = effectiveHorizontalSpacing();
        if (spaceX == -1 && wid)
            spaceX = wid->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int spaceY = effectiveVerticalSpacing();
        if (spaceY == -1 && wid)
            spaceY = wid->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);

        const QSize hint = item->sizeHint();
        // nextX is where the following item would start, so nextX - spaceX is this item's right
        // edge. With width 100, no margins, spacing 5 and items of 40 by 20, the third would end
        // at 130 and moves to x 0, y 25.
        int nextX = x + hint.width() + spaceX;
        // The first item of a line never wraps, so an over-wide item stands alone on its line.
        if (nextX - spaceX > effectiveRect.right() && lineHeight > 0) {
            x = effectiveRect.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }

        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));

        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // Adds the last line, which no wrap has counted, and the bottom margin; the top margin is
    // already in y. The example above gives 25 + 20 = 45.
    return y + lineHeight - rect.y() + bottom;
}

int FlowLayout::styleSpacing(QStyle::PixelMetric pm) const
{
    QObject* parentObj = parent();
    // -1 tells arrange() that no spacing is known yet, so it asks the item's widget.
    if (!parentObj)
        return -1;
    if (parentObj->isWidgetType()) {
        auto* pw = static_cast<QWidget*>(parentObj);
        return pw->style()->pixelMetric(pm, nullptr, pw);
    }
    // A layout's parent is either a widget or another layout, so this cast holds once widgets are
    // ruled out.
    return static_cast<QLayout*>(parentObj)->spacing();
}
