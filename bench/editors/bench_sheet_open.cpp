// Opening a full spreadsheet document: 100 rows x 26 columns, every other cell =SUM(A1:Z100), the
// others numbers. The editor's own open (spreadSheet::loadFromFile, what "Open (VeVedu)" runs)
// beside a bare program of the same work: the JSON parsed, a QTableWidget filled with plain items
// and every sum worked out by a plain loop over the grid's texts. Then one edit of a number, which
// every sum reads. Runs alternate; medians, with the ratio.
#include "editors/spreadsheet/spreadSheet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rows = 100;
constexpr int columns = 26;

// Cells go out row by row. Those where row + column is even hold the formula, so A1 has one and B1
// holds the number 1; at row 2, column 3 the sum 5 is odd and the value is 2 * 26 + 3 = 55.
QByteArray document()
{
    QJsonArray cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            QJsonObject cell{{"row", r}, {"col", c}};
            if ((r + c) % 2 == 0)
                cell["formula"] = QStringLiteral("=SUM(A1:Z100)");
            else
                cell["value"] = QString::number(r * columns + c);
            cells.append(cell);
        }
    return QJsonDocument(QJsonObject{{"version", "1.0"}, {"rows", rows}, {"columns", columns}, {"cells", cells},
                                     {"conditionalFormats", QJsonArray()}, {"spans", QJsonArray()}})
        .toJson(QJsonDocument::Indented);
}

// The bare program: what the open does, written plainly, with the grid's numbers kept beside it.
struct BareSheet
{
    QTableWidget table{rows, columns};
    // Indexed row by row: 27 is row 1, column 1, since 27 / 26 = 1 and 27 % 26 = 1. The sums read
    // these doubles, so no cell text is parsed again while summing.
    std::vector<double> numbers = std::vector<double>(rows * columns, 0.0);
    std::vector<bool> isNumber = std::vector<bool>(rows * columns, false);
    std::vector<int> formulas;

    // Needs the item to exist already, which open() sees to. Text that is no number clears the
    // flag, and sum() then passes the cell over.
    void set(int index, const QString& text)
    {
        bool ok = false;
        numbers[size_t(index)] = text.toDouble(&ok);
        isNumber[size_t(index)] = ok;
        table.item(index / columns, index % columns)->setText(text);
    }

    // Covers the whole array, because A1:Z100 is exactly the 100 x 26 grid; the formula's text is
    // never parsed.
    double sum() const
    {
        double s = 0;
        for (size_t i = 0; i < numbers.size(); ++i)
            if (isNumber[i])
                s += numbers[i];
        return s;
    }

    void sumAll()
    {
        for (int index : formulas) {
            const double s = sum();
            numbers[size_t(index)] = s;
            isNumber[size_t(index)] = true;
            // Only the shown text is cut to six significant digits (1234567 shows as 1.23457e+06);
            // the array keeps the full double.
            table.item(index / columns, index % columns)->setText(QString::number(s, 'g', 6));
        }
    }

    void open(const QString& file)
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        const QJsonArray cells = QJsonDocument::fromJson(f.readAll()).object().value("cells").toArray();
        // Drops the items but keeps the 100 x 26 size. The formula list must be emptied too, or a
        // second open would work out each sum twice.
        table.clear();
        formulas.clear();
        for (int i = 0; i < rows * columns; ++i) {
            table.setItem(i / columns, i % columns, new QTableWidgetItem);
            // The old double may stay behind, since sum() reads it only once the flag is set
            // again.
            isNumber[size_t(i)] = false;
        }
        for (const QJsonValue& v : cells) {
            const QJsonObject o = v.toObject();
            const int index = o.value("row").toInt() * columns + o.value("col").toInt();
            if (o.contains("formula"))
                formulas.push_back(index);
            else
                set(index, o.value("value").toString());
        }
        // Has to wait until the cells are filled: A1's formula comes first in the file, ahead of
        // the numbers it reads.
        sumAll();
    }
};

// Takes a copy, so the caller's order of runs survives the sort. Needs at least one value; of five
// it returns v[2], of an even count the upper middle one.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which picks the platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("full.vevedu"));
    {
        // The block's end closes the file, so its buffered bytes are written before the first open
        // reads it.
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(document());
    }
    // Both live through all runs, so from the second run on an open also replaces the previous
    // content.
    spreadSheet sheet;
    BareSheet bare;
    std::vector<double> project, anchor, projectEdit, anchorEdit;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        if (!sheet.loadFromFile(file)) {
            std::printf("the document did not open\n");
            return 1;
        }
        project.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        bare.open(file);
        anchor.push_back(t.nsecsElapsed() / 1e6);
        // Compared outside the timed stretches and in the first run only; a difference is printed
        // and does not stop the bench.
        if (sheet.table->item(0, 0)->text() != bare.table.item(0, 0)->text() && run == 0)
            std::printf("note: the first sum shows %s here and %s in the bare program\n",
                        qPrintable(sheet.table->item(0, 0)->text()), qPrintable(bare.table.item(0, 0)->text()));

        // One edit: B1 changes, and every sum reads it.
        t.restart();
        sheet.table->item(0, 1)->setData(Qt::EditRole, QString::number(run));
        projectEdit.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        // Index 1 is B1, the same cell the editor just changed.
        bare.set(1, QString::number(run));
        bare.sumAll();
        anchorEdit.push_back(t.nsecsElapsed() / 1e6);
    }
    const double p = median(project), a = median(anchor);
    // The goal is judged on the editor's median alone, and a miss still exits with 0.
    std::printf("open %d x %d, half =SUM(A1:Z100): editor %.1f ms, bare program %.1f ms, ratio %.2f "
                "(median of 5; goal: under 2000 ms, %s)\n",
                rows, columns, p, a, p / a, p < 2000 ? "met" : "missed");
    const double pe = median(projectEdit), ae = median(anchorEdit);
    std::printf("one edit read by every sum: editor %.1f ms, bare program %.1f ms, ratio %.2f\n", pe, ae, pe / ae);
    return 0;
}
