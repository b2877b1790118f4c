#pragma once

#include "analysis/PhasorValue.h"

#include <QDialog>

class PhasorWidget;

// "Phasor diagram": a picture of the phasors handed in, without settings or interaction.
class PhasorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PhasorDialog(QWidget* parent = nullptr);

    void setPhasors(const QList<PhasorValue>& phasors);
    PhasorWidget* diagram() const { return m_widget; }

private:
    PhasorWidget* m_widget = nullptr;
};
