/*
 * Sets up the transient test page and passes its calls on to one MotorPageParts object. The
 * constructor makes the plot panel first, then the parts, which get the page, its traits, the
 * connection details and the panel's plot and table. After that the slots and export methods
 * forward to m_parts and keep no state of their own.
 */
#include "ui/test/motor/transient.h"

#include "ui/test/motor/MotorPageParts.h"
#include "ui/test/motor/transientDrop.h"

transient::transient(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : QWidget(parent)
{
    // The panel has to exist before the next statement, which reads its plotM and tablegrid as
    // arguments and takes the page's members through membersOf.
    plotPanel = new transientDrop;
    m_parts = new MotorPageParts(this, MotorPageTraits::design("transient", QStringLiteral("TRANsient")), id, ip,
                                 port, plotPanel, plotPanel->plotM, plotPanel->tablegrid,
                                 MotorPageParts::membersOf(*this));
}

MotorTestEngine* transient::engine() const
{
    return m_parts->engine();
}

MotorCurves* transient::curves() const
{
    return m_parts->curves();
}

void transient::refreshGraphs()
{
    m_parts->refreshGraphs();
}

void transient::exportCurveImage()
{
    m_parts->exportCurveImage();
}

void transient::exportData()
{
    m_parts->exportData();
}

void transient::exportTable()
{
    m_parts->exportTable();
}

bool transient::saveTableCsv(QTableView* table, const QString& path)
{
    // Goes to the class and not to m_parts, so the CSV depends only on the table and path given.
    return MotorPageParts::saveTableCsv(table, path);
}

void transient::commDeConnect()
{
    m_parts->commDeConnect();
}

void transient::timeOut()
{
    m_parts->timeOut();
}

void transient::revWave()
{
    m_parts->revWave();
}

void transient::reSizer(QString)
{
    m_parts->reSizer();
}

void transient::rangDis(bool on, double from, double to)
{
    m_parts->rangDis(on, from, to);
}

void transient::ClientReadError(QAbstractSocket::SocketError)
{
    m_parts->ClientReadError();
}

void transient::m_ReadMsg()
{
    m_parts->m_ReadMsg();
}

void transient::addGraph(QString text)
{
    m_parts->addGraph(text);
}

void transient::selectColor(QTreeWidgetItem* item, int)
{
    m_parts->selectColor(item);
}
