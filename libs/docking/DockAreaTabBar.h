#pragma once

#include <QScrollArea>

class QHBoxLayout;

namespace ads {

class CDockAreaWidget;
class CDockWidgetTab;

// The row of tabs of one dock area, in the area's dock order. Scrolls sideways when the tabs do
// not fit.
class CDockAreaTabBar : public QScrollArea
{
    Q_OBJECT

public:
    explicit CDockAreaTabBar(CDockAreaWidget* area);

    void insertTab(int index, CDockWidgetTab* tab);
    void removeTab(CDockWidgetTab* tab);
    void moveTab(int from, int to);
    int visibleTabCount() const;
    // The dock index whose tab lies under a point given in this bar's coordinates, or -1.
    int tabIndexAt(const QPoint& pos) const;
    void ensureTabVisible(CDockWidgetTab* tab);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* e) override;

private:
    CDockAreaWidget* area;
    QWidget* strip;
    QHBoxLayout* tabsLayout;
};

} // namespace ads
