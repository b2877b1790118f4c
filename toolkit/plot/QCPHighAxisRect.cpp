#include "toolkit/plot/QCPHighAxisRect.h"

namespace {
// QCPAxis lets only its axis rect work out its ticks; this row does it for the shown axes only.
struct AxisTicks : QCPAxis
{
    using QCPAxis::setupTickVectors;
};
}

QCPHighAxisRect::QCPHighAxisRect(QCustomPlot* parentPlot, bool setupDefaultAxes)
    : QCPAxisRect(parentPlot, setupDefaultAxes)
    , m_idleInset(new QCPLayoutInset)
{
    m_idleInset->setParent(this);
}

void QCPHighAxisRect::update(UpdatePhase phase)
{
    QCPLayoutInset* inset = mInsetLayout;
    if (!realVisibility())
        mInsetLayout = m_idleInset;
    if (phase == upPreparation) {
        // As QCPAxisRect prepares its axes, but only the shown ones: a hidden axis draws nothing,
        // adds no margin and lends its ticks to no grid (its grid hides with it), and works its
        // ticks out in the first pass that finds it shown.
        QCPLayoutElement::update(phase);
        const QList<QCPAxis*> all = axes();
        for (QCPAxis* axis : all) {
            if (axis->visible())
                (axis->*&AxisTicks::setupTickVectors)();
        }
        mInsetLayout->update(phase);
    } else {
        QCPAxisRect::update(phase);
    }
    mInsetLayout = inset;
}
