#include "app/services/OutputDirectory.h"
#include "tests/support/PlotKeys.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/ridethrough/fixture/DialogAnswerer.h"
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/ButtonEdit.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/shared/DlgExport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

// The chart tools of the LVRT page as a user reaches them, on a 30-second recording with one dip
// to 20 % at 10 s: the zoom window and its read-out tables, "Export out data" over the band,
// "Export out curve" and the chart's context menu that fills the comparison plot.
class TestLvrtPageTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void zoomWindowFillsTheReadoutTables();
    void exportOutDataWritesTheBand();
    void exportOutCurveWritesAPicture();
    void aPictureExportLeavesTheBandOnItsKeys();
    void contextMenuAddsToTheComparison();

private:
    QCustomPlot* chart() const { return m_page->m_drop->plotQh->plot(); }
    // The first RMS voltage curve the chart shows (-1 before it is drawn).
    int levelGraph() const
    {
        for (int g = 12; g < chart()->graphCount(); ++g)
            if (chart()->graph(g)->name().startsWith(QLatin1String("Urms")) && chart()->graph(g)->dataCount() > 0)
                return g;
        return -1;
    }
    // Clicks the tool button of the page's toolbar action whose name or tip is text.
    bool clickTool(const QString& text);
    QAction* tool(const QString& text) const;

    std::unique_ptr<LVRT> m_page;
    DialogAnswerer m_answers;
    QString m_dir;
    static constexpr qint64 kSamples = 30LL * 12800;
};

void TestLvrtPageTools::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_dir = TestPaths::freshDir(QStringLiteral("page-tools"));
    QVERIFY(QDir::setCurrent(m_dir));
    OutputDirectory::instance().setPath(m_dir);
    m_page = LvrtPageFixture::makePage(QSize(1600, 1000));
    SyntheticRecording::Dip dip;
    dip.start = 10LL * 12800;
    dip.end = dip.start + 6400;
    dip.residual = 0.2;
    QVERIFY(LvrtPageFixture::recordAndDraw(m_page.get(), m_dir + "/LVRT.h5", kSamples, {dip}, false));
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // The curves drawn from the recording, as the Stop of a run draws them.
    m_page->refreshPlotFromPyramid();
    QVERIFY(levelGraph() >= 0);
}

void TestLvrtPageTools::cleanupTestCase()
{
    m_page.reset();
}

QAction* TestLvrtPageTools::tool(const QString& text) const
{
    for (QAction* action : m_page->findChildren<QAction*>())
        if (action->objectName() == text || action->toolTip() == text)
            return action;
    return nullptr;
}

bool TestLvrtPageTools::clickTool(const QString& text)
{
    QAction* action = tool(text);
    if (!action || !action->isVisible() || !action->isEnabled())
        return false;
    for (QToolBar* bar : m_page->findChildren<QToolBar*>()) {
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

void TestLvrtPageTools::zoomWindowFillsTheReadoutTables()
{
    QVERIFY(tool(QStringLiteral("Export out curve"))->isVisible());
    QVERIFY(!tool(QStringLiteral("Export out data"))->isVisible());
    QVERIFY(clickTool(QStringLiteral("Zoom window")));
    // The band is over the middle fifth of the plot, and the tools follow it.
    QVERIFY(tool(QStringLiteral("Export out data"))->isVisible());
    QVERIFY(!tool(QStringLiteral("Export out curve"))->isVisible());
    QTableWidget* waves = m_page->m_drop->tablegrid;
    QTableWidget* levels = m_page->m_drop->ABdata;
    QTRY_VERIFY(waves->item(0, 1) && !waves->item(0, 1)->text().isEmpty());
    const double from = waves->item(0, 1)->text().toDouble();
    const double to = waves->item(0, 2)->text().toDouble();
    QVERIFY2(from > 0 && to > from && to < 30000.0, qPrintable(QStringLiteral("%1 %2").arg(from).arg(to)));
    QCOMPARE(waves->item(0, 3)->text(), QString::number(to - from, 'f', 3));
    QCOMPARE(levels->item(0, 1)->text(), waves->item(0, 1)->text());
    // Each curve's row: its name, its value at the band's start and end, and their difference.
    for (int g = 0; g < chart()->graphCount(); ++g) {
        QTableWidget* table = g < 12 ? waves : levels;
        const int row = g < 12 ? g + 1 : g - 11;
        if (row >= table->rowCount())
            continue;
        QVERIFY(table->item(row, 0));
        QCOMPARE(table->item(row, 0)->text(), chart()->graph(g)->name());
    }
    // The RMS voltage reads the rated voltage at both ends of the band, outside the dip.
    const int level = levelGraph() - 11;
    const double start = levels->item(level, 1)->text().toDouble();
    const double end = levels->item(level, 2)->text().toDouble();
    QVERIFY2(std::fabs(start - 230.0) < 1.0 && std::fabs(end - 230.0) < 1.0,
             qPrintable(QStringLiteral("%1 %2").arg(start).arg(end)));
    QCOMPARE(levels->item(level, 3)->text(), QString::number(end - start, 'f', 3));
}

void TestLvrtPageTools::exportOutDataWritesTheBand()
{
    QVERIFY(tool(QStringLiteral("Export out data"))->isVisible());
    const double from = m_page->m_drop->tablegrid->item(0, 1)->text().toDouble();
    const double to = m_page->m_drop->tablegrid->item(0, 2)->text().toDouble();
    const QString path = m_dir + QStringLiteral("/band.csv");
    m_answers.clear();
    m_answers.run([this] { QVERIFY(clickTool(QStringLiteral("Export out data"))); }, QString(), [path](QDialog* dialog) {
        auto* options = qobject_cast<DlgExport*>(dialog);
        QVERIFY(options);
        options->pathEdit->setText(path);
        options->extraction->setCurrentIndex(7); // every 512th sample
    });
    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Export Csv")});
    QCOMPARE(m_answers.texts.value(0), path + QStringLiteral(" Export succeeded!"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.first().startsWith(QStringLiteral("Time,")));
    QCOMPARE(lines.first().count(','), 36);
    // The band's samples only, every 512th (40 ms apart).
    const double expectedRows = (to - from) / 40.0;
    QVERIFY2(std::fabs((lines.size() - 1) - expectedRows) <= 2.0,
             qPrintable(QStringLiteral("%1 rows for %2 .. %3 ms").arg(lines.size() - 1).arg(from).arg(to)));
    const double first = lines[1].section(QLatin1Char(','), 0, 0).toDouble();
    const double last = lines.last().section(QLatin1Char(','), 0, 0).toDouble();
    QVERIFY2(std::fabs(first - from) < 40.0 && last <= to && to - last < 80.0,
             qPrintable(QStringLiteral("%1 .. %2 for %3 .. %4").arg(first).arg(last).arg(from).arg(to)));
    QCOMPARE(lines[2].section(QLatin1Char(','), 0, 0).toDouble() - first, 40.0);
}

void TestLvrtPageTools::exportOutCurveWritesAPicture()
{
    // The zoom window off again: the curve export is back on the toolbar.
    QVERIFY(clickTool(QStringLiteral("Zoom window")));
    QVERIFY(tool(QStringLiteral("Export out curve"))->isVisible());
    m_answers.clear();
    m_answers.run([this] { QVERIFY(clickTool(QStringLiteral("Export out curve"))); }, QString());
    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Export out curve")});
    const QString text = m_answers.texts.value(0);
    QVERIFY2(text.endsWith(QStringLiteral(".png Export succeeded!")), qPrintable(text));
    const QString path = text.left(text.size() - int(QStringLiteral(" Export succeeded!").size()));
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(m_dir).absoluteFilePath());
    QImage picture;
    QVERIFY(picture.load(path, "PNG"));
    QCOMPARE(picture.size(), QSize(1920, 1080));
    // Not blank: the curves are drawn.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    QVERIFY2(colours.size() > 3, qPrintable(QString::number(colours.size())));
}

void TestLvrtPageTools::aPictureExportLeavesTheBandOnItsKeys()
{
    const PlotKeys::Layout onScreen = PlotKeys::layoutOf(chart());
    m_answers.clear();
    m_answers.run([this] { QVERIFY(clickTool(QStringLiteral("Export out curve"))); }, QString());
    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Export out curve")});
    const QString moved = PlotKeys::layoutChange(onScreen, chart());
    QVERIFY2(moved.isEmpty(), qPrintable(moved));

    QVERIFY(clickTool(QStringLiteral("Zoom window")));
    QCPHighSelectRange* band = m_page->m_drop->plotQh->selectRange();
    const QString off = PlotKeys::bandOffItsKeys(band);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    // The read-out's A and B in ms, of samples 0.078125 ms apart.
    QTableWidget* readout = m_page->m_drop->tablegrid;
    QVERIFY(PlotKeys::readsKey(readout->item(0, 1)->text().toDouble() / 0.078125, chart()->graph(0), band->leftKey));
    QVERIFY(PlotKeys::readsKey(readout->item(0, 2)->text().toDouble() / 0.078125, chart()->graph(0), band->rightKey));
    QVERIFY(clickTool(QStringLiteral("Zoom window")));
}

void TestLvrtPageTools::contextMenuAddsToTheComparison()
{
    QCPCompareZoomPlot* comparison = m_page->m_drop->plotM;
    const int before = comparison->graphCount();
    // Nothing selected: the menu offers no entry to add.
    QCustomPlot* plot = chart();
    auto openMenu = [plot]() -> QMenu* {
        const QPoint at = plot->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, plot->mapToGlobal(at));
        QApplication::sendEvent(plot, &event);
        QMenu* shown = nullptr;
        QTest::qWaitFor([&shown] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
                    shown = menu;
            return shown != nullptr;
        }, 5000);
        return shown;
    };
    plot->deselectAll();
    if (QMenu* empty = openMenu()) {
        QVERIFY(empty->actions().isEmpty());
        empty->close();
    }
    // A level curve selected as a click on it selects it, then the menu.
    const int first = levelGraph();
    plot->graph(first)->setSelection(QCPDataSelection(QCPDataRange(0, 1)));
    QMenu* menu = openMenu();
    QVERIFY(menu);
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text();
    QCOMPARE(entries, (QStringList{"Add to Comparison Area", "Add to Comparison Area (Right Axis)"}));
    menu->actions().first()->trigger();
    menu->close();
    QTRY_COMPARE(comparison->graphCount(), before + 1);
    QCOMPARE(comparison->graph(comparison->graphCount() - 1)->name(), plot->graph(first)->name());
    QVERIFY(comparison->graph(comparison->graphCount() - 1)->dataCount() > 0);
    // The right-axis entry puts the next curve on a value axis at the right.
    plot->deselectAll();
    plot->graph(first + 1)->setSelection(QCPDataSelection(QCPDataRange(0, 1)));
    menu = openMenu();
    QVERIFY(menu);
    menu->actions().at(1)->trigger();
    menu->close();
    QTRY_COMPARE(comparison->graphCount(), before + 2);
    QCPGraph* right = comparison->graph(comparison->graphCount() - 1);
    QCOMPARE(right->name(), plot->graph(first + 1)->name());
    QCOMPARE(right->valueAxis()->axisType(), QCPAxis::atRight);
}

QTEST_MAIN(TestLvrtPageTools)
#include "tst_LvrtPageTools.moc"
