#pragma once

#include <QWidget>

class QCustomPlot;
class QLabel;
class QCPRange;

// A plot of the large SQLite table data_points in "test.db" that loads only the x range around
// what is on screen and reloads as the user scrolls or zooms.
class ScrollablePlot : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE(<qcustomplot.h>)

public:
    explicit ScrollablePlot(QWidget* parent = nullptr);
    ~ScrollablePlot() override;

    QCustomPlot* plot() const { return customPlot; }
    QLabel* statusLabel() const { return status; }
    double loadedFrom() const { return loadedRangeFrom; }
    double loadedTo() const { return loadedRangeTo; }
    QString connectionName() const { return m_connection; }

private slots:
    void onXRangeChanged(const QCPRange& newRange);
    void onZoomIn();
    void onZoomOut();
    void onResetView();

private:
    void createSampleData();
    void setUpPlot();
    void loadRange(double from, double to);

    QCustomPlot* customPlot = nullptr;
    QLabel* status = nullptr;
    QString m_connection;
    double bufferFactor = 2.0;
    double loadedRangeFrom = 0.0;
    double loadedRangeTo = 0.0;
    bool loading = false;
};
