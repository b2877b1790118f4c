// The readability check against widgets whose room is known: a label or a row header at the size
// its own class asks for is whole, and one narrower than its text is found cut, under a style sheet
// that gives labels a frame and header sections a box, as the program's sheet does; a column's
// title is found whole within a pixel of the width from which Qt draws it whole, with the header's
// sort arrows styled (as the program's sheet does) or not.
#include "tests/support/readable/ReadableWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString kSheet = QStringLiteral("QLabel { padding: 2px; border: 0px solid; }"
                                      "QHeaderView { border: 1px solid gray; }"
                                      "QHeaderView::section { padding: 0 4px; border-top: 1px solid; }");

// Whether the header draws its first section's label as it does in a section of 600 px, over the
// label's extent there.
class TitleDrawing
{
public:
    explicit TitleDrawing(QTableWidget* table) : m_table(table)
    {
        m_table->setColumnWidth(0, 600);
        m_wide = header()->grab().toImage();
        // The section's own drawing, row by row, far from the label.
        for (int x = 0; x < 570; ++x)
            for (int y = 0; y < m_wide.height(); ++y)
                if (m_wide.pixel(x, y) != m_wide.pixel(580, y))
                    m_right = qMax(m_right, x);
    }

    bool wholeAt(int width)
    {
        m_table->setColumnWidth(0, width);
        if (width <= m_right + 1)
            return false;
        const QImage drawn = header()->grab().toImage();
        for (int x = 0; x <= m_right; ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (drawn.pixel(x, y) != m_wide.pixel(x, y))
                    return false;
        return true;
    }

private:
    QHeaderView* header() const { return m_table->horizontalHeader(); }

    QTableWidget* m_table;
    QImage m_wide;
    int m_right = 0;
};

}

class TestReadableWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qApp->setStyleSheet(kSheet);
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

    void columnTitleAsQtDrawsIt_data()
    {
        QTest::addColumn<QString>("arrows");
        QTest::newRow("sort arrows styled") << QStringLiteral(
            "QHeaderView::down-arrow, QHeaderView::up-arrow { width: 12px; height: 12px; padding: 0 2px; }");
        QTest::newRow("sort arrows not styled") << QString();
    }

    void columnTitleAsQtDrawsIt()
    {
        QFETCH(QString, arrows);
        qApp->setStyleSheet(kSheet + arrows);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* table = new QTableWidget(2, 2, &window);
        table->setHorizontalHeaderLabels({QStringLiteral("Check the data source parameters"), QStringLiteral("B")});
        // As the program's sheet aligns the titles: the label keeps its place as the column narrows.
        table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(table);
        window.resize(800, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TitleDrawing drawing(table);
        int whole = 0;
        for (int width = 40; width < 600 && !whole; ++width)
            whole = drawing.wholeAt(width) ? width : 0;
        QVERIFY(whole > 0);
        // The least width the check finds the title whole at, near the drawn one.
        const auto cutAt = [&](int width) {
            table->setColumnWidth(0, width);
            for (const ReadableWindow::Finding& f : ReadableWindow::check(&window, QStringLiteral("title")))
                if (f.path.endsWith(QLatin1String("section 0")))
                    return true;
            return false;
        };
        QVERIFY2(cutAt(whole - 2), qPrintable(QString::number(whole)));
        QVERIFY2(!cutAt(whole + 1), qPrintable(QString::number(whole)));
        qApp->setStyleSheet(kSheet);
    }
};

QTEST_MAIN(TestReadableWindow)
#include "tst_ReadableWindow.moc"
