#pragma once

#include <QFrame>
#include <QPoint>
#include <QPointer>

class QLabel;
class QToolButton;

namespace ads {

class CDockWidget;

// The tab of one dock in its area's tab bar. A click makes the dock current (and focused); a drag
// along the bar reorders the tabs; a drag out of the bar moves the dock to where it is dropped.
class CDockWidgetTab : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool activeTab READ isActiveTab NOTIFY activeTabChanged)
    Q_PROPERTY(bool focused READ isFocusedTab)

public:
    explicit CDockWidgetTab(CDockWidget* dock);

    CDockWidget* dockWidget() const;
    bool isActiveTab() const { return active; }
    void setActiveTab(bool on);
    bool isFocusedTab() const { return focusedTab; }
    void setFocusedTab(bool on);

    void setText(const QString& text);
    QString text() const;
    void setIcon(const QIcon& icon);
    // Shows or hides the close button as the features and the manager's flags ask.
    void updateCloseButton();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void activeTabChanged();
    void clicked();
    void closeRequested();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    enum class DragState { None, Pressed, Reordering, Moving };

    void updateTitleText();
    void repolish();

    QPointer<CDockWidget> dock;
    QLabel* iconLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QToolButton* closeButton = nullptr;
    QString fullText;
    QPoint pressPos;
    DragState dragState = DragState::None;
    bool active = false;
    bool focusedTab = false;
};

} // namespace ads
