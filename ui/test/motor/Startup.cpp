#include "ui/test/motor/Startup.h"

#include "toolkit/plot/QCPHighChart.h"
#include "ui/test/motor/engine/MotorTestEngine.h"
#include "ui/test/motor/startupDrop.h"

namespace {

MotorPageTraits startupTraits()
{
    MotorPageTraits t;
    t.context = "Startup";
    t.node = QStringLiteral("STARtup");
    t.columnNames = Startup::traceIdList();
    t.timeHeader = false;
    t.rowCount = 5000;
    t.treeRoot = "Parameter";
    t.modeLabel = "Mode:";
    t.hiddenResetButton = true;
    t.modes = QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
    t.startMode = QStringLiteral("1");
    t.durationMinimum = 1;
    t.durationMaximum = 100;
    t.durationValue = 12;
    t.modeGeometry = QRect(70, 30, 72, 23);
    t.durationGeometry = QRect(70, 60, 71, 24);
    t.timeLabelGeometry = QRect(150, 32, 53, 15);
    t.unitGeometry = QRect(150, 63, 53, 15);
    return t;
}

}

QStringList Startup::traceIdList()
{
    return QStringList{"Time(ms)", "U,1", "I,1", "U,2", "I,2", "U,3", "I,3", "U,4", "I,4", "U,5",
                       "I,5", "U,6", "I,6", "U,A", "I,A", "U,B", "I,B", "U,C", "I,C"};
}

Startup::Startup(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : QWidget(parent)
    , m_frame(new MotorPageFrame(this, startupTraits(), id, ip, port))
{
    plotPanel = new startupDrop;
    m_frame->build(plotPanel);
    selectBand = plotPanel->plotQh->selectRange();
}

Startup::~Startup() = default;

// Retrieval of the recorded traces, their curves, colours and the selection band's read-out come
// with the motor pages' data engine; until then these answer with nothing.
void Startup::revWave()
{
}

void Startup::addGraph(QString)
{
}

void Startup::selectColor(QTreeWidgetItem*, int)
{
}

void Startup::reSizer(QString)
{
}

void Startup::rangDis(bool, double, double)
{
}
