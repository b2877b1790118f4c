/*
 * Keeps two results of QCPLegend, the size hint and the placing of the items, each beside a
 * snapshot of the inputs it was worked out from. Every call takes a new snapshot with readInputs
 * and goes to QCPLegend only if it differs or can't be taken. The snapshots are separate because
 * the placing also depends on the legend's rect.
 */
#include "toolkit/plot/QCPHighLegend.h"

bool QCPHighLegend::Inputs::operator==(const Inputs& other) const
{
    // The item counts must match before the loop below, which indexes both lists with one counter.
    if (rows != other.rows || columns != other.columns || rowSpacing != other.rowSpacing
        || columnSpacing != other.columnSpacing || wrap != other.wrap || fillOrder != other.fillOrder
        || iconSize != other.iconSize || iconTextPadding != other.iconTextPadding || margins != other.margins
        || rowStretch != other.rowStretch || columnStretch != other.columnStretch || items.size() != other.items.size())
        return false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item& a = items[i];
        const Item& b = other.items[i];
        if (a.element != b.element || a.name != b.name || a.margins != b.margins || a.minimumSize != b.minimumSize
            || a.maximumSize != b.maximumSize || a.constraint != b.constraint || a.font != b.font)
            return false;
    }
    return true;
}

bool QCPHighLegend::readInputs(Inputs& inputs) const
{
    inputs.rows = rowCount();
    inputs.columns = columnCount();
    inputs.items.clear();
    const int cells = elementCount();
    inputs.items.reserve(cells);
    for (int i = 0; i < cells; ++i) {
        // An empty cell is recorded as a default item with a null element, so an item moving to
        // another cell changes the snapshot.
        Inputs::Item item;
        QCPLayoutElement* element = elementAt(i);
        if (element) {
            auto* plottableItem = qobject_cast<QCPPlottableLegendItem*>(element);
            // Leaves `inputs` half filled; the callers drop it and use QCPLegend's own result.
            if (!plottableItem || !plottableItem->plottable())
                return false;
            item.element = element;
            item.name = plottableItem->plottable()->name();
            // Selecting an item can change its text's size, so the font in use is the one
            // recorded.
            item.font = plottableItem->selected() ? plottableItem->selectedFont() : plottableItem->font();
            item.margins = element->margins();
            item.minimumSize = element->minimumSize();
            item.maximumSize = element->maximumSize();
            item.constraint = element->sizeConstraintRect();
        }
        inputs.items.append(item);
    }
    inputs.rowStretch = rowStretchFactors();
    inputs.columnStretch = columnStretchFactors();
    inputs.rowSpacing = rowSpacing();
    inputs.columnSpacing = columnSpacing();
    inputs.wrap = wrap();
    inputs.fillOrder = fillOrder();
    inputs.iconSize = iconSize();
    inputs.iconTextPadding = iconTextPadding();
    inputs.margins = margins();
    return true;
}

QSize QCPHighLegend::minimumOuterSizeHint() const
{
    Inputs inputs;
    if (!readInputs(inputs)) {
        // Whatever is kept predates this call, so the next readable snapshot must measure again.
        m_hintKnown = false;
        return QCPLegend::minimumOuterSizeHint();
    }
    if (!m_hintKnown || !(inputs == m_hintInputs)) {
        m_hint = QCPLegend::minimumOuterSizeHint();
        m_hintInputs = std::move(inputs);
        m_hintKnown = true;
    }
    return m_hint;
}

void QCPHighLegend::updateLayout()
{
    // The items keep the places the last pass gave them while nothing they come from changed.
    Inputs inputs;
    if (!readInputs(inputs)) {
        m_layoutKnown = false;
        QCPLegend::updateLayout();
        return;
    }
    // The rect is compared too: a legend moved by 10 pixels with the same items still needs its
    // items moved along.
    if (m_layoutKnown && rect() == m_layoutRect && inputs == m_layoutInputs)
        return;
    QCPLegend::updateLayout();
    m_layoutInputs = std::move(inputs);
    m_layoutRect = rect();
    m_layoutKnown = true;
}
