/*
 * Fills the dialog with one PhasorWidget, inside a 4-pixel margin, and hands each phasor list
 * straight on to it.
 */
#include "analysis/PhasorDialog.h"

#include "analysis/PhasorWidget.h"

#include <QVBoxLayout>

PhasorDialog::PhasorDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Phasor diagram"));
    resize(500, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // Owned through its Qt parent, so nothing deletes it here.
    m_widget = new PhasorWidget(this);
    m_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_widget);
}

void PhasorDialog::setPhasors(const QList<PhasorValue>& phasors)
{
    m_widget->setPhasors(phasors);
}
