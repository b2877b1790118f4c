// The Z512 page's construction, settings and teardown.
#include "ui/test/fast/ZeviR512.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/FastPageFrame.h"
#include "ui/test/fast/Z512ChannelTree.h"
#include "ui/test/fast/ZeviR512drop.h"

#include <QAction>
#include <QTimer>
#include <QLabel>

namespace {

FastChartView::Traits z512View()
{
    FastChartView::Traits traits;
    // Matches the eight waveform curves; the RMS curves follow from graph 8 on, as onRmsValues
    // expects.
    traits.channelGraphs = 8;
    traits.msPerKey = 1.0;
    traits.newestFallback = true;
    traits.fitReplotsAtOnce = true;
    traits.loadedGraphs = 8;
    traits.loaderRowBound = 5000;
    traits.cachedRanges = 0;
    return traits;
}

} // namespace

// Builds in order of dependence: session, panel and tree, then the view on the panel, then the
// frame on the view. The link settings are copied, so later edits stay in the page's own strings.
ZeviR512::ZeviR512(const QString& id, QString& ip, QString& port, QWidget* parent)
    : QWidget(parent)
    , testId(id)
    , ip(ip)
    , port(port)
{
    m_session = new Z512Session(this);

    plotPanel = new ZeviR512drop;
    channelTree = new DragTreeWidget;
    channelTree->setObjectName("channelTree");
    Z512ChannelTree::build(channelTree);
    // Connected after the build, so filling the tree does not call ItemCheckChanged, whereas
    // changes made by the later restore do.
    connect(channelTree, &QTreeWidget::itemChanged, this, &ZeviR512::ItemCheckChanged);

    m_view = new FastChartView(this, plotPanel, plotPanel->twin(), z512View());
    // The sample count and window are passed as functions because both change later; rangSize, for
    // one, drops from 9600 to 200 when a run is prepared.
    m_frame = new FastPageFrame(this, plotPanel, plotPanel->twin(), m_view, channelTree,
                                {QStringLiteral("ZeviR512"), QStringLiteral("ZeviR512data"),
                                 [this] { return m_session->sampleCount; }, [this] { return rangSize; }});
    // The parameters hide the members of the same name. Without "this->" the frame would get the
    // addresses of the caller's strings, which may not outlive the page.
    m_frame->build(&this->ip, &this->port);
    // The page's own pointers to the frame's controls are valid only after build, and the
    // connections below and restoreChannelTree use them.
    connectAction = m_frame->connectAction;
    startAction = m_frame->startAction;
    stopAction = m_frame->stopAction;
    exportDataAction = m_frame->exportDataAction;
    exportCurveAction = m_frame->exportCurveAction;
    timingSpin = m_frame->timingSpin;
    stateLabel = m_frame->stateLabel;
    selectBand = plotPanel->plotQh->selectRange();
    connect(connectAction, &QAction::triggered, this, [this] { connectDevice(connectAction->isChecked()); });
    connect(startAction, &QAction::triggered, this, &ZeviR512::comm_start);
    connect(stopAction, &QAction::triggered, this, &ZeviR512::comm_stop);
    connect(exportDataAction, &QAction::triggered, this, &ZeviR512::showExportDialog);
    connect(m_frame->exportCsvAction, &QAction::triggered, this, &ZeviR512::showExportDialog);
    connect(m_frame->loadDataAction, &QAction::triggered, this, qOverload<>(&ZeviR512::openSampleFile));
    connect(m_frame->saveDataAction, &QAction::triggered, this, &ZeviR512::saveSampleFileAs);
    // Requests leave the view here; the rows come back through the session's dataLoaded signal,
    // connected in connectSession.
    connect(m_view, &FastChartView::loadRange, m_session, &Z512Session::requestRange);

    connectSession();
    restoreChannelTree();
    // The curves follow the tree once the page is in place.
    QTimer::singleShot(0, this, &ZeviR512::buildGraphs);
}

// Tree and timing are saved first, while the widgets that hold them still exist.
ZeviR512::~ZeviR512()
{
    Z512ChannelTree::save(channelTree);
    m_frame->saveTiming();
    // The session switches the streams off when linked and ends its threads.
    closeProcessingMessage();
    // Deleted here and not left to the parent, so that whatever the session signals while it ends
    // still finds a whole page. Deleting it also takes it off the parent's child list, so it is
    // not deleted twice.
    delete m_session;
    m_session = nullptr;
}

void ZeviR512::restoreChannelTree()
{
    switch (Z512ChannelTree::restore(channelTree)) {
    case Z512ChannelTree::Restored::FromFile:
        break;
    case Z512ChannelTree::Restored::NoFile:
        stateLabel->setText(tr("No channel settings saved yet: default channels"));
        break;
    case Z512ChannelTree::Restored::Damaged:
        // The damaged file is replaced by the channels in use when the page closes.
        stateLabel->setText(tr("Channel settings damaged: default channels"));
        showAutoCloseMessage(tr("Prompt"), tr("The channel settings file %1 cannot be read; the default channels are "
                                              "used.").arg(Z512ChannelTree::kFile));
        break;
    }
}

// True with a database open and no countdown running, which is when the chart shows a finished or
// opened recording.
bool ZeviR512::browsing() const
{
    return m_session->databaseOpen && !m_session->countdown.isActive();
}
