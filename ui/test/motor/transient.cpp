#include "ui/test/motor/transient.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/motor/MotorCurves.h"
#include "ui/test/motor/MotorDataExport.h"
#include "ui/test/motor/MotorPageFrame.h"
#include "ui/test/motor/MotorRetrievalView.h"
#include "ui/test/motor/engine/MotorTestEngine.h"
#include "ui/test/motor/transientDrop.h"

#include <QAction>
#include <QDebug>
#include <QPushButton>
#include <QTableWidget>
#include <qcustomplot.h>

namespace {

MotorPageTraits transientTraits()
{
    MotorPageTraits t;
    t.context = "transient";
    t.node = QStringLiteral("TRANsient");
    t.columnNames = QStringList{QString::fromUtf8("时间s"), "U,1", "I,1", "U,2", "I,2", "U,3", "I,3", "U,4", "I,4",
                                "U,5", "I,5", "U,6", "I,6", "U,A", "I,A", "U,B", "I,B", "U,C", "I,C"};
    t.timeHeader = true;
    t.rowCount = 10000;
    t.modes = QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "15", "20", "25", "30", "50"};
    t.startMode = QStringLiteral("1");
    t.durationMinimum = 1;
    t.durationMaximum = 9999;
    t.durationValue = 600;
    t.modeGeometry = QRect(70, 30, 82, 23);
    t.durationGeometry = QRect(70, 60, 81, 24);
    t.timeLabelGeometry = QRect(160, 32, 53, 15);
    t.unitGeometry = QRect(160, 63, 53, 15);
    return t;
}

}

transient::transient(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : QWidget(parent)
    , testId(id)
{
    const MotorPageTraits traits = transientTraits();
    columnNames = traits.columnNames;
    m_frame = new MotorPageFrame(this, traits, id, ip, port);
    plotPanel = new transientDrop;
    m_frame->build(plotPanel, plotPanel->tablegrid);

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
    m_curves = m_frame->showCurves(plotPanel, plotPanel->plotM, graphColumns, zoomWindowOn);

    connect(plotPanel, SIGNAL(seleGraph(QString)), this, SLOT(addGraph(QString)));
    connect(selectBand, SIGNAL(reSizer(QString)), this, SLOT(reSizer(QString)));
    connect(paramTree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this, SLOT(selectColor(QTreeWidgetItem*,int)));
    MotorTestEngine* link = m_frame->engine();
    connect(link, SIGNAL(linkLost()), this, SLOT(commDeConnect()));
    connect(link, SIGNAL(socketError(QAbstractSocket::SocketError)), this,
            SLOT(ClientReadError(QAbstractSocket::SocketError)));

    m_retrievalView = new MotorRetrievalView(this, traits.context, link, paramTree, plotPanel->tablegrid, columnNames);
    connect(btnCallWave, &QPushButton::clicked, this, [this] {
        m_retrievalView->callWave(btnCallWave, actStart, [this] { revWave(); }, [this] { refreshGraphs(); });
    });
    connect(actExportCurve, &QAction::triggered, this, [this] { exportCurveImage(); });
    connect(actExportData, &QAction::triggered, this, [this] { exportData(); });
    connect(m_frame->actExportTable, &QAction::triggered, this, [this] { exportTable(); });
}

transient::~transient() = default;

MotorTestEngine* transient::engine() const
{
    return m_frame->engine();
}

void transient::toggleConnection(bool checked)
{
    m_frame->toggleConnection(checked);
}

void transient::startTest()
{
    m_frame->startTest();
}

void transient::stopTest()
{
    m_frame->stopTest();
}

void transient::resetTest()
{
    m_frame->resetTest();
}

void transient::setMode()
{
    m_frame->setMode();
}

void transient::queryState()
{
    m_frame->queryState();
}

void transient::commDeConnect()
{
    m_frame->linkLost();
}

void transient::timeOut()
{
    m_frame->engine()->timeOut();
}

void transient::ClientReadError(QAbstractSocket::SocketError)
{
    qDebug() << "err";
}

void transient::m_ReadMsg()
{
    m_frame->engine()->m_ReadMsg();
}

void transient::zoomInX()
{
    m_curves->zoomInX();
}

void transient::zoomOutX()
{
    m_curves->zoomOutX();
}

void transient::zoomOutY()
{
    m_curves->zoomOutY();
}

void transient::zoomInY()
{
    m_curves->zoomInY();
}

void transient::adaptY()
{
    m_curves->adaptY();
}

void transient::toggleZoomWindow()
{
    m_curves->toggleZoomWindow();
}

void transient::clearCurves()
{
    m_curves->clearCurves();
}

void transient::refreshGraphs()
{
    m_curves->refreshGraphs();
}

void transient::revWave()
{
    if (m_retrievalView->revWave())
        busyWindow = m_retrievalView->busyWindow();
}

void transient::exportCurveImage()
{
    MotorDataExport("transient").exportCurveImage(plotPanel->plotQh->plot());
}

void transient::exportData()
{
    MotorDataExport("transient").exportData(plotPanel->plotQh->plot(), selectBand->leftKey, selectBand->rightKey,
                                            plotPanel->tablegrid);
}

void transient::exportTable()
{
    MotorDataExport("transient").exportTable(this, plotPanel->tablegrid, tr("Transient test"));
}

bool transient::saveTableCsv(QTableWidget* table, const QString& path)
{
    return MotorDataExport::saveTableCsv(table, path);
}

void transient::reSizer(QString)
{
    m_curves->reSizer();
}

void transient::rangDis(bool on, double from, double to)
{
    m_curves->rangDis(on, from, to);
}

void transient::addGraph(QString text)
{
    m_curves->addGraph(text);
}

void transient::selectColor(QTreeWidgetItem* item, int)
{
    m_curves->selectColor(item);
}
