#include "toolkit/plot/QCPHighAxisRect.h"

QCPHighAxisRect::QCPHighAxisRect(QCustomPlot* parentPlot, bool setupDefaultAxes)
    : QCPAxisRect(parentPlot, setupDefaultAxes)
    , m_idleInset(new QCPLayoutInset)
{
    m_idleInset->setParent(this);
}

void QCPHighAxisRect::update(UpdatePhase phase)
{
    if (realVisibility()) {
        QCPAxisRect::update(phase);
        return;
    }
    QCPLayoutInset* inset = mInsetLayout;
    mInsetLayout = m_idleInset;
    QCPAxisRect::update(phase);
    mInsetLayout = inset;
}
