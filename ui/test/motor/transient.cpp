#include "ui/test/motor/transient.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/motor/MotorPageFrame.h"
#include "ui/test/motor/engine/MotorTestEngine.h"
#include "ui/test/motor/transientDrop.h"

#include <QDebug>
#include <QTableWidget>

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
    m_frame->build(plotPanel);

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

// Retrieval of the recorded traces, their curves, colours and the selection band's read-out are
// drawn from data the page does not fetch yet; these answer with nothing until then.
void transient::revWave()
{
}

void transient::reSizer(QString)
{
}

void transient::rangDis(bool, double, double)
{
}

void transient::addGraph(QString)
{
}

void transient::selectColor(QTreeWidgetItem*, int)
{
}
