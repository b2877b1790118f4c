// The spreadsheet's recalculation pass on a grid of 10 000 rows of chained formulas: A1 holds a
// number, every A(n) holds =A(n-1)+1, and B(n) holds =A(n)*2. Prints the time the one pass takes
// after A1 changes (the pass the editor runs after every edit), and checks the chain's end.
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/SheetGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int rows = 10000;
    QTableWidget table(rows, 26);
    {
        const QSignalBlocker blocker(&table);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 26; ++c)
                table.setItem(r, c, new Cell(&table));
        table.item(0, 0)->setData(Qt::EditRole, QStringLiteral("1"));
        for (int r = 1; r < rows; ++r)
            table.item(r, 0)->setData(Qt::EditRole, QStringLiteral("=A%1+1").arg(r));
        for (int r = 0; r < rows; ++r)
            table.item(r, 1)->setData(Qt::EditRole, QStringLiteral("=A%1*2").arg(r + 1));
    }
    SheetGrid::recalculate(&table);
    double best = 1e9;
    double total = 0;
    constexpr int runs = 5;
    for (int run = 0; run < runs; ++run) {
        table.item(0, 0)->setData(Qt::EditRole, QString::number(run + 2));
        QElapsedTimer timer;
        timer.start();
        SheetGrid::recalculate(&table);
        const double ms = timer.nsecsElapsed() / 1e6;
        best = qMin(best, ms);
        total += ms;
        const QString last = table.item(rows - 1, 0)->text();
        if (last != QString::number(run + 2 + rows - 1, 'g', 6)) {
            std::printf("wrong result at the chain's end: %s\n", qPrintable(last));
            return 1;
        }
    }
    std::printf("recalculation of %d chained formulas (%d rows x 26 columns visited) after one change: "
                "best %.1f ms, mean %.1f ms over %d runs\n",
                2 * rows - 1, rows, best, total / runs, runs);
    return 0;
}
