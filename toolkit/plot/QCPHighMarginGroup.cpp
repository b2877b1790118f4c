/*
 * Answers a margin query from a store of one value per side that lasts for a single layout pass,
 * the plot's pass number telling when to empty it. Other queries go straight to QCPMarginGroup.
 */
#include "toolkit/plot/QCPHighMarginGroup.h"

#include "toolkit/plot/QCPHighPlot.h"

QCPHighMarginGroup::QCPHighMarginGroup(QCustomPlot* parentPlot)
    : QCPMarginGroup(parentPlot)
{
}

int QCPHighMarginGroup::commonMargin(QCP::MarginSide side) const
{
    auto* plot = qobject_cast<QCPHighPlot*>(mParentPlot);
    const quint64 pass = plot ? plot->layoutPass() : 0;
    int slot = -1;
    switch (side) {
    case QCP::msLeft: slot = 0; break;
    case QCP::msRight: slot = 1; break;
    case QCP::msTop: slot = 2; break;
    case QCP::msBottom: slot = 3; break;
    default: break;
    }
    // Outside a layout pass (pass 0) every call reads the rows afresh.
    if (pass == 0 || slot < 0)
        return QCPMarginGroup::commonMargin(side);
    if (pass != m_pass) {
        m_pass = pass;
        // -1 marks a side not yet read; a real common margin is 0 or more.
        m_margins.fill(-1);
    }
    if (m_margins[size_t(slot)] < 0)
        m_margins[size_t(slot)] = QCPMarginGroup::commonMargin(side);
    return m_margins[size_t(slot)];
}
