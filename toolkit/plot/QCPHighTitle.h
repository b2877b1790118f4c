#pragma once

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPointer>

class QCPHighPlot;
class QCPAxisRect;
class QCPGraph;
class QLabel;
class QVBoxLayout;
class ChannelBar;

// The channel column beside a QCPHighChart: one ChannelBar per row, one chip per graph.
// It does not follow the plot by itself; pages call refresh() after changing graphs or rows.
class QCPHighTitle : public QFrame
{
    Q_OBJECT
public:
    struct Chip
    {
        QPointer<QCPGraph> graph;
        QPointer<QLabel> label;
    };

    explicit QCPHighTitle(QCPHighPlot* plot, QWidget* parent = nullptr);

    void refresh();
    void refreshRow(int row);
    void setRowVisible(int row, bool visible);
    void removeBar(int row);
    void applyRowHeights();
    void setBackgroundColor(const QColor& color);

    int barCount() const;
    ChannelBar* bar(int row) const;
    QPixmap graphPreviewPixmap(int row, const QString& name) const;

    QCPHighPlot* plot = nullptr;
    QVBoxLayout* layout = nullptr;
    // The chip of every graph, per row; guarded, as graphs and chips may go away between refreshes.
    QList<QList<Chip>> rowLabels;

signals:
    void GraphDelete();

public slots:
    void OnGraphChannelMoved(int from, int to, QString name);
    void OnGraphSelectedChanged();
    void OnGraphChannelSelected(QLabel* label);
    void OnDeleteChannelSelected(QLabel* label);
    void UpdateHeight();

private:
    void setBarCount(int count);
    void rebuildRow(int row, QWidget* bar, QCPAxisRect* rect);
    void styleChannelLabel(QCPGraph* graph, QLabel* label);
    static QCPGraph* graphByName(QCPAxisRect* rect, const QString& name);
};
