#pragma once

#include <QMainWindow>

#include <qcustomplot.h>

#include <cmath>

// The window of the start-up anchors: a QCustomPlot of one curve as the central widget, at the
// size the program's window takes where no window manager maximises it.
inline void buildBareWindow(QMainWindow& window, const QString& title)
{
    auto* plot = new QCustomPlot(&window);
    QVector<double> keys(1000);
    QVector<double> values(1000);
    for (int i = 0; i < keys.size(); ++i) {
        keys[i] = i;
        values[i] = std::sin(i / 50.0);
    }
    plot->addGraph()->setData(keys, values, true);
    plot->rescaleAxes();
    window.setCentralWidget(plot);
    window.setWindowTitle(title);
    window.resize(1080, 800);
}
