// The grid's formula language and the conditions of conditional formats, on a real grid.
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/ConditionalFormat.h"
#include "editors/spreadsheet/SheetGrid.h"
#include "editors/spreadsheet/SheetRecalculation.h"
#include "editors/spreadsheet/SheetValue.h"

#include <QTableWidget>
#include <QtTest>

// Enters formulas into cells of a real 100 x 26 grid and checks what the cell then shows, what it
// gives back for editing, and the value it keeps for other cells. A slot ending in _data fills a
// table of cases, and QtTest runs the slot of the same name once per row, with those columns
// fetched by name. The grid tests build a fresh grid, so no case sees the edits of another.
// Recalculation passes, number recognition and conditional formats are tested beside the formulas,
// the last two partly without a grid.
class SheetFormulas : public QObject
{
    Q_OBJECT

    // A1 = 2, A2 = 3, A3 = abc, A4 empty, A5 = 00123 (a code), A6 = TRUE (a text), on a grid of
    // 100 x 26 Cells.
    std::unique_ptr<QTableWidget> grid()
    {
        // The table owns the items set into it, so the returned pointer frees them all. Filling
        // each position with a Cell means item() is not null inside the grid and may be cast to
        // Cell.
        auto table = std::make_unique<QTableWidget>(100, 26);
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < 26; ++c)
                table->setItem(r, c, new Cell(table.get()));
        table->item(0, 0)->setData(Qt::EditRole, QStringLiteral("2"));
        table->item(1, 0)->setData(Qt::EditRole, QStringLiteral("3"));
        table->item(2, 0)->setData(Qt::EditRole, QStringLiteral("abc"));
        // Rows and columns count from 0 here, so item(4, 0) is A5. Its leading zeros keep it a
        // text that ranges skip, though arithmetic reads it as 123.
        table->item(4, 0)->setData(Qt::EditRole, QStringLiteral("00123"));
        table->item(5, 0)->setData(Qt::EditRole, QStringLiteral("TRUE"));
        return table;
    }

private slots:
    void formulaShows_data()
    {
        // "shown" is the text the cell displays. A formula that cannot be evaluated displays
        // itself, so the refused cases expect the same string in both columns.
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sum of two") << "=A1+A2" << "5";
        QTest::newRow("division by zero is an error") << "=A1/0" << "=A1/0";
        QTest::newRow("division") << "=1/3" << "0.333333";
        // A minus directly after the operator belongs to the second operand: 2 * -2 = -4. The next
        // case shows that a minus before the first operand is refused.
        QTest::newRow("negative operand") << "=A1*-2" << "-4";
        QTest::newRow("leading sign") << "=-A1" << "=-A1";
        // An empty cell is no operand for arithmetic, while an IF branch that names one yields 0,
        // as a later case shows.
        QTest::newRow("empty operand") << "=A1+A4" << "=A1+A4";
        QTest::newRow("one operator only") << "=1+2+3" << "=1+2+3";
        QTest::newRow("blank after =") << "= 7" << "7";
        QTest::newRow("lower-case reference") << "=a1*10" << "20";
        QTest::newRow("row 0") << "=A0" << "=A0";
        // The grid has 100 rows, so A101 lies just past its end; as a single reference it is
        // refused, whereas a range reaching past the end is cut to the grid.
        QTest::newRow("row beyond grid") << "=A101" << "=A101";
        QTest::newRow("two letters") << "=AA1" << "=AA1";
        QTest::newRow("sum skips text") << "=SUM(A1:A4)" << "5";
        // 2 + 3 = 5: the text, the empty cell and the code 00123 are left out. Counting the code
        // would give 128.
        QTest::newRow("sum skips a code") << "=SUM(A1:A5)" << "5";
        QTest::newRow("arithmetic takes a code for its number") << "=A5+1" << "124";
        // The divisor counts only the numeric cells: (2 + 3) / 2 = 2.5. Dividing by all four cells
        // of the range would give 1.25.
        QTest::newRow("corners any order") << "=AVERAGE(A4:A1)" << "2.5";
        QTest::newRow("max of block") << "=MAX(A1:B2)" << "3";
        QTest::newRow("min") << "=MIN(A1:A2)" << "2";
        // A range without a single number has no sum, not even 0, so the formula shows its own
        // text.
        QTest::newRow("nothing numeric") << "=SUM(A3:A4)" << "=SUM(A3:A4)";
        QTest::newRow("function case") << "=sum(A1:A2)" << "=sum(A1:A2)";
        // What follows the closing parenthesis is ignored: the result is 5, not 6. Such a result
        // is not marked exact, see the exactness cases below.
        QTest::newRow("text after )") << "=SUM(A1:A2)+1" << "5";
        QTest::newRow("one corner") << "=SUM(A1)" << "=SUM(A1)";
        QTest::newRow("if quoted") << "=IF(A1>1, 'big', 'small')" << "big";
        QTest::newRow("if double quoted") << "=IF(A1>1, \"big\", \"small\")" << "big";
        QTest::newRow("if <=") << "=IF(A1<=1, 1, 0)" << "0";
        // A1 is exactly 2, so this case tells >= from >. The equality cases below use the same
        // boundary.
        QTest::newRow("if >=") << "=IF(A1>=2, 1, 0)" << "1";
        QTest::newRow("if !=") << "=IF(A1!=2, 1, 0)" << "0";
        QTest::newRow("if ==") << "=IF(A1==2, 1, 0)" << "1";
        QTest::newRow("single = compares") << "=IF(A1=2, 1, 0)" << "1";
        QTest::newRow("<> differs") << "=IF(A1<>2, 1, 0)" << "0";
        QTest::newRow("if reference") << "=IF(A1>1, A2, 0)" << "3";
        QTest::newRow("if text reference") << "=IF(A1>1, A3, 0)" << "abc";
        // A reference chosen as a branch yields a value even when its cell is empty: 0 rather than
        // an empty text.
        QTest::newRow("if empty reference is 0") << "=IF(A1>1, A4, 1)" << "0";
        QTest::newRow("if range without =") << "=IF(A1>1, SUM(A1:A2), 0)" << "5";
        QTest::newRow("if range with =") << "=IF(A1>1, =SUM(A1:A2), 0)" << "5";
        QTest::newRow("if expression branch") << "=IF(A1>=2,A1*10,0)" << "20";
        QTest::newRow("if negative branch") << "=IF(A1>1, -5, 0)" << "-5";
        // A1>1 holds, so the inner IF decides: A2>5 is 3>5, which fails and gives 2. The commas of
        // the inner call must not split the outer arguments.
        QTest::newRow("nested if") << "=IF(A1>1, IF(A2>5, 1, 2), 3)" << "2";
        QTest::newRow("nested if in the condition") << "=IF(IF(A1>1, 1, 0)=1, 'y', 'n')" << "y";
        QTest::newRow("expression in the condition") << "=IF(A1*2>3, 'y', 'n')" << "y";
        QTest::newRow("truth of a number") << "=IF(A1, 'yes', 'no')" << "yes";
        QTest::newRow("truth of an empty cell") << "=IF(A4, 'yes', 'no')" << "no";
        // 2 - 2 = 0, and a zero counts as false just as an empty cell does.
        QTest::newRow("truth of zero") << "=IF(A1-2, 'yes', 'no')" << "no";
        QTest::newRow("truth literal") << "=IF(TRUE, 1, 0)" << "1";
        QTest::newRow("text reading TRUE") << "=IF(A6, 'yes', 'no')" << "yes";
        QTest::newRow("any other text is no truth") << "=IF(A3, 1, 0)" << "=IF(A3, 1, 0)";
        QTest::newRow("texts compare without case") << "=IF(A3=\"ABC\", 1, 0)" << "1";
        // Between a text and a number the order goes by kind, not by content: "abc" is greater
        // than 1000, and would be greater than any other number.
        QTest::newRow("a text comes after numbers") << "=IF(A3>1000, 1, 0)" << "1";
        QTest::newRow("empty beside a text is empty text") << "=IF(A4=\"\", 1, 0)" << "1";
        QTest::newRow("boolean result") << "=IF(A1>1, TRUE, FALSE)" << "TRUE";
        // The comma inside the quotes is part of the text; splitting there would leave four
        // arguments instead of three.
        QTest::newRow("comma in quotes") << "=IF(A1>1, 'a,b', 'c')" << "a,b";
        QTest::newRow("two arguments") << "=IF(A1>1, 1)" << "=IF(A1>1, 1)";
        QTest::newRow("bare word branch") << "=IF(A1>1, yes, no)" << "=IF(A1>1, yes, no)";
        // Six significant digits are shown, and 10000000 needs eight, so the display changes to
        // exponent form.
        QTest::newRow("large number") << "=1000000*10" << "1e+07";
        QTest::newRow("exponent") << "=1e3" << "1000";
        QTest::newRow("negative exponent") << "=1e-3" << "=1e-3";
    }

    void formulaShows()
    {
        QFETCH(QString, formula);
        QFETCH(QString, shown);
        // The formula goes into D6, which none of the cases read, so a result cannot feed back
        // into its own operands.
        auto table = grid();
        QTableWidgetItem* cell = table->item(5, 3);
        cell->setData(Qt::EditRole, formula);
        QCOMPARE(cell->text(), shown);
        // Editing gets the formula back as typed, even while the cell shows a result; otherwise
        // opening and closing the editor would replace the formula by its value.
        QCOMPARE(cell->data(Qt::EditRole).toString(), formula);
    }

    void plainTextEndsAFormula()
    {
        auto table = grid();
        auto* cell = static_cast<Cell*>(table->item(5, 3));
        cell->setData(Qt::EditRole, QStringLiteral("=A1+A2"));
        QCOMPARE(cell->formula, QStringLiteral("=A1+A2"));
        // Plain text has to clear the stored formula too, or a later calculation could overwrite
        // what was typed.
        cell->setData(Qt::EditRole, QStringLiteral("plain"));
        QVERIFY(cell->formula.isEmpty());
        QCOMPARE(cell->data(Qt::EditRole).toString(), QStringLiteral("plain"));
    }

    // A pass evaluates each formula after the ones it reads, whichever way the chain runs.
    void chainsResolveInEitherDirection()
    {
        auto table = grid();
        table->item(0, 1)->setData(Qt::EditRole, QStringLiteral("1"));
        table->item(1, 1)->setData(Qt::EditRole, QStringLiteral("=B1+1"));
        table->item(2, 1)->setData(Qt::EditRole, QStringLiteral("=B2+1"));
        table->item(0, 1)->setData(Qt::EditRole, QStringLiteral("5"));
        // QRect takes the column before the row, so this is the single cell B1. With B1 = 5 the
        // chain runs downwards: B2 = 6, B3 = 7.
        SheetRecalculation::dependentsOf(table.get(), QRect(1, 0, 1, 1));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("6"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("7"));
        table->item(2, 2)->setData(Qt::EditRole, QStringLiteral("1"));
        table->item(1, 2)->setData(Qt::EditRole, QStringLiteral("=C3+1"));
        table->item(0, 2)->setData(Qt::EditRole, QStringLiteral("=C2+1"));
        table->item(2, 2)->setData(Qt::EditRole, QStringLiteral("10"));
        // This chain runs upwards from C3: C2 = 11, then C1 = 12. A plain sweep from the top row
        // would compute C1 from the old C2, which was 2, and leave 3 there.
        SheetRecalculation::dependentsOf(table.get(), QRect(2, 2, 1, 1));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("11"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("12"));
        // A formula that reads only its own cell counts its evaluations: an edit elsewhere leaves
        // it alone, a whole pass evaluates it once.
        table->item(99, 25)->setData(Qt::EditRole, QStringLiteral("=Z100+1"));
        // Z100 is still empty when it first reads itself, and an empty operand is refused. The
        // cell needs a number before it can count.
        QCOMPARE(table->item(99, 25)->text(), QStringLiteral("=Z100+1"));
        table->item(99, 24)->setData(Qt::EditRole, QStringLiteral("1"));
        // Gives Z100 the value 1 by way of Y100. The self-reading formula entered next starts from
        // that result, and its first evaluation makes 2.
        table->item(99, 25)->setData(Qt::EditRole, QStringLiteral("=Y100+0"));
        table->item(99, 25)->setData(Qt::EditRole, QStringLiteral("=Z100+1"));
        QCOMPARE(table->item(99, 25)->text(), QStringLiteral("2"));
        SheetRecalculation::dependentsOf(table.get(), QRect(1, 0, 1, 1));
        QCOMPARE(table->item(99, 25)->text(), QStringLiteral("2"));
        // The count goes from 2 to 3; a pass that evaluated the cell twice would give 4.
        SheetRecalculation::all(table.get());
        QCOMPARE(table->item(99, 25)->text(), QStringLiteral("3"));
    }

    // A formula keeps its result at full precision and stands for it when others read it; the
    // cell shows six digits.
    void resultsKeepTheirPrecision()
    {
        auto table = grid();
        auto* third = static_cast<Cell*>(table->item(0, 1));
        third->setData(Qt::EditRole, QStringLiteral("=1/3"));
        QCOMPARE(third->text(), QStringLiteral("0.333333"));
        // The full double is compared here, not the six digits the cell displays.
        QCOMPARE(third->result, QVariant(1.0 / 3.0));
        auto* whole = static_cast<Cell*>(table->item(1, 1));
        whole->setData(Qt::EditRole, QStringLiteral("=B1*3"));
        // Reading the shown text of B1 would give 0.333333 * 3 = 0.999999, so a result of 1 proves
        // that the kept value was used.
        QCOMPARE(whole->result, QVariant(1.0));
        auto* word = static_cast<Cell*>(table->item(2, 1));
        word->setData(Qt::EditRole, QStringLiteral("=IF(A1>1, 'big', 'small')"));
        QCOMPARE(word->result, QVariant(QStringLiteral("big")));
        auto* failed = static_cast<Cell*>(table->item(3, 1));
        failed->setData(Qt::EditRole, QStringLiteral("=A1/0"));
        // An invalid QVariant marks a formula without a value, which keeps it apart from a result
        // of 0 or an empty text.
        QVERIFY(!failed->result.isValid());
        failed->setData(Qt::EditRole, QStringLiteral("=IF(A1>1, =SUM(A3:A4), 0)"));
        // The chosen branch fails, as A3:A4 holds no number. The cell then shows the text of that
        // branch, with its =, and not the whole IF formula.
        QCOMPARE(failed->text(), QStringLiteral("=SUM(A3:A4)"));
        QVERIFY(!failed->result.isValid()); // the branch shows its own text: no value to cache
        failed->setData(Qt::EditRole, QStringLiteral("plain"));
        QVERIFY(!failed->result.isValid());
        // Without a formula the cell reads nothing, so its list of reads must go along with the
        // result.
        QVERIFY(failed->reads.isEmpty());
    }

    // A result is exact (and cached in a workbook) only where every spreadsheet program computes
    // the same from the same cells.
    void resultsAreExactOnlyWhereProgramsAgree_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("exact");
        QTest::newRow("arithmetic") << "=A1+A2" << true;
        QTest::newRow("range leaving texts out") << "=SUM(A1:A6)" << true;
        QTest::newRow("comparison") << "=IF(A1>=2, A1*10, 0)" << true;
        QTest::newRow("text against number") << "=IF(A3>1, 1, 0)" << true;
        QTest::newRow("nested") << "=IF(A1>1, IF(A2>5, 'a', 'b'), 'c')" << true;
        QTest::newRow("text branch of a text cell") << "=IF(A1>1, A3, 0)" << true;
        QTest::newRow("a code taken for a number") << "=A5+1" << false;
        QTest::newRow("a text reading TRUE") << "=IF(A6, 1, 0)" << false;
        QTest::newRow("text after the call") << "=SUM(A1:A2)+1" << false;
        // The operands differ by about 1e-13, so the answer hangs on how much difference a program
        // tolerates when it compares numbers.
        QTest::newRow("close call") << "=IF(A1=2.0000000000001, 1, 0)" << false;
        // The order of texts with a hyphen depends on the collation rules in use, unlike a
        // comparison of a text with a number, which is exact above.
        QTest::newRow("texts ordered beyond letters") << "=IF(A3<\"a-b\", 1, 0)" << false;
        QTest::newRow("boolean against a number") << "=IF(TRUE>1, 1, 0)" << false;
        // B1 has no value and is left out, so the sum is still 2, but the result is not exact
        // because of what was skipped.
        QTest::newRow("a formula without a value read") << "=SUM(A1:B1)" << false; // B1: =A1/0
        QTest::newRow("an imported date read") << "=SUM(A1:A8)" << false;         // A8: a date
        QTest::newRow("boolean branch") << "=IF(A1>1, TRUE, FALSE)" << true;
    }

    void resultsAreExactOnlyWhereProgramsAgree()
    {
        QFETCH(QString, formula);
        QFETCH(bool, exact);
        auto table = grid();
        // B1 and A8 are set before the formula is entered, since no recalculation pass follows in
        // this test. Only the last two range cases read them.
        table->item(0, 1)->setData(Qt::EditRole, QStringLiteral("=A1/0"));
        table->item(7, 0)->setData(Qt::DisplayRole, QStringLiteral("2024-03-15"));
        table->item(7, 0)->setData(SheetGrid::workbookValueRole, QDate(2024, 3, 15));
        auto* cell = static_cast<Cell*>(table->item(5, 3));
        cell->setData(Qt::EditRole, formula);
        // A result must exist before its exactness means anything; without this check a formula
        // that failed could pass the cases that expect false.
        QVERIFY2(cell->result.isValid(), qPrintable(cell->text()));
        QCOMPARE(cell->exact, exact);
    }

    // A typed text is a number only when it is a plain decimal that a number gives back as typed.
    void plainDecimalsAreNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<int>("decimals");
        // The expected decimals are counted from the text: "-2.5" has 4 characters with the point
        // at index 2, so 4 - 2 - 1 = 1. Without a point the count is 0.
        for (const char* n : {"100000", "1000000", "25000000", "10000", "2000", "0", "-2.5", "123456789012345"})
            QTest::addRow("%s", n) << QString::fromLatin1(n) << true << int(QByteArray(n).contains('.') ? QByteArray(n).size() - QByteArray(n).indexOf('.') - 1 : 0);
        QTest::newRow("0.00001") << "0.00001" << true << 5;
        QTest::newRow("1.50") << "1.50" << true << 2;
        QTest::newRow("3.00") << "3.00" << true << 2;
        QTest::newRow("15 digits after the point") << "0.000000000000001" << true << 15;
        // Most of these would come back in another spelling: 007 as 7, 1e3 as 1000, "42 " without
        // its blank. The last two have 16 significant digits, while a double is sure to preserve
        // only 15.
        for (const char* t : {"00123", "007", "1e3", " 42 ", "42 ", "+5", ".5", "5.", "-0", "-0.00", "1,5", "0x10", "inf", "",
                              "-", "1234567890123456", "1.234567890123456"})
            QTest::addRow("text \"%s\"", t) << QString::fromLatin1(t) << false << 0;
    }

    void plainDecimalsAreNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(int, decimals);
        double value = 0;
        // Starts at -1, which no count of decimals can be, so a function that forgot to set it
        // would be noticed.
        int places = -1;
        QCOMPARE(SheetValue::plainNumber(text, &value, &places), number);
        // The value and its decimals are compared only for accepted texts; for a refused one the
        // test expects nothing of the two outputs.
        if (number) {
            QCOMPARE(value, text.toDouble());
            QCOMPARE(places, decimals);
        }
    }

    // Formulas a file or a user may hold: each is evaluated, or shows its own text, at once.
    void hostileFormulasEndQuickly_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("shown");
        // The range is cut to the 100 rows of the grid. An int row counter running up to this
        // bound would overflow when stepping past it.
        QTest::newRow("range to the last row an int holds") << "=SUM(A1:A2147483647)" << "5";
        // The number does not fit an int and counts as row 0, just above the grid. The range
        // between row 0 and row 1 is then cut to A1 alone, which gives 2.
        QTest::newRow("corner beyond an int is row 0") << "=SUM(A1:A99999999999)" << "2";
        // Turning this row into an index by subtracting 1 would overflow an int. Cut to the grid,
        // the range is A1:A2, so 5.
        QTest::newRow("row at the int minimum") << "=SUM(A-2147483648:A2)" << "5";
        QTest::newRow("reference at the int minimum") << "=A-2147483648+1" << "=A-2147483648+1";
        // The character ~ comes after Z, 61 places past A, so the range has to be cut at the last
        // column.
        QTest::newRow("columns past Z") << "=MAX(A1:~2)" << "3";
        QString nested = QStringLiteral("1");
        // Each turn wraps the previous text in one more IF. A1>1 holds at every level, so the
        // innermost 1 comes out.
        for (int i = 0; i < 64; ++i)
            nested = QStringLiteral("IF(A1>1, %1, 0)").arg(nested);
        QTest::newRow("64 levels") << "=" + nested << "1";
        QString deep = QStringLiteral("1");
        for (int i = 0; i < 5000; ++i)
            deep = QStringLiteral("IF(A1>1,%1,0)").arg(deep);
        // Nesting this deep is refused as a whole and the cell shows the formula, where recursion
        // without a bound could exhaust the stack.
        QTest::newRow("5000 levels") << "=" + deep << "=" + deep;
    }

    void hostileFormulasEndQuickly()
    {
        QFETCH(QString, formula);
        QFETCH(QString, shown);
        auto table = grid();
        table->item(5, 3)->setData(Qt::EditRole, formula);
        QCOMPARE(table->item(5, 3)->text(), shown);
    }

    // Every operator means what it says, with the reference on either side.
    void conditionHolds_data()
    {
        // The value stands for the first cell reference of the condition, whichever side of the
        // operator it is on.
        QTest::addColumn<QString>("condition");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("holds");
        QTest::newRow("< holds") << "B5<0" << -3.0 << true;
        QTest::newRow("< fails") << "B5<0" << 2.0 << false;
        QTest::newRow("<= below") << "B5<=10" << 5.0 << true;
        QTest::newRow("<= equal") << "B5<=10" << 10.0 << true;
        QTest::newRow("<= above") << "B5<=10" << 11.0 << false;
        QTest::newRow("<=0 at 0") << "B5<=0" << 0.0 << true;
        QTest::newRow("<=0 above") << "B5<=0" << 0.5 << false;
        QTest::newRow(">= equal") << "B5>=3" << 3.0 << true;
        QTest::newRow(">= below") << "B5>=3" << 2.0 << false;
        QTest::newRow("!= differs") << "B5!=2" << 3.0 << true;
        QTest::newRow("!= equal") << "B5!=2" << 2.0 << false;
        QTest::newRow("== equal") << "B5==2" << 2.0 << true;
        // Values are compared as they look at six digits: 2.0000001 becomes 2 and equals the 2 of
        // the condition.
        QTest::newRow("== at 6 digits") << "B5==2" << 2.0000001 << true;
        QTest::newRow("reference on the right") << "0>B5" << -1.0 << true;
        // Only one value is passed in, so C5 has none and counts as 0: -1 < 0 holds.
        QTest::newRow("second reference is 0") << "B5<C5" << -1.0 << true;
        // Unlike formulas, where a1 works, a condition takes only upper-case references.
        QTest::newRow("lower case is no reference") << "b5<0" << -1.0 << false;
        QTest::newRow("no operator") << "B5" << -1.0 << false;
    }

    void conditionHolds()
    {
        QFETCH(QString, condition);
        QFETCH(double, value);
        QFETCH(bool, holds);
        QCOMPARE(ConditionalFormat::holds(condition, value), holds);
    }

    void formatsPaintTheirCellAndStay()
    {
        auto table = grid();
        ConditionalFormat red;
        red.condition = QStringLiteral("B5<0");
        red.bold = true;
        ConditionalFormat beyond;
        // Names a column outside the grid. It stands between the two other formats, so the list
        // must go on past it for the third to take effect.
        beyond.condition = QStringLiteral("AA3<0");
        ConditionalFormat replace;
        replace.condition = QStringLiteral("B6<=0");
        replace.replaceContent = true;
        replace.replaceText = QStringLiteral("Fail");
        table->item(4, 1)->setData(Qt::EditRole, QStringLiteral("-3"));
        table->item(5, 1)->setData(Qt::EditRole, QStringLiteral("0"));
        ConditionalFormat::applyAll(table.get(), {red, beyond, replace});
        // The format sets only its condition and bold, so red on white are the default colours of
        // a ConditionalFormat.
        QCOMPARE(table->item(4, 1)->foreground().color(), QColor(Qt::red));
        QCOMPARE(table->item(4, 1)->background().color(), QColor(Qt::white));
        QCOMPARE(table->item(4, 1)->font().weight(), QFont::Bold);
        QCOMPARE(table->item(5, 1)->text(), QStringLiteral("Fail"));
        // Nothing is undone when the condition stops holding.
        table->item(4, 1)->setData(Qt::EditRole, QStringLiteral("2"));
        // B5 is now 2 and the condition fails; applying formats adds styling where they hold but
        // does not clear what an earlier call painted.
        ConditionalFormat::applyAll(table.get(), {red});
        QCOMPARE(table->item(4, 1)->foreground().color(), QColor(Qt::red));
    }
};

// Supplies main() with a QApplication, without which no QTableWidget can be created. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SheetFormulas)
#include "tst_SheetFormulas.moc"
