#include "app/CommandRegistry.h"
#include "app/MainWindow.h"
#include "app/services/AppSettings.h"
#include "app/services/EquipmentPageRegistry.h"
#include "instrument/EquipmentPageRegistration.h"
#include "instrument/UiEquipWave.h"
#include "instrument/UiEquipment.h"
#include "libs/docking/DockWidget.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/FakeAnalyserThread.h"
#include "tests/support/TestPaths.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/consolidation/UiViewDrop.h"
#include "views/consolidation/UiViewWave.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QtTest>

#include <cmath>
#include <memory>

// The consolidation view opened by the main window's command over two instrument pages that
// acquire from fake analysers with values of their own: parameters dropped on its chart show the
// pages' live curves, and its PNG and CSV exports read back with what the pages received.
class TstConsolidationView : public QObject
{
    Q_OBJECT
private slots:
    void drawsBothDevicesLiveCurvesAndExportsThem();
};

namespace {

QTreeWidgetItem* sourceItem(UiViewWave* view, const QString& whatsThis)
{
    for (QTreeWidgetItemIterator it(view->treeWidget); *it; ++it)
        if ((*it)->type() == 2 && (*it)->whatsThis(0) == whatsThis)
            return *it;
    return nullptr;
}

// A drop of the item's drag on the chart, straight to the panel (the application routes drop
// events only to the target of a running drag).
bool dropOnChart(UiViewWave* view, QTreeWidgetItem* item)
{
    std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(item));
    const QPoint at = view->canvas->rect().center();
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(view->canvas)->event(&drop);
    return drop.isAccepted();
}

QAction* action(UiViewWave* view, const QString& textOrTip)
{
    for (QAction* a : view->findChildren<QAction*>())
        if (a->text() == textOrTip || a->toolTip() == textOrTip)
            return a;
    return nullptr;
}

int pixelsOf(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)).rgb() == colour.rgb() ? 1 : 0;
    return n;
}

QString newFile(const QString& dir, const QString& pattern, const QStringList& before)
{
    for (const QString& name : QDir(dir).entryList({pattern}, QDir::Files))
        if (!before.contains(name))
            return QDir(dir).filePath(name);
    return QString();
}

}

void TstConsolidationView::drawsBothDevicesLiveCurvesAndExportsThem()
{
    QVERIFY(registerInstrumentPage());
    ShellFixture::enterRuntimeFolder(QStringLiteral("consolidation"));
    const QString out = TestPaths::freshDir(QStringLiteral("out"));
    AppSettings::instance().setValue(QStringLiteral("paths/output"), out);
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    FakeAnalyserThread first;
    FakeAnalyserThread second;
    for (FakeAnalyserThread* fake : {&first, &second})
        fake->run([](FakeAnalyser& a) {
            a.setScpiModel(QStringLiteral("T521H"));
            a.setNumericValues(QStringLiteral("U,1"), {230.5, 231.5, 232.5});
            a.setNumericValues(QStringLiteral("I,1"), {5.25, 6.5});
        });
    std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
    window->addEquipment(1, QStringLiteral("Mv"), QStringLiteral("127.0.0.1"), QString::number(first.port()));
    window->addEquipment(1, QStringLiteral("Mv"), QStringLiteral("127.0.0.1"), QString::number(second.port()));
    for (const QString& id : window->doc.equipments.orderedKeys()) {
        auto* page = qobject_cast<UiEquipment*>(EquipmentPageRegistry::pageType().equipmentPage(window->equipmentPageWidget(id)));
        QVERIFY(page && window->connectEquipment(id));
        QTRY_VERIFY(!page->m_rbMath.isEmpty()); // the settings are read back
        page->m_wave->actStart->trigger();
        QVERIFY(page->m_polling);
    }

    CommandRegistry::instance().execute(QStringLiteral("equ_apply_view"), false);
    UiViewWave* view = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<UiViewWave*>(w))
            view = v;
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->pages.size(), 2);
    QTreeWidgetItem* voltage = sourceItem(view, QStringLiteral("0 0"));
    QTreeWidgetItem* current = sourceItem(view, QStringLiteral("1 1"));
    QVERIFY(voltage && current);
    QCOMPARE(voltage->text(0), QStringLiteral("1-0.U1"));
    QCOMPARE(current->text(0), QStringLiteral("1-1.I1"));

    QVERIFY(dropOnChart(view, voltage));
    QVERIFY(dropOnChart(view, current));
    QCPHighChart* chart = view->canvas->plotQh;
    QCustomPlot* plot = chart->plot();
    QCOMPARE(chart->rowCount(), 2);
    QCOMPARE(plot->graph(0)->name(), QStringLiteral("10.U1-(base)"));
    QCOMPARE(plot->graph(1)->name(), QStringLiteral("11.I1-"));
    // The rows show the pages' own curves: the same samples, arriving as the pages receive them.
    QCustomPlot* firstPlot = view->page(0)->m_wave->chartPlot();
    QCustomPlot* secondPlot = view->page(1)->m_wave->chartPlot();
    QCOMPARE(plot->graph(0)->data(), firstPlot->graph(0)->data());
    QCOMPARE(plot->graph(1)->data(), secondPlot->graph(1)->data());
    QCOMPARE(plot->graph(0)->pen().color(), firstPlot->graph(0)->pen().color());
    const int shown = plot->graph(1)->dataCount();
    QTRY_VERIFY_WITH_TIMEOUT(plot->graph(0)->dataCount() >= 20 && plot->graph(1)->dataCount() >= shown + 20, 30000);
    view->page(0)->m_wave->actStop->trigger();
    view->page(1)->m_wave->actStop->trigger();
    // The view redraws by itself: its time axis comes to span what the pages received.
    // (A stopped page ends its curves with a gap, a sample without value.)
    double lastKey = 0;
    for (auto it = plot->graph(0)->data()->constBegin(); it != plot->graph(0)->data()->constEnd(); ++it)
        if (!std::isnan(it->value))
            lastKey = it->key;
    QTRY_VERIFY_WITH_TIMEOUT(plot->axisRect(0)->axis(QCPAxis::atBottom)->range().upper >= lastKey, 5000);
    QCOMPARE(view->canvas->widget_axis->xAxis->range(), plot->axisRect(0)->axis(QCPAxis::atBottom)->range());

    const QColor voltageColour = plot->graph(0)->pen().color();
    const QColor currentColour = plot->graph(1)->pen().color();
    QVERIFY(voltageColour != currentColour);
    // A row added before its page had samples has its value axis fitted by "Y-adaptive".
    action(view, QStringLiteral("Y-adaptive"))->trigger();
    for (int row = 0; row < 2; ++row) {
        const QCPRange values = plot->axisRect(row)->axis(QCPAxis::atRight)->range();
        QVERIFY(values.contains(row == 0 ? 230.5 : 5.25) && values.contains(row == 0 ? 232.5 : 6.5));
    }
    const QStringList pictures = QDir(out).entryList({QStringLiteral("*.png")});
    plot->replot();
    const QRect rowOnScreen = plot->axisRect(0)->rect();
    action(view, QStringLiteral("Export out curve"))->trigger();
    // The picture is laid out at its own size; the chart keeps its layout.
    QCOMPARE(plot->axisRect(0)->rect(), rowOnScreen);
    const QString png = newFile(out, QStringLiteral("*.png"), pictures);
    QVERIFY(!png.isEmpty());
    QVERIFY(QRegularExpression(QStringLiteral("/\\d{7,8}-\\d{6}\\.png$")).match(png).hasMatch());
    QVERIFY(answerer.seen.contains(QStringLiteral("Export out curve|") + png + QStringLiteral(" Export succeeded!")));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(1920, 1080));
    QVERIFY(pixelsOf(image, voltageColour) > 100);
    QVERIFY(pixelsOf(image, currentColour) > 100);

    // X-zoom in narrows the common time axis by a tenth at each end, on the strip and the rows.
    const QCPRange before = view->canvas->widget_axis->xAxis->range();
    action(view, QStringLiteral("X-zoom in"))->trigger();
    const QCPRange narrowed = view->canvas->widget_axis->xAxis->range();
    QCOMPARE(narrowed.lower, before.lower + 0.1 * before.size());
    QCOMPARE(narrowed.upper, before.upper - 0.1 * before.size());
    QCOMPARE(plot->axisRect(1)->axis(QCPAxis::atBottom)->range(), narrowed);

    // The band over the middle fifth, exported as CSV: each row a sample of the base curve from
    // the last before the band to the first after it, the other curve's value as of that time.
    view->refreshTimer.stop();
    QVERIFY(!view->exportDataAction->isVisible());
    action(view, QStringLiteral("Zoom window"))->trigger();
    QVERIFY(view->zoomShown && view->exportDataAction->isVisible() && !view->exportCurveAction->isVisible());
    const double lo = view->band->leftKey;
    const double hi = view->band->rightKey;
    QVERIFY(lo < hi);
    QCPAxis* rowKeys = plot->axisRect(0)->axis(QCPAxis::atBottom);
    QVERIFY(qAbs(rowKeys->coordToPixel(lo) - view->band->leftPixel) < 1.0);
    QVERIFY(qAbs(rowKeys->coordToPixel(hi) - view->band->rightPixel) < 1.0);
    const QStringList tables = QDir(out).entryList({QStringLiteral("*.csv")});
    view->exportDataAction->trigger();
    const QString csvPath = newFile(out, QStringLiteral("Combined *.csv"), tables);
    QVERIFY(!csvPath.isEmpty());
    QVERIFY(answerer.seen.contains(QStringLiteral("Export Csv|") + csvPath + QStringLiteral(" Export succeeded!")));
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLocal8Bit(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.at(0), QStringLiteral("Time,10.U1-(base),11.I1-"));
    QList<QCPGraphData> expected;
    const auto base = plot->graph(0)->data();
    for (int i = 0; i < base->size(); ++i) {
        const double key = base->at(i)->key;
        const bool lastBefore = key < lo && (i + 1 == base->size() || base->at(i + 1)->key >= lo);
        const bool firstAfter = key > hi && (i == 0 || base->at(i - 1)->key <= hi);
        if (lastBefore || (key >= lo && key <= hi) || firstAfter)
            expected << *base->at(i);
    }
    QVERIFY(expected.size() >= 3);
    QCOMPARE(lines.size(), expected.size() + 1);
    const auto other = plot->graph(1)->data();
    for (int r = 0; r < expected.size(); ++r) {
        const QStringList fields = lines.at(r + 1).split(QLatin1Char(','));
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields.at(0),
                 QDateTime::fromMSecsSinceEpoch(qint64(expected.at(r).key * 1000)).toString(QStringLiteral("hh:mm:ss.zzz")));
        QCOMPARE(fields.at(1).toDouble(), expected.at(r).value);
        QVERIFY(QStringList({"230.5", "231.5", "232.5"}).contains(fields.at(1)));
        double otherValue = other->at(0)->value;
        for (int i = 0; i < other->size() && other->at(i)->key <= expected.at(r).key; ++i)
            otherValue = other->at(i)->value;
        QCOMPARE(fields.at(2), QString::number(otherValue, 'g', 6));
        QVERIFY(QStringList({"5.25", "6.5"}).contains(fields.at(2)));
    }

    // "Clear curve" closes the band and empties the chart.
    action(view, QStringLiteral("Clear curve"))->trigger();
    QCOMPARE(chart->rowCount(), 0);
    QVERIFY(!view->zoomShown || !view->band->visible());
    QVERIFY(view->exportCurveAction->isVisible() && !view->exportDataAction->isVisible());
    QVERIFY(dropOnChart(view, current)); // rows come again after a clear
    QCOMPARE(chart->rowCount(), 1);

    // The view sends nothing itself; closing it ends its redrawing.
    view->refreshTimer.start();
    view->close();
    QVERIFY(!view->refreshTimer.isActive());
    delete view;
    window.reset();
    EquipmentPageRegistry::reset();
}

QTEST_MAIN(TstConsolidationView)
#include "tst_ConsolidationView.moc"
