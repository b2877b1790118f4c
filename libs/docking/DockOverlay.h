#pragma once

#include "libs/docking/DockingTypes.h"

#include <QRect>
#include <QWidget>

namespace ads {

// While a tab is dragged: shades the place where the dock would land and marks the drop zones of
// the area under the cursor. Lets mouse events through.
class CDockOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit CDockOverlay(QWidget* parent);

    // areaRect: the area under the cursor (manager coordinates); preview: where the dock lands.
    void showPreview(const QRect& areaRect, const QRect& preview, DockWidgetAreas allowed);
    void hidePreview();
    QRect previewRect() const { return preview; }

    // The zone of rect that pos falls in: a central square for tabbing, the four edges for
    // splitting; restricted to allowed.
    static DockWidgetArea zoneAt(const QRect& rect, const QPoint& pos, DockWidgetAreas allowed);
    static QRect previewOf(const QRect& rect, DockWidgetArea zone);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect areaRect;
    QRect preview;
    DockWidgetAreas allowedZones;
};

} // namespace ads
