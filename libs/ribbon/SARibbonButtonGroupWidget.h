#pragma once

#include <QFrame>
#include <QToolButton>

class QAction;
class QHBoxLayout;
class QMenu;

// A row of small buttons; the ribbon puts one at the right end of its tab row.
class SARibbonButtonGroupWidget : public QFrame
{
    Q_OBJECT

public:
    explicit SARibbonButtonGroupWidget(QWidget* parent = nullptr);

    // Adds a button that opens menu; returns the menu's own action.
    QAction* addMenu(QMenu* menu, Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly,
                     QToolButton::ToolButtonPopupMode mode = QToolButton::InstantPopup);
    QToolButton* buttonForAction(const QAction* action) const;

private:
    QHBoxLayout* row;
};
