/*
 * Puts the start-up page together from a startupDrop panel and a MotorPageParts, and offers the
 * page's operations under names of its own. Calls go one of three ways: to the parts, to the
 * parts' frame for connection and test control, or to the curves for the view tools. The link
 * state, reply buffers and retrieval flags are references into the frame and the engine, so they
 * show current values without copying and must not be used after those objects are gone.
 */
#include "ui/test/motor/Startup.h"

#include "ui/test/motor/MotorCurves.h"
#include "ui/test/motor/MotorPageFrame.h"
#include "ui/test/motor/MotorPageParts.h"
#include "ui/test/motor/Rlocked.h"
#include "ui/test/motor/engine/MotorTestEngine.h"
#include "ui/test/motor/startupDrop.h"

// Members are initialised in the order the class declares them, not in the order listed here. The
// panel must come before m_parts, and m_parts before the references that are bound through it. The
// pointers declared between the two get their null defaults before the parts are built, so
// whatever the parts put into them is not wiped afterwards; moving m_parts further up would break
// this.
Startup::Startup(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : QWidget(parent)
    , plotPanel(new startupDrop)
    , m_parts(new MotorPageParts(this, pageTraits(), id, ip, port, plotPanel, plotPanel->plotM, plotPanel->tablegrid,
                                 MotorPageParts::membersOf(*this)))
    , ipText(m_parts->frame()->ipText)
    , portText(m_parts->frame()->portText)
    , socket(m_parts->engine()->socketState())
    , connected(m_parts->engine()->connectedState())
    , replyList(m_parts->engine()->replyList)
    , rxBuffer(m_parts->engine()->recvText)
    , sampleCount(m_parts->engine()->expectedCount)
    , testSeconds(m_parts->engine()->remainingState())
    , countdown(m_parts->engine()->countdownTimer())
    , watchdogOn(m_parts->engine()->retrieving)
    , lastRxMs(m_parts->engine()->lastRecvMs)
{
}

MotorTestEngine* Startup::engine() const
{
    return m_parts->engine();
}

MotorCurves* Startup::curves() const
{
    return m_parts->curves();
}

void Startup::refreshGraphs()
{
    m_parts->refreshGraphs();
}

void Startup::exportCurveImage()
{
    m_parts->exportCurveImage();
}

void Startup::exportData()
{
    m_parts->exportData();
}

void Startup::exportTable()
{
    m_parts->exportTable();
}

bool Startup::saveTableCsv(QTableView* table, const QString& path)
{
    return MotorPageParts::saveTableCsv(table, path);
}

void Startup::commDeConnect()
{
    m_parts->commDeConnect();
}

void Startup::timeOut()
{
    m_parts->timeOut();
}

void Startup::revWave()
{
    m_parts->revWave();
}

void Startup::reSizer(QString)
{
    m_parts->reSizer();
}

void Startup::rangDis(bool on, double from, double to)
{
    m_parts->rangDis(on, from, to);
}

void Startup::ClientReadError(QAbstractSocket::SocketError)
{
    m_parts->ClientReadError();
}

void Startup::m_ReadMsg()
{
    m_parts->m_ReadMsg();
}

void Startup::addGraph(QString text)
{
    m_parts->addGraph(text);
}

void Startup::selectColor(QTreeWidgetItem* item, int)
{
    m_parts->selectColor(item);
}


void Startup::connectDevice(bool on)
{
    m_parts->frame()->toggleConnection(on);
}

void Startup::onCallWave()
{
    m_parts->callWave();
}

// Static, so it can wait without a page; events are handled meanwhile, and a caller must expect
// the page to have changed on return.
void Startup::delayMs(int ms)
{
    MotorTestEngine::delayMs(ms);
}

void Startup::startTest()
{
    m_parts->frame()->startTest();
}

void Startup::stopTest()
{
    m_parts->frame()->stopTest();
}

// Goes to the frame's resetTest, whereas resetDevice below takes the path that does not ask first.
void Startup::resetWithConfirm()
{
    m_parts->frame()->resetTest();
}

void Startup::resetDevice()
{
    m_parts->frame()->resetDevice();
}

void Startup::setMode()
{
    m_parts->frame()->setMode();
}

void Startup::callState()
{
    m_parts->frame()->queryState();
}

void Startup::narrowKeyAxis()
{
    curves()->zoomInX();
}

void Startup::widenKeyAxis()
{
    curves()->zoomOutX();
}

void Startup::narrowValueAxes()
{
    curves()->zoomOutY();
}

void Startup::widenValueAxes()
{
    curves()->zoomInY();
}

void Startup::fitValueAxes()
{
    curves()->adaptY();
}

void Startup::toggleCursorWindow()
{
    curves()->zoomWindowAction();
}

void Startup::clearCurves()
{
    curves()->clearCurves();
}

// Another name for exportCurveImage; the two following exports and reloadCurves likewise call the
// page's own methods, so a change there reaches both names.
void Startup::exportCurvePng()
{
    exportCurveImage();
}

void Startup::exportWindowCsv()
{
    exportData();
}

bool Startup::writeTableCsv(QTableView* table, const QString& path)
{
    return saveTableCsv(table, path);
}

void Startup::reloadCurves()
{
    refreshGraphs();
}

// Works on a copy, so the locked-rotor page keeps its own values. The 5000 rows, the modes 1 to 8,
// the 100 second limit and the settings' places are inherited unchanged.
MotorPageTraits Startup::pageTraits()
{
    // The start-up test records as the locked-rotor test does.
    MotorPageTraits t = Rlocked::pageTraits();
    // The context and node must both be replaced, or the page would look up its texts and address
    // its commands as the locked-rotor page.
    t.context = "Startup";
    t.node = QStringLiteral("STARtup");
    t.treeRoot = QT_TRANSLATE_NOOP("MotorPage", "Parameter");
    t.hiddenResetButton = true;
    // The overlay uses the first name, as in "Call Startup_data...", while the warnings about a
    // missing duration or length say "start-up".
    t.nameRetrieval(QStringLiteral("Startup"), QStringLiteral("start-up"), QStringLiteral("start-up"));
    t.retrievalTexts.done = QT_TRANSLATE_NOOP("MotorPage", ",success!");
    t.retrievalTexts.failed = QT_TRANSLATE_NOOP("MotorPage", ",Failed!");
    t.exportTitle = QT_TRANSLATE_NOOP("MotorPage", "Startup");
    return t;
}
