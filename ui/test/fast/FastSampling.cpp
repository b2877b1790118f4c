// The fast-sampling page's construction, its curve tree, settings and teardown.
#include "ui/test/fast/FastSampling.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/FastPageFrame.h"
#include "ui/test/fast/FastSamplingdrop.h"
#include "ui/test/shared/panel/TestPageCurveList.h"

#include <QAction>
#include <QTreeWidgetItemIterator>

#include <cmath>

namespace {

constexpr int kGroupItem = 1;
constexpr int kCurveItem = 2;

FastChartView::Traits fastView()
{
    FastChartView::Traits traits;
    traits.channelGraphs = 12;
    // A key is a sample: 0.078125 ms at 12800 samples per second.
    traits.msPerKey = 0.015625 * 5;
    traits.bandShowsTables = true;
    traits.newestFallback = false;
    traits.fitReplotsAtOnce = false;
    traits.loadedGraphs = 36;
    traits.loaderRowBound = 50000;
    traits.cachedRanges = 5;
    // Every quarter second the view follows; every five seconds the live curves keep three
    // view widths; the value axes are fitted after 0.75, 2.5 and 5 seconds.
    traits.followEvery = 3200;
    traits.trimEvery = 64000;
    traits.keptWidths = 3.0;
    traits.fitAt = {9600, 32000, 64000};
    return traits;
}

// The derived curves in the order of a stored row's fields 13 to 36.
QStringList derivedNames()
{
    QStringList names;
    for (int k = 1; k <= 6; ++k)
        names << QStringLiteral("Urms%1").arg(k) << QStringLiteral("Irms%1").arg(k);
    for (const QString& quantity : {QStringLiteral("P"), QStringLiteral("Iq")}) {
        for (int k = 1; k <= 6; ++k)
            names << quantity + QString::number(k);
    }
    return names;
}

} // namespace

FastSampling::FastSampling(const QString& testId, QString& ip, QString& port, QWidget* parent)
    : QWidget(parent)
    , testId(testId)
    , channelNames({"Time(ms)", "U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "U5", "I5", "U6", "I6"})
    , ip(ip)
    , port(port)
{
    m_session = new FastSamplingSession(this);

    chart = new FastSamplingdrop;
    curveTree = new DragTreeWidget;
    curveTree->setObjectName("curveTree");
    buildCurveTree();
    connect(curveTree, &QTreeWidget::itemChanged, this, &FastSampling::ItemCheckChanged);

    m_view = new FastChartView(this, chart, chart->twin(), fastView());
    m_frame = new FastPageFrame(this, chart, chart->twin(), m_view, curveTree,
                                {QStringLiteral("FastSampling"), QStringLiteral("FastSampling"),
                                 [this] { return m_session->sampleCount; }, [this] { return viewWindow; }});
    m_frame->build(&this->ip, &this->port);
    btnStart = m_frame->startAction;
    btnConnect = m_frame->connectAction;
    btnStop = m_frame->stopAction;
    btnExportData = m_frame->exportDataAction;
    btnExportCurve = m_frame->exportCurveAction;
    selectBand = chart->plotQh->selectRange();
    timingSpin = m_frame->timingSpin;
    statusLabel = m_frame->stateLabel;
    initCurves();
    // Browsing, the curves hold the store's rows thinned or as a min/max envelope: the band's
    // tables read each curve's value at A and B from the row stored there.
    m_view->recordedRow = [this](double key) { return recordedRow(key); };

    // The decision follows the link, not the action's checked state.
    connect(btnConnect, &QAction::triggered, this, [this] { connectDevice(!m_session->isConnected()); });
    connect(btnStart, &QAction::triggered, this, &FastSampling::comm_start);
    connect(btnStop, &QAction::triggered, this, &FastSampling::comm_stop);
    connect(btnExportData, &QAction::triggered, this, [this] { exportCsv(true); });
    connect(m_frame->exportCsvAction, &QAction::triggered, this, [this] { exportCsv(false); });
    connect(m_frame->loadDataAction, &QAction::triggered, this, qOverload<>(&FastSampling::openSampleFile));
    connect(m_frame->saveDataAction, &QAction::triggered, this, &FastSampling::saveDataAs);
    connect(m_view, &FastChartView::loadRange, m_session, &FastSamplingSession::requestRange);
    connectSession();
}

FastSampling::~FastSampling()
{
    m_session->closing = true;
    m_frame->saveTiming();
    closeProcessingMessage();
    // The session ends the writer (every queued row stored), switches the stream off when
    // linked, and ends the loader, stream and power threads, in that order.
    m_session->disconnect(this);
    delete m_session;
    m_session = nullptr;
}

QHash<QString, double> FastSampling::recordedRow(double key) const
{
    QHash<QString, double> values;
    StoreBrowser& browser = m_session->browser();
    if (!browsing() || !browser.isReady() || key != std::floor(key))
        return values;
    const QList<double> row = browser.view().readRow(qint64(key));
    // A row's values lie in the order of the curve tree's leaves.
    int field = 0;
    for (QTreeWidgetItemIterator it(curveTree); *it && field < row.size(); ++it) {
        if ((*it)->type() == kCurveItem)
            values.insert((*it)->text(0), row.at(field++));
    }
    return values;
}

void FastSampling::buildCurveTree()
{
    auto* top = new QTreeWidgetItem(curveTree, {tr("parameter")});
    top->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    int number = 0;
    const auto addGroup = [this, top, &number](const QString& name, const QStringList& curves, bool onlyFirsts) {
        auto* group = new QTreeWidgetItem(top, {name}, kGroupItem);
        group->setCheckState(0, Qt::Checked);
        for (const QString& curve : curves) {
            auto* leaf = new QTreeWidgetItem(group, {curve}, kCurveItem);
            const bool checked = !onlyFirsts || curve.endsWith(QLatin1Char('1'));
            leaf->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
            const QColor colour = TestPageCurveList::channelColour();
            leaf->setForeground(0, QBrush(colour));
            ++number;
            leaf->setWhatsThis(0, QStringLiteral("%1 %2 %1").arg(number).arg(TestPageCurveList::colourText(colour)));
        }
        return group;
    };
    QTreeWidgetItem* base = addGroup(tr("Base"), channelNames.mid(1), false);
    addGroup(tr("RMS"), derivedNames(), true);
    curveTree->expandAll();
    base->setExpanded(false);
}
