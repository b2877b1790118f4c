#include "ui/test/motor/MotorPageParts.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/motor/MotorCurves.h"
#include "ui/test/motor/MotorDataExport.h"
#include "ui/test/motor/MotorPageFrame.h"
#include "ui/test/motor/MotorRetrievalView.h"
#include "ui/test/shared/session/PageText.h"
#include "ui/test/motor/engine/MotorRetrieval.h"
#include "ui/test/motor/engine/MotorTableModel.h"
#include "ui/test/motor/engine/MotorTestEngine.h"
#include "ui/test/shared/panel/ChartPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

MotorPageParts::MotorPageParts(QWidget* page, const MotorPageTraits& traits, const QString& id, const QString& ip,
                               const QString& port, ChartPanel* panel, QCustomPlot* compare, QTableView* table,
                               const Members& members)
    : QObject(page)
    , m_page(page)
    , m_traits(traits)
    , m_panel(panel)
    , m_members(members)
{
    Members& m = m_members;
    m.testId = id;
    m.columnNames = traits.columnNames;
    m_frame = new MotorPageFrame(page, traits, id, ip, port);
    m_frame->build(panel);
    MotorTestEngine* link = m_frame->engine();
    MotorTraceTable& data = link->retrieval()->table();
    data.setShape(int(traits.columnNames.size()), traits.rowCount);
    m_model = new MotorTableModel(&data, table);
    m_model->setHeaderLabels(m_frame->tableHeaders());
    table->setModel(m_model);

    m.paramTree = m_frame->paramTree;
    m.btnCallWave = m_frame->btnCallWave;
    m.actStart = m_frame->actStart;
    m.actConnect = m_frame->actConnect;
    m.cmbMode = m_frame->cmbMode;
    m.spnDuration = m_frame->spnDuration;
    m.actExportData = m_frame->actExportData;
    m.actExportCurve = m_frame->actExportCurve;
    m.actReset = m_frame->actReset;
    m.selectBand = panel->plotQh->selectRange();
    m_curves = m_frame->showCurves(panel, compare, &data, m.graphColumns, m.zoomWindowOn);

    connect(panel, SIGNAL(seleGraph(QString)), page, SLOT(addGraph(QString)));
    connect(m.selectBand, SIGNAL(reSizer(QString)), page, SLOT(reSizer(QString)));
    connect(m.paramTree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), page,
            SLOT(selectColor(QTreeWidgetItem*,int)));
    connect(link, SIGNAL(linkLost()), page, SLOT(commDeConnect()));
    connect(link, SIGNAL(socketError(QAbstractSocket::SocketError)), page,
            SLOT(ClientReadError(QAbstractSocket::SocketError)));

    link->retrieval()->setFormat(traits.format);
    m_retrievalView = new MotorRetrievalView(page, traits.context, link, m.paramTree, m_model, m.columnNames);
    m_retrievalView->setTexts(traits.retrievalTexts);
    connect(m.btnCallWave, &QPushButton::clicked, this, [this] { callWave(); });
    connect(m.actExportCurve, &QAction::triggered, this, [this] { exportCurveImage(); });
    connect(m.actExportData, &QAction::triggered, this, [this] { exportData(); });
    connect(m_frame->actExportTable, &QAction::triggered, this, [this] { exportTable(); });
}

MotorPageParts::~MotorPageParts() = default;

MotorTestEngine* MotorPageParts::engine() const
{
    return m_frame->engine();
}

void MotorPageParts::commDeConnect()
{
    m_frame->linkLost();
}

void MotorPageParts::timeOut()
{
    m_frame->engine()->timeOut();
}

void MotorPageParts::ClientReadError()
{
    qDebug() << "err";
}

void MotorPageParts::m_ReadMsg()
{
    m_frame->engine()->m_ReadMsg();
}

void MotorPageParts::callWave()
{
    const QPointer<MotorPageParts> self(this);
    m_frame->setRetrieving(true);
    revWave();
    if (!self)
        return;
    refreshGraphs();
    if (engine()->retrieval()->storedTraces() > 0)
        m_curves->fitTimeToCurves();
    m_frame->setRetrieving(false);
}

void MotorPageParts::refreshGraphs()
{
    m_curves->refreshGraphs();
}

void MotorPageParts::reSizer()
{
    m_curves->reSizer();
}

void MotorPageParts::rangDis(bool on, double from, double to)
{
    m_curves->rangDis(on, from, to);
}

void MotorPageParts::addGraph(const QString& text)
{
    if (m_traits.logDrops)
        qDebug().noquote() << text;
    m_curves->addGraph(text);
}

void MotorPageParts::selectColor(QTreeWidgetItem* item)
{
    m_curves->selectColor(item);
}

void MotorPageParts::revWave()
{
    if (m_retrievalView->revWave())
        m_members.busyWindow = m_retrievalView->busyWindow();
}

void MotorPageParts::exportCurveImage()
{
    MotorDataExport(m_traits.context).exportCurveImage(m_panel->plotQh->plot());
}

void MotorPageParts::exportData()
{
    MotorDataExport(m_traits.context)
        .exportData(m_panel->plotQh->plot(), m_members.selectBand->leftKey, m_members.selectBand->rightKey,
                    *m_model->table());
}

void MotorPageParts::exportTable()
{
    MotorDataExport(m_traits.context)
        .exportTable(m_page, *m_model, pageText(m_traits.context, "MotorPage", m_traits.exportTitle));
}

bool MotorPageParts::saveTableCsv(QTableView* table, const QString& path)
{
    const auto* model = table ? qobject_cast<const MotorTableModel*>(table->model()) : nullptr;
    return model && MotorDataExport::saveTableCsv(*model, path);
}
