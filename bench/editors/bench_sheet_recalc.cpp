// The spreadsheet's recalculation after one edit, on a grid of 10 000 rows of chained formulas: A1
// holds a number, every A(n) holds =A(n-1)+1, and B(n) holds =A(n)*2. The editor's pass over what
// depends on A1 (SheetRecalculation, which the editor runs after every edit) beside a bare program
// of the same work: the chain worked out in a plain loop and its texts written into a
// QTableWidget. Best and median of 5 runs each, alternated, with the ratio; the chain's end is
// checked.
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/SheetRecalculation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int rows = 10000;
    QTableWidget table(rows, 26);
    QTableWidget bare(rows, 26);
    {
        const QSignalBlocker blocker(&table);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 26; ++c) {
                table.setItem(r, c, new Cell(&table));
                bare.setItem(r, c, new QTableWidgetItem);
            }
        table.item(0, 0)->setData(Qt::EditRole, QStringLiteral("1"));
        for (int r = 1; r < rows; ++r)
            table.item(r, 0)->setData(Qt::EditRole, QStringLiteral("=A%1+1").arg(r));
        for (int r = 0; r < rows; ++r)
            table.item(r, 1)->setData(Qt::EditRole, QStringLiteral("=A%1*2").arg(r + 1));
    }
    SheetRecalculation::all(&table);
    std::vector<double> project, anchor;
    std::vector<double> a(rows);
    constexpr int runs = 5;
    for (int run = 0; run < runs; ++run) {
        table.item(0, 0)->setData(Qt::EditRole, QString::number(run + 2));
        QElapsedTimer timer;
        timer.start();
        SheetRecalculation::dependentsOf(&table, QRect(0, 0, 1, 1));
        project.push_back(timer.nsecsElapsed() / 1e6);
        const QString last = table.item(rows - 1, 0)->text();
        if (last != QString::number(run + 2 + rows - 1, 'g', 6)) {
            std::printf("wrong result at the chain's end: %s\n", qPrintable(last));
            return 1;
        }

        timer.restart();
        a[0] = run + 2;
        bare.item(0, 0)->setText(QString::number(a[0], 'g', 6));
        bare.item(0, 1)->setText(QString::number(a[0] * 2, 'g', 6));
        for (int r = 1; r < rows; ++r) {
            a[size_t(r)] = a[size_t(r) - 1] + 1;
            bare.item(r, 0)->setText(QString::number(a[size_t(r)], 'g', 6));
            bare.item(r, 1)->setText(QString::number(a[size_t(r)] * 2, 'g', 6));
        }
        anchor.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(project.begin(), project.end());
    std::sort(anchor.begin(), anchor.end());
    std::printf("recalculation of %d chained formulas after one change (%d rows x 26 columns): editor best %.1f ms, "
                "median %.1f ms; bare loop best %.1f ms, median %.1f ms; ratio of medians %.2f\n",
                2 * rows - 1, rows, project.front(), project[runs / 2], anchor.front(), anchor[runs / 2],
                project[runs / 2] / anchor[runs / 2]);
    return 0;
}
