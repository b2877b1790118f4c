#pragma once

#include <QSharedPointer>
#include <QWidget>

class QCPAxisTickerDateTime;
class QCPHighChart;
class QCustomPlot;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The chart panel of the consolidation view: the stacked chart in a scroll area, with the common
// time strip (date above time of day, keys in seconds since the epoch) under it. Drops of
// "Data/Source" parameters are passed on (seleGraph); the view adds their rows.
class UiViewDrop : public QWidget
{
    Q_OBJECT
public:
    explicit UiViewDrop(QWidget* parent = nullptr);

    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QCPHighChart* plotQh = nullptr;
    QCustomPlot* widget_axis = nullptr;
    QWidget* btnSpacer = nullptr;
    // The strip's ticker, which the chart's last row shares.
    QSharedPointer<QCPAxisTickerDateTime> timeTicker;

signals:
    void seleGraph(QString text);

public slots:
    void selectionChangedByUser();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void styleChart();
    void initAxisWidget();
};
