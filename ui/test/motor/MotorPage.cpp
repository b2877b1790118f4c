#include "ui/test/motor/MotorPage.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/motor/MotorDrop.h"
#include "ui/test/motor/MotorPageFrame.h"
#include "ui/test/motor/engine/MotorTestEngine.h"

#include <QDebug>
#include <QTableWidget>

MotorPage::MotorPage(const MotorPageTraits& traits, const QString& id, const QString& ip, const QString& port,
                     const std::function<MotorDrop*()>& makePanel, QWidget* parent)
    : QWidget(parent)
    , m_traits(traits)
    , testId(id)
    , columnNames(traits.columnNames)
{
    m_frame = new MotorPageFrame(this, traits, id, ip, port);
    plotPanel = makePanel();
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

    connect(plotPanel, SIGNAL(seleGraph(QString)), this, SLOT(addGraph(QString)));
    connect(selectBand, SIGNAL(reSizer(QString)), this, SLOT(reSizer(QString)));
    connect(paramTree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this, SLOT(selectColor(QTreeWidgetItem*,int)));
    MotorTestEngine* link = m_frame->engine();
    connect(link, SIGNAL(linkLost()), this, SLOT(commDeConnect()));
    connect(link, SIGNAL(socketError(QAbstractSocket::SocketError)), this,
            SLOT(ClientReadError(QAbstractSocket::SocketError)));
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

// Retrieval of the recorded traces, their curves, colours and the selection band's read-out are
// drawn from data the page does not fetch yet; these answer with nothing until then.
void MotorPage::revWave()
{
}

void MotorPage::reSizer(QString)
{
}

void MotorPage::rangDis(bool, double, double)
{
}

void MotorPage::addGraph(QString)
{
}

void MotorPage::selectColor(QTreeWidgetItem*, int)
{
}
