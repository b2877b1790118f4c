#include "tests/support/SyntheticRecording.h"
#include "tests/ui/test/shared/BoxAnswerer.h"

#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/vodevu/VodEvu.h"
#include "ui/test/vodevu/VodEvudrop.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <memory>

// The chart of the fault recorder as the user works it with the mouse and the tool bar, on an
// imported recording: the comparison area filled from the chart's menu and cleared, the tracker and
// the time marks on the strip, the X and Y zoom and "Y-adaptive", the curve colour chosen from the
// curve tree and its check boxes, and curves dragged from the curve tree onto the chart.
class TestVodEvuChartFlows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void comparisonAreaFromTheChartMenu();
    void trackerAndTimeMarksOnTheStrip();
    void viewCommands_data();
    void viewCommands();
    void colourAndCheckBoxOfACurve();
    void curveDraggedFromTheTree();

private:
    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<VodEvu> m_page;
};

namespace {

constexpr qint64 RecordedSamples = 10LL * 12800;

std::unique_ptr<VodEvu> makePage()
{
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("1");
    auto page = std::make_unique<VodEvu>(QStringLiteral("t"), ip, port);
    page->resize(1600, 900);
    page->show();
    return page;
}

// The pointer moved over a widget without a button, as the window system reports it.
void hover(QWidget* widget, const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The popup menu now open, once it shows.
QMenu* openMenu()
{
    QMenu* menu = nullptr;
    QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    }, 3000);
    return menu;
}

QStringList entries(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    return texts;
}

bool clickEntry(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return true;
        }
    return false;
}

// A right click on the chart plot: its menu.
QMenu* chartMenu(VodEvu& page, const QPoint& at)
{
    QCustomPlot* chart = page.plotPanel->plotQh->plot();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &event);
    return openMenu();
}

QAction* toolBarAction(VodEvu& page, const QString& tip)
{
    for (QAction* a : page.findChildren<QAction*>())
        if (a->toolTip() == tip)
            return a;
    return nullptr;
}

QTreeWidgetItem* curveItem(VodEvu& page, const QString& name)
{
    for (QTreeWidgetItem* item : page.curveItems())
        if (item->text(0) == name)
            return item;
    return nullptr;
}

QCPGraph* graphNamed(QCustomPlot* plot, const QString& name)
{
    for (int g = 0; g < plot->graphCount(); ++g)
        if (plot->graph(g)->name() == name)
            return plot->graph(g);
    return nullptr;
}

} // namespace

void TestVodEvuChartFlows::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_boxes = std::make_unique<BoxAnswerer>();
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("flows.h5"));
    QFile::remove(path);
    SyntheticRecording recording;
    QVERIFY(recording.writeFile(path, RecordedSamples));
    m_page = makePage();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->importFile(path);
    QTRY_VERIFY_WITH_TIMEOUT(m_page->hasData, 20000);
}

void TestVodEvuChartFlows::cleanupTestCase()
{
    m_page.reset();
    m_boxes.reset();
}

// A selected curve goes into the comparison area through the chart's menu (and onto a right axis
// through its twin entry), read from the recording over its whole length; the Zoom tab shows it.
// Without a selection the menu offers nothing; "Clear" empties the area.
void TestVodEvuChartFlows::comparisonAreaFromTheChartMenu()
{
    VodEvu& page = *m_page;
    VodEvudrop* panel = page.plotPanel;
    QCustomPlot* chart = panel->plotQh->plot();
    QCPCompareZoomPlot* zoom = panel->plotM;
    panel->clearComparison();
    QCOMPARE(zoom->graphCount(), 0);
    panel->tabpg->setCurrentIndex(0);
    const QPoint at = chart->axisRect(0)->rect().center();

    QMenu* menu = chartMenu(page, at);
    QVERIFY(menu);
    QVERIFY2(entries(menu).isEmpty(), qPrintable(entries(menu).join('|')));
    menu->close();

    // A click on the U1 curve, drawn two cycles wide, selects it.
    panel->widget_axis->xAxis->setRange(12800.0, 12800.0 + 512.0);
    page.refreshPlotFromPyramid();
    chart->replot(QCustomPlot::rpImmediateRefresh);
    QCPGraph* u1 = chart->graph(0);
    // (at a crest of U1, where no other phase and no empty channel lies)
    bool found = false;
    const double peak = u1->getValueRange(found).upper;
    QVERIFY(found && peak > 100.0);
    auto crest = u1->data()->findBegin(12800.0 + 64.0);
    while (crest != u1->data()->constEnd() && crest->value < 0.95 * peak)
        ++crest;
    QVERIFY(crest != u1->data()->constEnd());
    const QCPGraphData& point = *crest;
    const QPoint onCurve(qRound(u1->keyAxis()->coordToPixel(point.key)), qRound(u1->valueAxis()->coordToPixel(point.value)));
    QTest::mouseClick(chart, Qt::LeftButton, {}, onCurve);
    QCOMPARE(chart->selectedGraphs().size(), 1);
    QCPGraph* selected = chart->selectedGraphs().first();
    QCOMPARE(selected->name(), QStringLiteral("U1"));
    menu = chartMenu(page, onCurve);
    QVERIFY(menu);
    QCOMPARE(entries(menu), QStringList({"Add to Comparison Area", "Add to Comparison Area (Right Axis)"}));
    QVERIFY(clickEntry(menu, QStringLiteral("Add to Comparison Area")));
    QTRY_COMPARE(zoom->graphCount(), 1);
    QCOMPARE(panel->tabpg->currentIndex(), 1);
    QCOMPARE(zoom->graph(0)->name(), selected->name());
    QVERIFY(zoom->graph(0)->dataCount() > 100);
    const QCPRange keys = zoom->graph(0)->getKeyRange(found);
    QVERIFY(found);
    QVERIFY2(keys.lower < 0.01 * RecordedSamples && keys.upper > 0.99 * RecordedSamples,
             qPrintable(QStringLiteral("%1..%2").arg(keys.lower).arg(keys.upper)));
    // The mains voltage, not a flat or empty curve.
    const QCPRange values = zoom->graph(0)->getValueRange(found);
    QVERIFY2(found && values.upper > 100.0 && values.lower < -100.0,
             qPrintable(QStringLiteral("%1: %2..%3").arg(selected->name()).arg(values.lower).arg(values.upper)));

    // A second curve onto a right axis.
    chart->graph(1)->setSelection(QCPDataSelection(QCPDataRange(0, chart->graph(1)->dataCount())));
    menu = chartMenu(page, at);
    QVERIFY(menu);
    QVERIFY(clickEntry(menu, QStringLiteral("Add to Comparison Area (Right Axis)")));
    QTRY_COMPARE(zoom->graphCount(), 2);
    QCOMPARE(zoom->graph(1)->name(), chart->graph(1)->name());
    QCOMPARE(zoom->graph(1)->valueAxis()->axisType(), QCPAxis::atRight);

    panel->delALL->click();
    QCOMPARE(zoom->graphCount(), 0);
    chart->deselectAll();
}

// "Cursor" shows the time read-out that follows the pointer over the strip and the chart; a double
// click fixes a mark with its text; a right click on a mark offers "Clear this mark" and "Clear all
// mark", which remove that mark or all of them.
void TestVodEvuChartFlows::trackerAndTimeMarksOnTheStrip()
{
    VodEvu& page = *m_page;
    VodEvudrop* panel = page.plotPanel;
    QCustomPlot* strip = panel->widget_axis;
    QCustomPlot* chart = panel->plotQh->plot();
    panel->chkTrack->setChecked(false);
    QTest::mouseClick(panel->chkTrack, Qt::LeftButton, {}, QPoint(5, panel->chkTrack->height() / 2));
    QVERIFY(panel->chkTrack->isChecked());

    const QRect r = strip->axisRect()->rect();
    const QPoint first(r.left() + r.width() / 4, r.center().y());
    const QPoint second(r.left() + 3 * r.width() / 4, r.center().y());
    hover(strip, first);
    const QString atFirst = panel->readoutTextValue();
    QVERIFY(!atFirst.isEmpty());
    QVERIFY(panel->readoutText->visible());
    QVERIFY(panel->trackerLine);
    hover(strip, second);
    const QString atSecond = panel->readoutTextValue();
    QVERIFY2(atSecond != atFirst, qPrintable(atSecond));
    // Over the chart the read-out follows the chart's key.
    const QPoint overChart(chart->axisRect(0)->rect().left() + 10, chart->axisRect(0)->rect().center().y());
    hover(chart, overChart);
    QVERIFY(panel->readoutTextValue() != atSecond);
    // Unchecked, the read-out is hidden.
    QTest::mouseClick(panel->chkTrack, Qt::LeftButton, {}, QPoint(5, panel->chkTrack->height() / 2));
    QVERIFY(!panel->readoutText->visible());
    QTest::mouseClick(panel->chkTrack, Qt::LeftButton, {}, QPoint(5, panel->chkTrack->height() / 2));

    // Two marks fixed by double clicks on the strip, each with the read-out's text there.
    QCOMPARE(panel->timeMarkCount(), 0);
    QList<QCPItemText*> marks;
    for (const QPoint& at : {first, second}) {
        hover(strip, at);
        const QString text = panel->readoutTextValue();
        QTest::mouseDClick(strip, Qt::LeftButton, {}, at);
        QCPItemText* mark = nullptr;
        for (int i = strip->itemCount() - 1; i >= 0 && !mark; --i)
            if (strip->item(i)->property("timeMark").toBool())
                mark = qobject_cast<QCPItemText*>(strip->item(i));
        QVERIFY(mark && !marks.contains(mark));
        QCOMPARE(mark->text(), text);
        marks << mark;
    }
    QCOMPARE(panel->timeMarkCount(), 2);
    strip->replot(QCustomPlot::rpImmediateRefresh);

    auto rightClickOn = [strip](QCPItemText* mark) {
        const QPoint at = mark->position->pixelPosition().toPoint();
        QTest::mousePress(strip, Qt::RightButton, {}, at);
        QTest::mouseRelease(strip, Qt::RightButton, {}, at);
        return openMenu();
    };
    QMenu* menu = rightClickOn(marks[0]);
    QVERIFY(menu);
    QCOMPARE(entries(menu), QStringList({"Clear this mark", "Clear all mark"}));
    QVERIFY(clickEntry(menu, QStringLiteral("Clear this mark")));
    QTRY_COMPARE(panel->timeMarkCount(), 1);
    QVERIFY(!marks[0]->visible());
    QVERIFY(marks[1]->visible());
    strip->replot(QCustomPlot::rpImmediateRefresh);
    menu = rightClickOn(marks[1]);
    QVERIFY(menu);
    QVERIFY(clickEntry(menu, QStringLiteral("Clear all mark")));
    QTRY_COMPARE(panel->timeMarkCount(), 0);
}

void TestVodEvuChartFlows::viewCommands_data()
{
    QTest::addColumn<QString>("tip");
    QTest::newRow("X-zoom in") << "X-zoom in";
    QTest::newRow("X-zoom out") << "X-zoom out";
    QTest::newRow("Y-zoom in") << "Y-zoom in";
    QTest::newRow("Y-zoom out") << "Y-zoom out";
    QTest::newRow("Y-adaptive") << "Y-adaptive";
}

// The tool bar's view commands: the X zoom takes a tenth off (or adds it to) each end of the time
// window, the Y zoom makes the rows 0.9025 or 1.05 times as tall, and "Y-adaptive" fits a row whose
// range lost its curve to the curve as drawn.
void TestVodEvuChartFlows::viewCommands()
{
    QFETCH(QString, tip);
    VodEvu& page = *m_page;
    QCustomPlot* chart = page.plotPanel->plotQh->plot();
    QCustomPlot* strip = page.plotPanel->widget_axis;
    QAction* action = toolBarAction(page, tip);
    QVERIFY2(action, qPrintable(tip));
    strip->xAxis->setRange(0, double(page.liveSamples));
    page.refreshPlotFromPyramid();
    const QCPRange before = strip->xAxis->range();
    const double height = chart->axisRect(0)->property("height").toDouble();
    QVERIFY(height > 30.0);

    if (tip.startsWith(QLatin1String("X"))) {
        const double d = 0.1 * before.size() * (tip.endsWith(QLatin1String("in")) ? 1 : -1);
        action->trigger();
        QCOMPARE(strip->xAxis->range().lower, before.lower + d);
        QCOMPARE(strip->xAxis->range().upper, before.upper - d);
        // The chart follows the strip and is drawn again for the new window.
        QCOMPARE(chart->xAxis->range().lower, before.lower + d);
        QCOMPARE(chart->xAxis->range().upper, before.upper - d);
    } else if (tip != QLatin1String("Y-adaptive")) {
        const double factor = tip.endsWith(QLatin1String("in")) ? 0.9025 : 1.05;
        action->trigger();
        QVERIFY(std::abs(chart->axisRect(0)->property("height").toDouble() - factor * height) < 1e-6);
        QCOMPARE(chart->axisRect(0)->minimumSize().height(), int(factor * height));
        // Back to the height the other rows of the table start from.
        (factor < 1 ? toolBarAction(page, QStringLiteral("Y-zoom out")) : toolBarAction(page, QStringLiteral("Y-zoom in")))
            ->trigger();
    } else {
        QCPGraph* urms = graphNamed(chart, QStringLiteral("Urms1"));
        QVERIFY(urms && urms->visible() && !urms->data()->isEmpty());
        bool found = false;
        const QCPRange drawn = urms->getValueRange(found);
        QVERIFY(found && drawn.upper > 100.0);
        urms->valueAxis()->setRange(5000.0, 6000.0); // the curve is off its row
        action->trigger();
        const QCPRange fitted = urms->valueAxis()->range();
        QVERIFY2(fitted.lower <= drawn.lower && fitted.upper >= drawn.upper && fitted.upper < 2.0 * drawn.upper,
                 qPrintable(QStringLiteral("%1..%2 for %3..%4").arg(fitted.lower).arg(fitted.upper).arg(drawn.lower)
                                .arg(drawn.upper)));
    }
}

// A double click on a curve in the tree asks for its colour: the chosen colour is the curve's pen
// and the item's text colour. Unchecking the curve hides it, checking shows it again.
void TestVodEvuChartFlows::colourAndCheckBoxOfACurve()
{
    VodEvu& page = *m_page;
    QCustomPlot* chart = page.plotPanel->plotQh->plot();
    QTreeWidgetItem* item = curveItem(page, QStringLiteral("Urms1"));
    QVERIFY(item);
    QCPGraph* graph = graphNamed(chart, QStringLiteral("Urms1"));
    QVERIFY(graph);
    const QColor chosen(0x12, 0x80, 0xc0);
    bool answered = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            answered = true;
            dialog->setCurrentColor(chosen);
            dialog->accept();
        }
    });
    poll.start(20);
    QTreeWidget* tree = page.channelTree;
    tree->scrollToItem(item);
    const QRect cell = tree->visualItemRect(item);
    QVERIFY(tree->viewport()->rect().contains(cell.center()));
    // A double click is a press and a release, then the second press as a double click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, cell.center());
    QTRY_VERIFY(answered);
    QCOMPARE(item->data(0, Qt::WhatsThisRole).toString().section(' ', 1, 1), VodEvu::colourToken(chosen));
    QCOMPARE(graph->pen().color().rgb(), chosen.rgb());
    QCOMPARE(item->foreground(0).color().rgb(), chosen.rgb());

    QCOMPARE(item->checkState(0), Qt::Checked);
    // The box toggled from the keyboard, as the item's check indicator toggles.
    tree->setCurrentItem(item);
    tree->setFocus();
    QTest::keyClick(tree->viewport(), Qt::Key_Space);
    QCOMPARE(item->checkState(0), Qt::Unchecked);
    QVERIFY(!graph->visible());
    QTest::keyClick(tree->viewport(), Qt::Key_Space);
    QCOMPARE(item->checkState(0), Qt::Checked);
    QVERIFY(graph->visible());
}

// A curve dragged from the curve tree and dropped on the chart of a page without a recording gets
// its row, named and coloured as in the tree; the same curve dropped again adds nothing.
void TestVodEvuChartFlows::curveDraggedFromTheTree()
{
    auto page = makePage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCustomPlot* chart = page->plotPanel->plotQh->plot();
    QCOMPARE(chart->graphCount(), 0);
    QTreeWidgetItem* item = curveItem(*page, QStringLiteral("Urms2"));
    QVERIFY(item);
    DragTreeWidget* tree = page->channelTree;
    tree->scrollToItem(item);

    // The drag the tree starts carries its own text; inside it, the pointer comes over the chart and
    // lets go there.
    auto dragOnce = [&] {
        bool dragged = false;
        QTimer::singleShot(0, tree, [&] {
            if (auto* drag = tree->findChild<QDrag*>()) {
                dragged = true;
                const QPoint at = page->plotPanel->plotQh->mapTo(page->plotPanel, page->plotPanel->plotQh->rect().center());
                QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(page->plotPanel, &enter);
                QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(page->plotPanel, &move);
                QVERIFY(move.isAccepted());
                QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, drag->mimeData(), Qt::LeftButton,
                                Qt::NoModifier);
                QApplication::sendEvent(page->plotPanel, &drop);
            }
            QDrag::cancel();
        });
        QWidget* vp = tree->viewport();
        const QPoint start = tree->visualItemRect(item).center();
        const QPoint end = start + QPoint(QApplication::startDragDistance() + 5, 0);
        QTest::mousePress(vp, Qt::LeftButton, {}, start);
        QTest::mouseMove(vp, start + QPoint(1, 0));
        QTest::mouseMove(vp, end);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, end);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dragged;
    };
    QVERIFY(dragOnce());
    QCOMPARE(chart->graphCount(), 1);
    QCOMPARE(chart->graph(0)->name(), QStringLiteral("Urms2"));
    QCOMPARE(chart->graph(0)->pen().color().rgb(), item->foreground(0).color().rgb());
    QVERIFY(dragOnce());
    QCOMPARE(chart->graphCount(), 1);
}

QTEST_MAIN(TestVodEvuChartFlows)
#include "tst_VodEvuChartFlows.moc"
