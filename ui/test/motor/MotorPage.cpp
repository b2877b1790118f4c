/*
 * Ties one motor page together: it has the frame build the widgets around the panel, then connects
 * panel, band, channel tree and engine to its own slots. Those slots hold almost no logic and pass
 * each call to the frame, its engine, the curves or the retrieval view. Exports run through a
 * short-lived MotorDataExport made for each call. The constructor's order matters, since each step
 * uses objects from the step before.
 */
#include "ui/test/motor/MotorPage.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/motor/MotorCurves.h"
#include "ui/test/motor/MotorDataExport.h"
#include "ui/test/motor/MotorDrop.h"
#include "ui/test/motor/MotorPageFrame.h"
#include "ui/test/motor/MotorRetrievalView.h"
#include "ui/test/motor/engine/MotorRetrieval.h"
#include "ui/test/motor/engine/MotorTestEngine.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QPushButton>
#include <QTableWidget>

MotorPage::MotorPage(const MotorPageTraits& traits, const QString& id, const QString& ip, const QString& port,
                     const std::function<MotorDrop*()>& makePanel, QWidget* parent)
    : QWidget(parent)
    , m_traits(traits)
    , testId(id)
    , columnNames(traits.columnNames)
{
    m_frame = new MotorPageFrame(this, traits, id, ip, port);
    // The panel is made ahead of build because build places it in the page's grid.
    plotPanel = makePanel();
    m_frame->build(plotPanel, plotPanel->tablegrid);

    // The frame's widget pointers are copied after build, which creates the widgets they point to.
    paramTree = m_frame->paramTree;
    btnCallWave = m_frame->btnCallWave;
    actStart = m_frame->actStart;
    actConnect = m_frame->actConnect;
    cmbMode = m_frame->cmbMode;
    spnDuration = m_frame->spnDuration;
    actExportData = m_frame->actExportData;
    actExportCurve = m_frame->actExportCurve;
    actReset = m_frame->actReset;
    selectBand = plotPanel->plotQh->selectRange();
    // The curves keep the addresses of graphColumns and zoomWindowOn and update both, so these
    // must stay members that live as long as the page.
    m_curves = m_frame->showCurves(plotPanel, plotPanel->plotM, graphColumns, zoomWindowOn);

    // Connected after m_curves is set, because addGraph, reSizer and selectColor use it without a
    // test.
    connect(plotPanel, SIGNAL(seleGraph(QString)), this, SLOT(addGraph(QString)));
    connect(selectBand, SIGNAL(reSizer(QString)), this, SLOT(reSizer(QString)));
    connect(paramTree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this, SLOT(selectColor(QTreeWidgetItem*,int)));
    MotorTestEngine* link = m_frame->engine();
    connect(link, SIGNAL(linkLost()), this, SLOT(commDeConnect()));
    connect(link, SIGNAL(socketError(QAbstractSocket::SocketError)), this,
            SLOT(ClientReadError(QAbstractSocket::SocketError)));

    MotorTraceFormat format = traits.format;
    // The row limit comes from the page's rowCount and replaces the one in the traits' format.
    format.rowLimit = traits.rowCount;
    link->retrieval()->setFormat(format);
    m_retrievalView = new MotorRetrievalView(this, traits.context, link, paramTree, plotPanel->tablegrid, columnNames);
    m_retrievalView->setTexts(traits.retrievalTexts);
    connect(btnCallWave, &QPushButton::clicked, this, [this] {
        // The view gets revWave and refreshGraphs as callbacks, so the page's own slots take part
        // in the retrieval.
        m_retrievalView->callWave(btnCallWave, actStart, [this] { revWave(); }, [this] { refreshGraphs(); });
    });
    connect(actExportCurve, &QAction::triggered, this, [this] { exportCurveImage(); });
    connect(actExportData, &QAction::triggered, this, [this] { exportData(); });
    connect(m_frame->actExportTable, &QAction::triggered, this, [this] { exportTable(); });
}

MotorPage::~MotorPage() = default;

MotorTestEngine* MotorPage::engine() const
{
    return m_frame->engine();
}

void MotorPage::commDeConnect()
{
    m_frame->linkLost();
}

void MotorPage::timeOut()
{
    m_frame->engine()->timeOut();
}

void MotorPage::ClientReadError(QAbstractSocket::SocketError)
{
    qDebug() << "err";
}

void MotorPage::m_ReadMsg()
{
    m_frame->engine()->m_ReadMsg();
}

void MotorPage::refreshGraphs()
{
    m_curves->refreshGraphs();
}

void MotorPage::reSizer(QString)
{
    m_curves->reSizer();
}

void MotorPage::rangDis(bool on, double from, double to)
{
    m_curves->rangDis(on, from, to);
}

void MotorPage::addGraph(QString text)
{
    if (m_traits.logDrops)
        qDebug().noquote() << text;
    m_curves->addGraph(text);
}

void MotorPage::selectColor(QTreeWidgetItem* item, int)
{
    m_curves->selectColor(item);
}

void MotorPage::revWave()
{
    // busyWindow changes only when revWave reports success; otherwise it keeps its earlier value.
    if (m_retrievalView->revWave())
        busyWindow = m_retrievalView->busyWindow();
}

void MotorPage::exportCurveImage()
{
    MotorDataExport(m_traits.context).exportCurveImage(plotPanel->plotQh->plot());
}

void MotorPage::exportData()
{
    // The band's keys may come in either order, as exportData sorts them.
    MotorDataExport(m_traits.context)
        .exportData(plotPanel->plotQh->plot(), selectBand->leftKey, selectBand->rightKey, plotPanel->tablegrid);
}

void MotorPage::exportTable()
{
    MotorDataExport(m_traits.context)
        .exportTable(this, plotPanel->tablegrid, QCoreApplication::translate(m_traits.context, m_traits.exportTitle));
}

// No reason is asked for, so a caller learns only whether the file was written.
bool MotorPage::saveTableCsv(QTableWidget* table, const QString& path)
{
    return MotorDataExport::saveTableCsv(table, path);
}
