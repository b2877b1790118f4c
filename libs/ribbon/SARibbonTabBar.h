#pragma once

#include <QTabBar>

// The ribbon's category tabs; tabs of a context category carry a coloured strip on top.
class SARibbonTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit SARibbonTabBar(QWidget* parent = nullptr);

    void setTabContextColor(int index, const QColor& color);
    QColor tabContextColor(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
