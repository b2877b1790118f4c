/*
 * Puts the wave-record page together from a RecwaveDrop panel and a MotorPageParts, and describes
 * in pageTraits what sets this page apart. The page's public calls and slots are passed straight
 * on to the parts, which do the work on the page's own members. The rates, duration limit and row
 * count in pageTraits depend on one another and have to be changed together.
 */
#include "ui/test/motor/RecWave.h"

#include "ui/test/motor/MotorPageParts.h"
#include "ui/test/motor/RecwaveDrop.h"

RecWave::RecWave(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : QWidget(parent)
{
    // The panel comes first because its plotM and tablegrid are read as arguments for the parts.
    plotPanel = new RecwaveDrop;
    m_parts = new MotorPageParts(this, pageTraits(), id, ip, port, plotPanel, plotPanel->plotM, plotPanel->tablegrid,
                                 MotorPageParts::membersOf(*this));
}

MotorTestEngine* RecWave::engine() const
{
    return m_parts->engine();
}

MotorCurves* RecWave::curves() const
{
    return m_parts->curves();
}

void RecWave::refreshGraphs()
{
    m_parts->refreshGraphs();
}

void RecWave::exportCurveImage()
{
    m_parts->exportCurveImage();
}

void RecWave::exportData()
{
    m_parts->exportData();
}

void RecWave::exportTable()
{
    m_parts->exportTable();
}

bool RecWave::saveTableCsv(QTableView* table, const QString& path)
{
    return MotorPageParts::saveTableCsv(table, path);
}

void RecWave::commDeConnect()
{
    m_parts->commDeConnect();
}

void RecWave::timeOut()
{
    m_parts->timeOut();
}

void RecWave::revWave()
{
    m_parts->revWave();
}

// The text is dropped; the parts' version takes no argument.
void RecWave::reSizer(QString)
{
    m_parts->reSizer();
}

void RecWave::rangDis(bool on, double from, double to)
{
    m_parts->rangDis(on, from, to);
}

void RecWave::ClientReadError(QAbstractSocket::SocketError)
{
    m_parts->ClientReadError();
}

void RecWave::m_ReadMsg()
{
    m_parts->m_ReadMsg();
}

void RecWave::addGraph(QString text)
{
    m_parts->addGraph(text);
}

void RecWave::selectColor(QTreeWidgetItem* item, int)
{
    m_parts->selectColor(item);
}

MotorPageTraits RecWave::pageTraits()
{
    MotorPageTraits t = MotorPageTraits::design("RecWave", QStringLiteral("WAVRecord"));
    // Thirteen names, the time column at index 0 and twelve channels at 1 to 12; a channel's index
    // is its table column, so the order matters.
    t.inMilliseconds({QT_TRANSLATE_NOOP("MotorPage", "Time(ms)"), "U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "U5", "I5",
                      "U6", "I6"},
                     204800);
    // Each rate must be twice the one before, since the duration limit is halved per list index.
    t.modes = QStringList{"400", "800", "1600", "3200", "6400", "12800", "25600", "51200", "102400", "204800"};
    t.startMode = QStringLiteral("400");
    t.format.values = MotorTraceFormat::Values::ScaledInt16;
    t.nameRetrieval(QStringLiteral("Recwave"), QStringLiteral("RecWave"), QStringLiteral("Recwave"));
    t.retrievalTexts.failed = QT_TRANSLATE_NOOP("MotorPage", ",failed");
    t.format.stopButton = true;
    t.exportTitle = QT_TRANSLATE_NOOP("MotorPage", "Recwave");
    t.logDrops = true;
    // 400 samples a second for 512 seconds, and as long at each doubled rate as the table holds.
    t.durationHalvesPerMode = true;
    // Rate times longest duration stays at the 204800 rows: 400 × 512 at index 0, 3200 × 64 at
    // index 3 and 204800 × 1 at index 9.
    t.durationMaximum = t.durationValue = 512;
    t.placeSettings(QRect(70, 30, 72, 23), QRect(150, 32, 53, 15), QRect(70, 60, 71, 24), QRect(150, 63, 53, 15));
    return t;
}
