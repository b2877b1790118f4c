/*
 * Fills an SQLite table with generated points and plots a window of it. Each change of the x axis,
 * by mouse, button or code, reaches onXRangeChanged, which compares the view plus a margin with
 * the range recorded as loaded and calls loadRange when it reaches outside. loadRange replaces the
 * graph's points and reports count, range and time in the status label.
 */
#include "toolkit/widgets/ScrollablePlot.h"

#include <qcustomplot.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>

ScrollablePlot::ScrollablePlot(QWidget* parent)
    : QWidget(parent)
{
    // A connection of its own, so the application's default connection is never replaced.
    m_connection = QStringLiteral("ScrollablePlot-%1").arg(quintptr(this), 0, 16);
    // The order matters: loadRange needs the connection opened here and the graph and label made
    // by setUpPlot.
    createSampleData();
    setUpPlot();
    loadRange(0, 100);
    customPlot->xAxis->setRange(0, 100);
    customPlot->yAxis->rescale();
    customPlot->replot();
    loadedRangeFrom = 0;
    loadedRangeTo = 100;
}

ScrollablePlot::~ScrollablePlot()
{
    {
        // The inner block destroys this handle before removeDatabase, which expects no open use of
        // the connection. The false keeps the lookup from opening a closed database.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

void ScrollablePlot::createSampleData()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(QStringLiteral("test.db"));
    if (!db.open()) {
        qDebug() << "Error opening database:" << db.lastError();
        return;
    }

    QSqlQuery query(db);
    // Without IF NOT EXISTS this fails when the file already has the table, so its rows are kept
    // and none are generated.
    if (!query.exec(QStringLiteral("CREATE TABLE data_points (id INTEGER PRIMARY KEY, x REAL, y REAL)"))) {
        qDebug() << "Error creating table:" << query.lastError();
        return;
    }

    QElapsedTimer timer;
    timer.start();
    // Rows are grouped into explicit transactions, because SQLite would otherwise commit each
    // insert separately, which is far slower.
    query.exec(QStringLiteral("BEGIN TRANSACTION"));
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO data_points (x, y) VALUES (?, ?)"));
    for (int i = 0; i < 1000000; ++i) {
        // x runs in steps of 0.1 from 0 to 99999.9, so the range 0 to 100 holds 1001 points.
        insert.addBindValue(0.1 * i);
        insert.addBindValue(std::sin(0.01 * i) + (std::rand() % 100) * 0.01);
        if (!insert.exec()) {
            qDebug() << "Error inserting data:" << insert.lastError();
            // Rows of the open batch are still committed after the loop.
            break;
        }
        // i = 0 commits too, so the first batch is a single row and the following ones 10000 each.
        if (i % 10000 == 0) {
            query.exec(QStringLiteral("COMMIT"));
            query.exec(QStringLiteral("BEGIN TRANSACTION"));
        }
    }
    query.exec(QStringLiteral("COMMIT"));
    qDebug() << "Data generation took" << timer.elapsed() << "ms";
    // Built after the inserts, so that they need not maintain it; it serves the range filter and
    // the ordering in loadRange.
    query.exec(QStringLiteral("CREATE INDEX idx_x ON data_points(x)"));
}

void ScrollablePlot::setUpPlot()
{
    auto* layout = new QVBoxLayout(this);
    customPlot = new QCustomPlot(this);
    layout->addWidget(customPlot);

    customPlot->addGraph();
    customPlot->graph(0)->setLineStyle(QCPGraph::lsLine);
    customPlot->xAxis->setLabel(QStringLiteral("X"));
    customPlot->yAxis->setLabel(QStringLiteral("Y"));
    customPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);

    auto* buttons = new QHBoxLayout;
    auto* zoomIn = new QPushButton(QStringLiteral("放大"), this);
    auto* zoomOut = new QPushButton(QStringLiteral("缩小"), this);
    auto* reset = new QPushButton(QStringLiteral("重置视图"), this);
    status = new QLabel(QStringLiteral("就绪"), this);
    buttons->addWidget(zoomIn);
    buttons->addWidget(zoomOut);
    buttons->addWidget(reset);
    buttons->addWidget(status);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(zoomIn, &QPushButton::clicked, this, &ScrollablePlot::onZoomIn);
    connect(zoomOut, &QPushButton::clicked, this, &ScrollablePlot::onZoomOut);
    connect(reset, &QPushButton::clicked, this, &ScrollablePlot::onResetView);
    // The axis has a second rangeChanged that also passes the old range, hence the explicit
    // overload.
    connect(customPlot->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged),
            this, &ScrollablePlot::onXRangeChanged);
}

void ScrollablePlot::onXRangeChanged(const QCPRange& newRange)
{
    if (loading)
        return;
    // With factor 2 the margin is half the visible width on each side: a view of 0 to 100 loads
    // -50 to 150. Zooming in to 10 to 90 then needs -30 to 130 and loads nothing, while panning to
    // 10 to 110 needs up to 160 and reloads.
    const double margin = (bufferFactor - 1) * (newRange.upper - newRange.lower) * 0.5;
    if (loadedRangeFrom > newRange.lower - margin || newRange.upper + margin > loadedRangeTo) {
        loadRange(newRange.lower - margin, newRange.upper + margin);
        loadedRangeFrom = newRange.lower - margin;
        loadedRangeTo = newRange.upper + margin;
    }
}

void ScrollablePlot::loadRange(double from, double to)
{
    loading = true;
    QElapsedTimer timer;
    timer.start();

    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT x, y FROM data_points WHERE x >= ? AND x <= ? ORDER BY x"));
    query.addBindValue(from);
    query.addBindValue(to);
    if (!query.exec()) {
        qDebug() << "Query error:" << query.lastError();
        // Each way out must clear the flag, or onXRangeChanged would ignore all later changes. The
        // graph and the status text stay as they were.
        loading = false;
        return;
    }

    QVector<double> keys;
    QVector<double> values;
    while (query.next()) {
        keys.append(query.value(0).toDouble());
        values.append(query.value(1).toDouble());
    }
    customPlot->graph(0)->setData(keys, values);
    // Both ends are 0 until a caller records a loaded range, so y is fitted during the first loads
    // only and later scrolling leaves the vertical scale alone.
    if (loadedRangeFrom == 0 && loadedRangeTo == 0)
        customPlot->yAxis->rescale();

    customPlot->replot();
    status->setText(QStringLiteral("加载了 %1 个数据点 (范围: %2 - %3, 耗时: %4ms)")
                        .arg(keys.size())
                        .arg(from, 0, 'f', 1)
                        .arg(to, 0, 'f', 1)
                        .arg(timer.elapsed()));
    loading = false;
}

void ScrollablePlot::onZoomIn()
{
    customPlot->xAxis->scaleRange(0.8, customPlot->xAxis->range().center());
    customPlot->replot();
}

void ScrollablePlot::onZoomOut()
{
    // 1.25 is the inverse of 0.8, so one step out undoes one step in: 10 to 90 becomes 0 to 100
    // again.
    customPlot->xAxis->scaleRange(1.25, customPlot->xAxis->range().center());
    customPlot->replot();
}

void ScrollablePlot::onResetView()
{
    customPlot->xAxis->setRange(0, 100);
    // Comes after the x range, whose change may have reloaded the points that y is fitted to.
    customPlot->yAxis->rescale();
    customPlot->replot();
}
