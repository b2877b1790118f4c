#pragma once

#include "libs/ribbon/SARibbonLayoutMetrics.h"

#include <QFrame>

class QAction;
class QHBoxLayout;
class QLabel;
class SARibbonToolButton;

// A group of ribbon buttons with its title underneath.
class SARibbonPannel : public QFrame
{
    Q_OBJECT

public:
    explicit SARibbonPannel(const QString& name, QWidget* parent = nullptr);

    QString pannelName() const;
    void setPannelName(const QString& name);

    // Adds action as a large button (icon above text, the panel's full height).
    SARibbonToolButton* addLargeAction(QAction* action);
    QList<SARibbonToolButton*> buttons() const;

    void setLayoutMetrics(const SARibbonLayoutMetrics& metrics);

private:
    void applyMetrics(SARibbonToolButton* button) const;

    QHBoxLayout* buttonRow;
    QLabel* titleLabel;
    QList<SARibbonToolButton*> buttonList;
    SARibbonLayoutMetrics metrics;
};
