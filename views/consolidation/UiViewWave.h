#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class DragTreeWidget;
class QAction;
class QCPHighSelectRange;
class UiEquipment;
class UiViewDrop;

// The "Consolidation View": parameters dragged from the tree onto the chart become rows that show
// the live curves of the instrument pages' own wave charts (their data is shared, not copied), on
// one time axis. Tools zoom the axes, open a time band, and export the chart as a PNG picture or
// the band's samples as CSV. While the window is shown it redraws once a second, so the curves
// follow what the pages receive; it sends nothing to any device itself.
class UiViewWave : public QWidget
{
    Q_OBJECT

public:
    explicit UiViewWave(QWidget* parent = nullptr);

    // The pages as the main window lists them (a page closed since counts as not listed).
    void addPage(UiEquipment* page);
    UiEquipment* page(int index) const;

    DragTreeWidget* treeWidget = nullptr;
    UiViewDrop* canvas = nullptr;
    QList<QPointer<QObject>> pages;
    QAction* exportDataAction = nullptr;
    QAction* exportCurveAction = nullptr;
    bool zoomShown = false;
    QTimer refreshTimer;
    QCPHighSelectRange* band = nullptr;

public slots:
    void addGraph(QString text);
    void refreshData();
    void clearCurves();
    void zoomKeyIn();
    void zoomKeyOut();
    void growChart();
    void shrinkChart();
    void fitValueAxes();
    void toggleZoomWindow();
    void exportDataCsv();
    void exportCurvePng();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void zoomKey(double fraction);
    void scaleChart(double factor);
    void setBandVisible(bool visible);
    void coupleTimeAxes();
};
