/*
 * Puts the locked-rotor page together from an RlockedDrop panel and a MotorPageParts, and passes
 * the page's calls and slots on to those parts. What is particular to the page sits in pageTraits,
 * which the start-up page also takes as its base.
 */
#include "ui/test/motor/Rlocked.h"

#include "ui/test/motor/MotorPageParts.h"
#include "ui/test/motor/RlockedDrop.h"

Rlocked::Rlocked(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : QWidget(parent)
{
    // Created before the parts, which are given its plot and table as well as the panel itself.
    plotPanel = new RlockedDrop;
    m_parts = new MotorPageParts(this, pageTraits(), id, ip, port, plotPanel, plotPanel->plotM, plotPanel->tablegrid,
                                 MotorPageParts::membersOf(*this));
}

MotorTestEngine* Rlocked::engine() const
{
    return m_parts->engine();
}

MotorCurves* Rlocked::curves() const
{
    return m_parts->curves();
}

void Rlocked::refreshGraphs()
{
    m_parts->refreshGraphs();
}

void Rlocked::exportCurveImage()
{
    m_parts->exportCurveImage();
}

void Rlocked::exportData()
{
    m_parts->exportData();
}

void Rlocked::exportTable()
{
    m_parts->exportTable();
}

bool Rlocked::saveTableCsv(QTableView* table, const QString& path)
{
    return MotorPageParts::saveTableCsv(table, path);
}

void Rlocked::commDeConnect()
{
    m_parts->commDeConnect();
}

void Rlocked::timeOut()
{
    m_parts->timeOut();
}

void Rlocked::revWave()
{
    m_parts->revWave();
}

void Rlocked::reSizer(QString)
{
    m_parts->reSizer();
}

void Rlocked::rangDis(bool on, double from, double to)
{
    m_parts->rangDis(on, from, to);
}

// The error code is not passed on, so the parts handle every socket error alike.
void Rlocked::ClientReadError(QAbstractSocket::SocketError)
{
    m_parts->ClientReadError();
}

void Rlocked::m_ReadMsg()
{
    m_parts->m_ReadMsg();
}

void Rlocked::addGraph(QString text)
{
    m_parts->addGraph(text);
}

void Rlocked::selectColor(QTreeWidgetItem* item, int)
{
    m_parts->selectColor(item);
}

// Startup::pageTraits starts from this result, so a change here to the modes, duration, rows or
// places changes that page too, unless it overrides the value.
MotorPageTraits Rlocked::pageTraits()
{
    MotorPageTraits t = MotorPageTraits::design("Rlocked", QStringLiteral("RLOCked"));
    t.modeLabel = QT_TRANSLATE_NOOP("MotorPage", "Mode:");
    // Takes the transient page's channels behind a millisecond time column, in a table of 5000
    // rows.
    t.inMilliseconds(MotorPageTraits::channelsAfter(QT_TRANSLATE_NOOP("MotorPage", "Time(ms)")), 5000);
    t.modes = QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
    t.durationMaximum = 100;
    // The proposed duration has to stay within the maximum of 100 set above.
    t.durationValue = 12;
    t.nameRetrieval(QStringLiteral("Rlocked"), QStringLiteral("Rlocked"), QStringLiteral("Rlocked"));
    // Ends the overlay's success text, which reads "Call Rlocked_data,success!" before
    // translation.
    t.retrievalTexts.done = QT_TRANSLATE_NOOP("MotorPage", ",success!");
    t.exportTitle = QT_TRANSLATE_NOOP("MotorPage", "Locked rotor");
    t.placeSettings(QRect(70, 30, 72, 23), QRect(150, 32, 53, 15), QRect(70, 60, 71, 24), QRect(150, 63, 53, 15));
    return t;
}
