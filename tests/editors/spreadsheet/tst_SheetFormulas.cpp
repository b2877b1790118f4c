// The grid's formula language and the conditions of conditional formats, on a real grid.
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/ConditionalFormat.h"
#include "editors/spreadsheet/SheetRecalculation.h"

#include <QTableWidget>
#include <QtTest>

class SheetFormulas : public QObject
{
    Q_OBJECT

    // A1 = 2, A2 = 3, A3 = abc, A4 empty, on a grid of 100 x 26 Cells.
    std::unique_ptr<QTableWidget> grid()
    {
        auto table = std::make_unique<QTableWidget>(100, 26);
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < 26; ++c)
                table->setItem(r, c, new Cell(table.get()));
        table->item(0, 0)->setData(Qt::EditRole, QStringLiteral("2"));
        table->item(1, 0)->setData(Qt::EditRole, QStringLiteral("3"));
        table->item(2, 0)->setData(Qt::EditRole, QStringLiteral("abc"));
        return table;
    }

private slots:
    void formulaShows_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sum of two") << "=A1+A2" << "5";
        QTest::newRow("division by zero is an error") << "=A1/0" << "=A1/0";
        QTest::newRow("division") << "=1/3" << "0.333333";
        QTest::newRow("negative operand") << "=A1*-2" << "-4";
        QTest::newRow("leading sign") << "=-A1" << "=-A1";
        QTest::newRow("empty operand") << "=A1+A4" << "=A1+A4";
        QTest::newRow("one operator only") << "=1+2+3" << "=1+2+3";
        QTest::newRow("blank after =") << "= 7" << "7";
        QTest::newRow("lower-case reference") << "=a1*10" << "20";
        QTest::newRow("row 0") << "=A0" << "=A0";
        QTest::newRow("row beyond grid") << "=A101" << "=A101";
        QTest::newRow("two letters") << "=AA1" << "=AA1";
        QTest::newRow("sum skips text") << "=SUM(A1:A4)" << "5";
        QTest::newRow("corners any order") << "=AVERAGE(A4:A1)" << "2.5";
        QTest::newRow("max of block") << "=MAX(A1:B2)" << "3";
        QTest::newRow("min") << "=MIN(A1:A2)" << "2";
        QTest::newRow("nothing numeric") << "=SUM(A3:A4)" << "=SUM(A3:A4)";
        QTest::newRow("function case") << "=sum(A1:A2)" << "=sum(A1:A2)";
        QTest::newRow("text after )") << "=SUM(A1:A2)+1" << "5";
        QTest::newRow("one corner") << "=SUM(A1)" << "=SUM(A1)";
        QTest::newRow("if quoted") << "=IF(A1>1, 'big', 'small')" << "big";
        QTest::newRow("if double quoted") << "=IF(A1>1, \"big\", \"small\")" << "big";
        QTest::newRow("if <=") << "=IF(A1<=1, 1, 0)" << "0";
        QTest::newRow("if >=") << "=IF(A1>=2, 1, 0)" << "1";
        QTest::newRow("if !=") << "=IF(A1!=2, 1, 0)" << "0";
        QTest::newRow("if ==") << "=IF(A1==2, 1, 0)" << "1";
        QTest::newRow("single = is no operator") << "=IF(A1=2, 1, 0)" << "0";
        QTest::newRow("if reference") << "=IF(A1>1, A2, 0)" << "3";
        QTest::newRow("if text reference") << "=IF(A1>1, A3, 0)" << "0";
        QTest::newRow("if range without =") << "=IF(A1>1, SUM(A1:A2), 0)" << "0";
        QTest::newRow("if range with =") << "=IF(A1>1, =SUM(A1:A2), 0)" << "5";
        QTest::newRow("nested if") << "=IF(A1>1, IF(A2>5, 1, 2), 3)" << "2";
        QTest::newRow("comma in quotes splits") << "=IF(A1>1, 'a,b', 'c')" << "=IF(A1>1, 'a,b', 'c')";
        QTest::newRow("two arguments") << "=IF(A1>1, 1)" << "=IF(A1>1, 1)";
        QTest::newRow("large number") << "=1000000*10" << "1e+07";
        QTest::newRow("exponent") << "=1e3" << "1000";
        QTest::newRow("negative exponent") << "=1e-3" << "=1e-3";
    }

    void formulaShows()
    {
        QFETCH(QString, formula);
        QFETCH(QString, shown);
        auto table = grid();
        QTableWidgetItem* cell = table->item(5, 3);
        cell->setData(Qt::EditRole, formula);
        QCOMPARE(cell->text(), shown);
        QCOMPARE(cell->data(Qt::EditRole).toString(), formula);
    }

    void plainTextEndsAFormula()
    {
        auto table = grid();
        auto* cell = static_cast<Cell*>(table->item(5, 3));
        cell->setData(Qt::EditRole, QStringLiteral("=A1+A2"));
        QCOMPARE(cell->formula, QStringLiteral("=A1+A2"));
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
        SheetRecalculation::dependentsOf(table.get(), QRect(1, 0, 1, 1));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("6"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("7"));
        table->item(2, 2)->setData(Qt::EditRole, QStringLiteral("1"));
        table->item(1, 2)->setData(Qt::EditRole, QStringLiteral("=C3+1"));
        table->item(0, 2)->setData(Qt::EditRole, QStringLiteral("=C2+1"));
        table->item(2, 2)->setData(Qt::EditRole, QStringLiteral("10"));
        SheetRecalculation::dependentsOf(table.get(), QRect(2, 2, 1, 1));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("11"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("12"));
        // A formula that reads only its own cell counts its evaluations: an edit elsewhere leaves
        // it alone, a whole pass evaluates it once.
        table->item(99, 25)->setData(Qt::EditRole, QStringLiteral("=Z100+1"));
        QCOMPARE(table->item(99, 25)->text(), QStringLiteral("=Z100+1"));
        table->item(99, 24)->setData(Qt::EditRole, QStringLiteral("1"));
        table->item(99, 25)->setData(Qt::EditRole, QStringLiteral("=Y100+0"));
        table->item(99, 25)->setData(Qt::EditRole, QStringLiteral("=Z100+1"));
        QCOMPARE(table->item(99, 25)->text(), QStringLiteral("2"));
        SheetRecalculation::dependentsOf(table.get(), QRect(1, 0, 1, 1));
        QCOMPARE(table->item(99, 25)->text(), QStringLiteral("2"));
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
        QCOMPARE(third->result, QVariant(1.0 / 3.0));
        auto* whole = static_cast<Cell*>(table->item(1, 1));
        whole->setData(Qt::EditRole, QStringLiteral("=B1*3"));
        QCOMPARE(whole->result, QVariant(1.0));
        auto* word = static_cast<Cell*>(table->item(2, 1));
        word->setData(Qt::EditRole, QStringLiteral("=IF(A1>1, 'big', 'small')"));
        QCOMPARE(word->result, QVariant(QStringLiteral("big")));
        auto* failed = static_cast<Cell*>(table->item(3, 1));
        failed->setData(Qt::EditRole, QStringLiteral("=A1/0"));
        QVERIFY(!failed->result.isValid());
        failed->setData(Qt::EditRole, QStringLiteral("=IF(A1>1, =SUM(A3:A4), 0)"));
        QCOMPARE(failed->text(), QStringLiteral("=SUM(A3:A4)"));
        QVERIFY(!failed->result.isValid()); // the branch shows its own text: no value to cache
        failed->setData(Qt::EditRole, QStringLiteral("plain"));
        QVERIFY(!failed->result.isValid());
        QVERIFY(failed->reads.isEmpty());
    }

    // Formulas a file or a user may hold: each is evaluated, or shows its own text, at once.
    void hostileFormulasEndQuickly_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("shown");
        QTest::newRow("range to the last row an int holds") << "=SUM(A1:A2147483647)" << "5";
        QTest::newRow("corner beyond an int is row 0") << "=SUM(A1:A99999999999)" << "2";
        QTest::newRow("row at the int minimum") << "=SUM(A-2147483648:A2)" << "5";
        QTest::newRow("reference at the int minimum") << "=A-2147483648+1" << "=A-2147483648+1";
        QTest::newRow("columns past Z") << "=MAX(A1:~2)" << "3";
        QString nested = QStringLiteral("1");
        for (int i = 0; i < 64; ++i)
            nested = QStringLiteral("IF(A1>1, %1, 0)").arg(nested);
        QTest::newRow("64 levels") << "=" + nested << "1";
        QString deep = QStringLiteral("1");
        for (int i = 0; i < 5000; ++i)
            deep = QStringLiteral("IF(A1>1,%1,0)").arg(deep);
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
        QTest::newRow("== at 6 digits") << "B5==2" << 2.0000001 << true;
        QTest::newRow("reference on the right") << "0>B5" << -1.0 << true;
        QTest::newRow("second reference is 0") << "B5<C5" << -1.0 << true;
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
        beyond.condition = QStringLiteral("AA3<0");
        ConditionalFormat replace;
        replace.condition = QStringLiteral("B6<=0");
        replace.replaceContent = true;
        replace.replaceText = QStringLiteral("Fail");
        table->item(4, 1)->setData(Qt::EditRole, QStringLiteral("-3"));
        table->item(5, 1)->setData(Qt::EditRole, QStringLiteral("0"));
        ConditionalFormat::applyAll(table.get(), {red, beyond, replace});
        QCOMPARE(table->item(4, 1)->foreground().color(), QColor(Qt::red));
        QCOMPARE(table->item(4, 1)->background().color(), QColor(Qt::white));
        QCOMPARE(table->item(4, 1)->font().weight(), QFont::Bold);
        QCOMPARE(table->item(5, 1)->text(), QStringLiteral("Fail"));
        // Nothing is undone when the condition stops holding.
        table->item(4, 1)->setData(Qt::EditRole, QStringLiteral("2"));
        ConditionalFormat::applyAll(table.get(), {red});
        QCOMPARE(table->item(4, 1)->foreground().color(), QColor(Qt::red));
    }
};

QTEST_MAIN(SheetFormulas)
#include "tst_SheetFormulas.moc"
