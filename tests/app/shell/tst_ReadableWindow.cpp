// The readability check against widgets whose room is known: a label or a row header at the size
// its own class asks for is whole, and one narrower than its text is found cut, under a style sheet
// that gives labels a frame and header sections a box, as the program's sheet does.
#include "tests/support/readable/ReadableWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

class TestReadableWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qApp->setStyleSheet(QStringLiteral("QLabel { padding: 2px; border: 0px solid; }"
                                           "QHeaderView { border: 1px solid gray; }"
                                           "QHeaderView::section { padding: 0 4px; border-top: 1px solid; }"));
    }

    void cleanupTestCase()
    {
        qApp->setStyleSheet(QString());
    }

    void labelAtItsSizeHintIsWhole_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("cut");
        for (const auto& [name, align] : {std::pair{"left", Qt::AlignLeft}, std::pair{"centre", Qt::AlignHCenter},
                                         std::pair{"right", Qt::AlignRight}}) {
            QTest::addRow("%s, at its hint", name) << int(align) << false;
            QTest::addRow("%s, 2 px short of its text", name) << int(align) << true;
        }
    }

    void labelAtItsSizeHintIsWhole()
    {
        QFETCH(int, alignment);
        QFETCH(bool, cut);
        QWidget window;
        auto* label = new QLabel(QStringLiteral("Dev0-192.0.2.2"), &window);
        label->setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(label->frameWidth() > 0);
        const QMargins frame = label->contentsMargins();
        const int text = label->fontMetrics().horizontalAdvance(label->text());
        label->setFixedSize(cut ? text + frame.left() + frame.right() - 2 : label->sizeHint().width(),
                            label->sizeHint().height());
        const QList<ReadableWindow::Finding> findings = ReadableWindow::check(&window, QStringLiteral("label"));
        QCOMPARE(findings.size(), cut ? 1 : 0);
    }

    // The row numbers of a table whose row header is as wide as it asks, or half as wide.
    void rowNumbersInTheirHeadersWidth_data()
    {
        QTest::addColumn<bool>("half");
        QTest::newRow("at its hint") << false;
        QTest::newRow("half its hint") << true;
    }

    void rowNumbersInTheirHeadersWidth()
    {
        QFETCH(bool, half);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* table = new QTableWidget(12, 2, &window);
        layout->addWidget(table);
        window.resize(400, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QHeaderView* rows = table->verticalHeader();
        rows->setFixedWidth(half ? rows->sizeHint().width() / 2 : rows->sizeHint().width());
        const QList<ReadableWindow::Finding> findings = ReadableWindow::check(&window, QStringLiteral("rows"));
        QStringList vertical;
        for (const ReadableWindow::Finding& f : findings)
            vertical << f.text;
        if (half)
            QVERIFY2(vertical.contains(QStringLiteral("12")), qPrintable(vertical.join(QLatin1Char(' '))));
        else
            QCOMPARE(vertical, QStringList());
    }
};

QTEST_MAIN(TestReadableWindow)
#include "tst_ReadableWindow.moc"
