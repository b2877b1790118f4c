/*
 * Checks CountCode on two levels. Its static functions countLines, acceptsFile and shareText get
 * table-driven inputs whose expected results spell out the counting rules. The widget itself then
 * counts a copied fixture tree, a list of chosen files and a folder without matches. Results are
 * read back from its table and its named fields through findChild, so the object names used here
 * must match those the widget sets.
 */
#include "toolkit/widgets/CountCode.h"

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace {
QString fixtureDir()
{
    return TestPaths::sourceDir() + "/tests/toolkit/widgets/fixtures/countcode";
}

// Targets must not exist yet, because QFile::copy does not overwrite and returns false instead.
// The return type has to stay void, since a failing QVERIFY leaves with a plain return.
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir src(from);
    // Without NoDotAndDotDot the recursion would enter "." again and again and never end.
    for (const QFileInfo& info : src.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + "/" + info.fileName();
        if (info.isDir())
            copyTree(info.absoluteFilePath(), target);
        else
            QVERIFY(QFile::copy(info.absoluteFilePath(), target));
    }
}

QString text(const CountCode& w, const char* name)
{
    if (auto* edit = w.findChild<QLineEdit*>(name))
        return edit->text();
    return w.findChild<QLabel*>(name)->text();
}

using Row = QStringList;
}

// Qt Test runs a _data function first and then calls its partner once per row. QFETCH looks values
// up by column name and type, so both sides must change together.
class TestCountCode : public QObject
{
    Q_OBJECT

private slots:
    void countLines_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("comment");
        QTest::addColumn<int>("blank");

        QTest::newRow("spaces then // is comment") << "    // word\n" << 0 << 1 << 0;
        QTest::newRow("tab then // is code") << "\t// word\n" << 1 << 0 << 0;
        QTest::newRow("spaces only is blank") << "    \n" << 0 << 0 << 1;
        QTest::newRow("empty line is blank") << "\n" << 0 << 0 << 1;
        QTest::newRow("one-line block closes at once") << "/* c */\nint a;\n" << 1 << 1 << 0;
        QTest::newRow("block not at line start is not seen") << "int a; /*\n * text\n */\n" << 3 << 0 << 0;
        QTest::newRow("/** block") << "/**\n * text\n */\n" << 0 << 3 << 0;
        QTest::newRow("*/ at start does not end block") << "/*\n*/ code();\nstill\n*/\nint b;\n" << 1 << 4 << 0;
        QTest::newRow("no newline at end") << "int a;\nint b;" << 2 << 0 << 0;
        QTest::newRow("CRLF lines") << "int a;\r\n\r\n// c\r\n" << 1 << 1 << 1;
    }

    void countLines()
    {
        QFETCH(QString, content);
        QFETCH(int, code);
        QFETCH(int, comment);
        QFETCH(int, blank);
        const QString dir = TestPaths::freshDir("countlines");
        const QString path = dir + "/sample.cpp";
        QFile f(path);
        // Opened without QIODevice::Text, so line ends reach the disk exactly as written and the
        // CRLF row keeps its meaning on every platform.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content.toUtf8());
        f.close();
        const CountCode::LineCounts c = CountCode::countLines(path);
        QCOMPARE(c.code, code);
        QCOMPARE(c.comment, comment);
        QCOMPARE(c.blank, blank);
    }

    void unreadableFileCountsZero()
    {
        const CountCode::LineCounts c = CountCode::countLines("does/not/exist.cpp");
        QCOMPARE(c.code + c.comment + c.blank, 0);
    }

    void acceptsFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("accepted");
        const QString def = "*.h *.cpp *.c";
        QTest::newRow("cpp") << "main.cpp" << def << true;
        QTest::newRow("h") << "a.h" << def << true;
        QTest::newRow("last dot decides") << "a.tar.c" << def << true;
        // The prefix wins over a matching suffix. It is compared with case, which is why Moc_a.cpp
        // passes further down.
        QTest::newRow("moc_ skipped") << "moc_a.cpp" << def << false;
        QTest::newRow("ui_ skipped") << "ui_a.h" << def << false;
        QTest::newRow("qrc_ skipped") << "qrc_a.cpp" << def << false;
        QTest::newRow("capital Moc_ counted") << "Moc_a.cpp" << def << true;
        QTest::newRow("capital suffix skipped") << "A.CPP" << def << false;
        QTest::newRow("no suffix skipped") << "Makefile" << def << false;
        QTest::newRow("other suffix") << "a.txt" << def << false;
        QTest::newRow("filter trimmed") << "a.c" << "  *.c  " << true;
        // Splitting at each blank gives "*.c", "" and "*.h"; the empty entry must not keep the
        // last one from matching a.h.
        QTest::newRow("double blank leaves empty entry") << "a.h" << "*.c  *.h" << true;
    }

    void acceptsFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(bool, accepted);
        QCOMPARE(CountCode::acceptsFile(name, filter), accepted);
    }

    void shareText_data()
    {
        QTest::addColumn<uint>("part");
        QTest::addColumn<uint>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("37.5") << 3u << 8u << "37.50%";
        // 1 / 24 is 4.1667 percent, rounded to 4.17 and padded with a blank to the five characters
        // that 37.50 fills by itself.
        QTest::newRow("4.1667 padded") << 1u << 24u << " 4.17%";
        QTest::newRow("100") << 5u << 5u << "100.00%";
        QTest::newRow("0") << 0u << 5u << " 0.00%";
    }

    void shareText()
    {
        QFETCH(uint, part);
        QFETCH(uint, total);
        QFETCH(QString, text);
        QCOMPARE(CountCode::shareText(part, total), text);
    }

    void fixtureTree_data()
    {
        QTest::addColumn<bool>("withLoop");
        QTest::newRow("plain tree") << false;
        QTest::newRow("with a link back up the tree") << true;
    }

    // Works on a copy, so the link can be added without touching the source tree. Both rows expect
    // the same table: a link back to a parent folder must add nothing.
    void fixtureTree()
    {
        QFETCH(bool, withLoop);
        const QString root = TestPaths::freshDir("countcode") + "/tree";
        copyTree(fixtureDir(), root);
        // The target ".." is relative to sub, where the link lives, so sub/loop leads back to
        // root. Following it would count alpha.cpp a second time.
        if (withLoop)
            QVERIFY(QFile::link("..", root + "/sub/loop"));

        CountCode w;
        QCOMPARE(text(w, "txtFilter"), QString("*.h *.cpp *.c"));
        w.countDirectory(root);

        auto* table = w.findChild<QTableWidget*>("tableWidget");
        // The copied tree also holds moc_alpha.cpp and README, which
        // chosenFilesAreCountedWithoutFilter reads from the same fixtures. Prefix and filter keep
        // them out here.
        QCOMPARE(table->rowCount(), 4);
        // The root's files come before those of sub. File size is not listed, so from e[2] on a
        // value belongs one table column further right: e[2] is column 3.
        const QList<Row> expected{
            // name, type, total, code, comment, blank
            {"alpha.cpp", "cpp", "15", "8", "5", "2"},
            {"beta.h", "h", "11", "3", "8", "0"},
            {"Moc_upper.cpp", "cpp", "1", "1", "0", "0"},
            {"gamma.c", "c", "6", "4", "0", "2"},
        };
        const QStringList paths{root + "/alpha.cpp", root + "/beta.h", root + "/Moc_upper.cpp",
                                QFileInfo(root + "/sub").absoluteFilePath() + "/gamma.c"};
        qint64 bytes = 0;
        for (int r = 0; r < 4; ++r) {
            const Row& e = expected[r];
            QCOMPARE(table->item(r, 0)->text(), e[0]);
            QCOMPARE(table->item(r, 1)->text(), e[1]);
            QCOMPARE(table->item(r, 2)->text(), QString::number(QFileInfo(paths[r]).size()));
            QCOMPARE(table->item(r, 3)->text(), e[2]);
            QCOMPARE(table->item(r, 4)->text(), e[3]);
            QCOMPARE(table->item(r, 5)->text(), e[4]);
            QCOMPARE(table->item(r, 6)->text(), e[5]);
            QCOMPARE(table->item(r, 7)->text(), paths[r]);
            QCOMPARE(table->item(r, 3)->textAlignment(), int(Qt::AlignCenter));
            bytes += QFileInfo(paths[r]).size();
        }
        QCOMPARE(text(w, "txtCount"), QString("4"));
        QCOMPARE(text(w, "txtSize"), QString::number(bytes));
        // Column sums: 15 + 11 + 1 + 6 = 33 lines, of which 16 are code, 13 comment and 4 blank.
        // The shares follow from these, e.g. 16 / 33 = 48.48%.
        QCOMPARE(text(w, "txtRow"), QString("33"));
        QCOMPARE(text(w, "txtCode"), QString("16"));
        QCOMPARE(text(w, "txtNote"), QString("13"));
        QCOMPARE(text(w, "txtBlank"), QString("4"));
        QCOMPARE(text(w, "labPercentCode"), QString("48.48%"));
        QCOMPARE(text(w, "labPercentNote"), QString("39.39%"));
        QCOMPARE(text(w, "labPercentBlank"), QString("12.12%"));
        QCOMPARE(text(w, "txtPath"), root);
        QVERIFY(w.fileList().isEmpty());
    }

    // countAll takes the paths as given: a moc_ name and a name without a suffix, both refused by
    // acceptsFile, give one code line each. The missing file still gets a row with zero lines, so
    // there are 3 files but 2 lines.
    void chosenFilesAreCountedWithoutFilter()
    {
        CountCode w;
        w.countAll({fixtureDir() + "/moc_alpha.cpp", fixtureDir() + "/README", fixtureDir() + "/missing.cpp"});
        auto* table = w.findChild<QTableWidget*>("tableWidget");
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 4)->text(), QString("1"));
        QCOMPARE(table->item(1, 4)->text(), QString("1"));
        QCOMPARE(table->item(2, 0)->text(), QString("missing.cpp"));
        QCOMPARE(table->item(2, 3)->text(), QString("0"));
        QCOMPARE(text(w, "txtCount"), QString("3"));
        QCOMPARE(text(w, "txtRow"), QString("2"));
        QCOMPARE(text(w, "labPercentCode"), QString("100.00%"));
        QCOMPARE(text(w, "labPercentBlank"), QString(" 0.00%"));
    }

    void directoryWithoutMatchesAndClear()
    {
        const QString root = TestPaths::freshDir("countcode-empty");
        QFile f(root + "/notes.txt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x\n");
        f.close();
        CountCode w;
        // Fills the totals first, so the zeros below prove that a new count replaces old results
        // even when it finds nothing.
        w.countAll({fixtureDir() + "/alpha.cpp"});
        QCOMPARE(text(w, "txtRow"), QString("15"));
        w.countDirectory(root);
        auto* table = w.findChild<QTableWidget*>("tableWidget");
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(text(w, "txtCount"), QString("0"));
        QCOMPARE(text(w, "txtRow"), QString("0"));
        // With a total of zero there is no share to work out, and the label reads "0%" instead of
        // the padded " 0.00%".
        QCOMPARE(text(w, "labPercentCode"), QString("0%"));
    }

    void windowFace()
    {
        CountCode w;
        QCOMPARE(w.size(), QSize(800, 600));
        auto* table = w.findChild<QTableWidget*>("tableWidget");
        QCOMPARE(table->columnCount(), 8);
        QCOMPARE(table->horizontalHeaderItem(5)->text(), QString("Comment lines"));
        QCOMPARE(table->columnWidth(0), 130);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(w.findChild<QLineEdit*>("txtFilter")->placeholderText(),
                 QString("Separate by spaces, e.g. *.h *.cpp *.c"));
        QCOMPARE(w.findChild<QLineEdit*>("txtCode")->styleSheet(), QString("color:#22A3A9;"));
        QVERIFY(w.findChild<QLineEdit*>("txtCode")->font().bold());
        QVERIFY(w.windowTitle().isEmpty() || w.windowTitle() == QCoreApplication::applicationName());
    }
};

QTEST_MAIN(TestCountCode)
#include "tst_CountCode.moc"
