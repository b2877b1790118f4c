/*
 * Checks an input dialog and a plot that loads its points from an SQLite file. The dialog is
 * driven through its named child widgets, and its result and value are read afterwards.
 * ScrollablePlot looks for "test.db" in the current folder, so each plot test first enters a
 * folder of its own with InFolder, then either writes a small database or lets the plot generate
 * one. Messages expected from the constructor must be announced before the plot is built.
 */
#include "toolkit/widgets/ScrollablePlot.h"
#include "toolkit/widgets/frmInputBox.h"

#include "tests/support/TestPaths.h"

#include <qcustomplot.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {
// Runs the test body inside its own folder, where "test.db" is looked for; the folder (a
// generated database is tens of megabytes) is removed afterwards.
struct InFolder
{
    // Initialised before the constructor body runs, so it still holds the folder from before
    // setCurrent.
    QString previous = QDir::currentPath();
    QString folder;
    explicit InFolder(const QString& name) : folder(TestPaths::freshDir(name)) { QDir::setCurrent(folder); }
    ~InFolder()
    {
        // Leaves the folder first, since some platforms refuse to remove the current directory. A
        // plot declared after InFolder is destroyed before it, so the database is no longer in use
        // by then.
        QDir::setCurrent(previous);
        QDir(folder).removeRecursively();
    }
};

// An earlier run's "test.db": x = 0.0, 0.1, ... 199.9 and y = i.
void writeEarlierDatabase()
{
    {
        // A connection name of its own keeps this apart from the default connection and from the
        // plot's, both of which are checked later.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName("test.db");
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE data_points (id INTEGER PRIMARY KEY, x REAL, y REAL)"));
        // One transaction around all 2000 inserts; otherwise SQLite would commit to disk after
        // every row.
        QVERIFY(db.transaction());
        q.prepare("INSERT INTO data_points (x, y) VALUES (?, ?)");
        for (int i = 0; i < 2000; ++i) {
            q.addBindValue(0.1 * i);
            q.addBindValue(double(i));
            QVERIFY(q.exec());
        }
        QVERIFY(db.commit());
        db.close();
    }
    // Must come after the inner block: the query and the database handle have to be gone, or Qt
    // warns that the connection is still in use.
    QSqlDatabase::removeDatabase("fixture");
}

int pointCount(ScrollablePlot& p)
{
    return p.plot()->graph(0)->dataCount();
}
}

class TestDormant : public QObject
{
    Q_OBJECT

private slots:
    void inputBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");
        QTest::newRow("blanks trimmed") << "  hello world  " << "hello world";
        QTest::newRow("empty") << "" << "";
    }

    void inputBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, value);
        frmInputBox box;
        QCOMPARE(box.windowTitle(), QString::fromUtf8("提示"));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(box.property("CanMove").toBool(), true);
        box.setPrompt("Name:");
        QCOMPARE(box.findChild<QLabel*>("labInfo")->text(), QString("Name:"));
        box.show();
        box.findChild<QLineEdit*>("txtValue")->setText(typed);
        box.findChild<QPushButton*>("btnOk")->click();
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QCOMPARE(box.getValue(), value);
        QVERIFY(!box.isVisible());
    }

    void inputBoxCancelAndClose_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << "btnCancel";
        QTest::newRow("close") << "btnMenu_Close";
    }

    void inputBoxCancelAndClose()
    {
        QFETCH(QString, button);
        frmInputBox box;
        box.show();
        // Text is typed first, so the empty value below shows that leaving without OK hands
        // nothing over.
        box.findChild<QLineEdit*>("txtValue")->setText("x");
        box.findChild<QPushButton*>(button)->click();
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Rejected));
        QVERIFY(box.getValue().isEmpty());
    }

    void plotUsesEarlierDatabase()
    {
        InFolder folder("scrollable-earlier");
        writeEarlierDatabase();
        // The table already exists, so creating it fails and is reported. The test would also fail
        // if this message did not appear.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Error creating table:"));
        ScrollablePlot plot;
        QVERIFY(!QSqlDatabase::contains(QSqlDatabase::defaultConnection));
        QVERIFY(QSqlDatabase::contains(plot.connectionName()));

        // The view (0, 100) was widened by half its width on each side while building.
        QCOMPARE(plot.loadedFrom(), 0.0);
        QCOMPARE(plot.loadedTo(), 100.0);
        QCOMPARE(pointCount(plot), 1501); // x 0.0 .. 150.0; no rows were added
        QVERIFY(plot.statusLabel()->text().startsWith(QString::fromUtf8("加载了 1501 个数据点 (范围: -50.0 - 150.0, 耗时: ")));
        QCOMPARE(plot.plot()->xAxis->range(), QCPRange(0, 100));

        // Scrolling to (10, 110): 160 passes the loaded end, so (-40, 160) is loaded.
        plot.plot()->xAxis->setRange(10, 110);
        QCOMPARE(plot.loadedFrom(), -40.0);
        // The width is 100, so half of it, 50, is added on each side of (10, 110). Rows exist from
        // x = 0.0 only, hence 1601 points up to 160.0.
        QCOMPARE(plot.loadedTo(), 160.0);
        QCOMPARE(pointCount(plot), 1601);

        // A range inside the loaded one with its margin loads nothing.
        plot.plot()->xAxis->setRange(10, 60);
        // The new width is 50, so with 25 on each side (-15, 85) is needed, which (-40, 160)
        // already covers.
        QCOMPARE(plot.loadedFrom(), -40.0);
        QCOMPARE(plot.loadedTo(), 160.0);
        QCOMPARE(pointCount(plot), 1601);

        const QString name = plot.connectionName();
        QMetaObject::invokeMethod(&plot, "onResetView");
        QCOMPARE(plot.plot()->xAxis->range(), QCPRange(0, 100));
        QMetaObject::invokeMethod(&plot, "onZoomIn");
        // Zooming in keeps the centre 50 and shrinks the width to 100 * 0.8 = 80.
        QCOMPARE(plot.plot()->xAxis->range(), QCPRange(10, 90));
        QMetaObject::invokeMethod(&plot, "onResetView");
        QMetaObject::invokeMethod(&plot, "onZoomOut");
        // The width grows to 100 / 0.8 = 125 around 50. Without the reset before it, zooming out
        // from (10, 90) would only lead back to (0, 100).
        QCOMPARE(plot.plot()->xAxis->range(), QCPRange(-12.5, 112.5));
    }

    void connectionRemovedWithPlot()
    {
        InFolder folder("scrollable-remove");
        writeEarlierDatabase();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Error creating table:"));
        QString name;
        {
            ScrollablePlot plot;
            name = plot.connectionName();
            QVERIFY(QSqlDatabase::contains(name));
        }
        QVERIFY(!QSqlDatabase::contains(name));
    }

    void firstStartGeneratesSampleRows()
    {
        InFolder folder("scrollable-fresh");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Data generation took \\d+ ms$"));
        ScrollablePlot plot;
        QCOMPARE(pointCount(plot), 1501);
        {
            // The query lives in a block of its own, so it is gone before the plot gives up the
            // connection.
            QSqlQuery q(QSqlDatabase::database(plot.connectionName()));
            QVERIFY(q.exec("SELECT COUNT(*), MIN(x), MAX(x) FROM data_points"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 1000000);
            QCOMPARE(q.value(1).toDouble(), 0.0);
            QVERIFY(qAbs(q.value(2).toDouble() - 99999.9) < 1e-6);
            QVERIFY(q.exec("SELECT name FROM sqlite_master WHERE type = 'index' AND name = 'idx_x'"));
            QVERIFY(q.next());
            // Ids count from 1, so id 101 is the row with index 100. Its y has a random part,
            // which is why a range is checked, widened by 1e-9 for rounding.
            QVERIFY(q.exec("SELECT y FROM data_points WHERE id = 101"));
            QVERIFY(q.next());
            const double y = q.value(0).toDouble(); // sin(1.0) + [0, 0.99]
            QVERIFY(y >= std::sin(1.0) - 1e-9 && y <= std::sin(1.0) + 0.99 + 1e-9);
        }
    }
};

QTEST_MAIN(TestDormant)
#include "tst_Dormant.moc"
