/*
 * Evaluates formula cells again in an order that respects who reads whom. Each pass builds a fresh
 * graph from the grid, marks the formulas to run, and evaluates them by counting the chosen
 * sources that each one still waits for. A full pass marks every formula; a partial one starts
 * from the changed area and follows the reader lists until nothing new turns up. The graph keeps
 * plain pointers to the grid's items, so it serves one pass only and no item may be replaced while
 * it runs.
 */
#include "editors/spreadsheet/SheetRecalculation.h"

#include "editors/spreadsheet/Cell.h"

#include <QRect>
#include <QSignalBlocker>
#include <QTableWidget>

#include <functional>
#include <queue>
#include <vector>

namespace {

// The formula cells of a grid in row-major order, and who reads whom.
struct FormulaGraph
{
    std::vector<Cell*> cells;
    std::vector<QPoint> positions;       // x = column, y = row
    std::vector<std::vector<int>> readers; // readers[i]: the formulas that read formula i

    explicit FormulaGraph(QTableWidget* table)
    {
        const int rows = table->rowCount();
        const int columns = table->columnCount();
        // Maps a grid position to the index of its formula, -1 where there is none. With 26
        // columns, C2 (r = 1, c = 2) is slot 1 * 26 + 2 = 28.
        std::vector<int> indexAt(size_t(rows) * size_t(columns), -1);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                auto* cell = dynamic_cast<Cell*>(table->item(r, c));
                if (cell && !cell->formula.isEmpty()) {
                    indexAt[size_t(r) * size_t(columns) + size_t(c)] = int(cells.size());
                    cells.push_back(cell);
                    positions.emplace_back(c, r);
                }
            }
        readers.resize(cells.size());
        const QRect grid(0, 0, columns, rows);
        for (size_t i = 0; i < cells.size(); ++i)
            for (const QRect& read : cells[i]->reads) {
                // Clipped because indexAt has no slot outside the grid; an area wholly outside
                // becomes empty and the loops do not run.
                const QRect area = read.intersected(grid);
                for (int r = area.top(); r <= area.bottom(); ++r)
                    for (int c = area.left(); c <= area.right(); ++c) {
                        const int source = indexAt[size_t(r) * size_t(columns) + size_t(c)];
                        // A formula that reads its own cell sees its previous result: no order to keep.
                        if (source >= 0 && size_t(source) != i)
                            readers[size_t(source)].push_back(int(i));
                    }
            }
    }

    bool readsInto(size_t i, const QRect& area) const
    {
        for (const QRect& read : cells[i]->reads)
            if (read.intersects(area))
                return true;
        return false;
    }

    // The chosen formulas evaluated, each after the chosen formulas it reads; where only formulas
    // in a circle are left, the first of them in row-major order goes next.
    void evaluate(const std::vector<bool>& chosen) const
    {
        // A reader listed twice under one source, because two of its areas cover that cell, is
        // counted twice here and counted down twice below, so it still reaches zero.
        std::vector<int> waiting(cells.size(), 0);
        for (size_t i = 0; i < cells.size(); ++i)
            if (chosen[i])
                for (int reader : readers[i])
                    if (chosen[size_t(reader)])
                        ++waiting[size_t(reader)];
        // Smallest index on top, so formulas that do not depend on each other run in row-major
        // order.
        std::priority_queue<int, std::vector<int>, std::greater<int>> ready;
        std::vector<bool> done(cells.size(), false);
        size_t left = 0;
        for (size_t i = 0; i < cells.size(); ++i)
            if (chosen[i]) {
                ++left;
                if (waiting[i] == 0)
                    ready.push(int(i));
            }
        size_t nextInCircle = 0;
        while (left > 0) {
            int i = -1;
            while (!ready.empty() && i < 0) {
                i = ready.top();
                ready.pop();
                if (done[size_t(i)])
                    i = -1;
            }
            if (i < 0) {
                // Nothing is ready although formulas are left. The scan never has to go back,
                // since done is never reset, and left > 0 means that it finds one.
                while (!chosen[nextInCircle] || done[nextInCircle])
                    ++nextInCircle;
                i = int(nextInCircle);
            }
            done[size_t(i)] = true;
            --left;
            Cell* cell = cells[size_t(i)];
            // Writing the formula's own text back is what evaluates it again.
            cell->setData(Qt::EditRole, cell->formula);
            for (int reader : readers[size_t(i)])
                if (chosen[size_t(reader)] && !done[size_t(reader)] && --waiting[size_t(reader)] == 0)
                    ready.push(reader);
        }
    }
};

}

namespace SheetRecalculation {

void all(QTableWidget* table)
{
    const QSignalBlocker blocker(table);
    const FormulaGraph graph(table);
    graph.evaluate(std::vector<bool>(graph.cells.size(), true));
}

void dependentsOf(QTableWidget* table, const QRect& changed)
{
    const QSignalBlocker blocker(table);
    const FormulaGraph graph(table);
    // Serves as the visited mark too, so the walk ends even in a circle. If A1 changed, B1 reads
    // A1 and C1 reads B1, the first loop takes B1 and the walk adds C1.
    std::vector<bool> chosen(graph.cells.size(), false);
    std::vector<int> queue;
    for (size_t i = 0; i < graph.cells.size(); ++i)
        if (changed.contains(graph.positions[i]) || graph.readsInto(i, changed)) {
            chosen[i] = true;
            queue.push_back(int(i));
        }
    while (!queue.empty()) {
        const int i = queue.back();
        queue.pop_back();
        for (int reader : graph.readers[size_t(i)])
            if (!chosen[size_t(reader)]) {
                chosen[size_t(reader)] = true;
                queue.push_back(reader);
            }
    }
    graph.evaluate(chosen);
}

}
