/*
 * Sets up the voltage-storage test page and passes its calls on to one MotorPageParts object. What
 * sets the page apart is gathered in pageTraits, which the constructor hands to the parts along
 * with the new plot panel. The slots keep the signatures their signals need and drop arguments the
 * parts do not take.
 */
#include "ui/test/motor/volStore.h"

#include "ui/test/motor/MotorPageParts.h"
#include "ui/test/motor/volStoreDrop.h"

volStore::volStore(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : QWidget(parent)
{
    // Made before the parts, whose arguments read the panel's plotM and tablegrid.
    plotPanel = new volStoreDrop;
    m_parts = new MotorPageParts(this, pageTraits(), id, ip, port, plotPanel, plotPanel->plotM, plotPanel->tablegrid,
                                 MotorPageParts::membersOf(*this));
}

MotorTestEngine* volStore::engine() const
{
    return m_parts->engine();
}

MotorCurves* volStore::curves() const
{
    return m_parts->curves();
}

void volStore::refreshGraphs()
{
    m_parts->refreshGraphs();
}

void volStore::exportCurveImage()
{
    m_parts->exportCurveImage();
}

void volStore::exportData()
{
    m_parts->exportData();
}

void volStore::exportTable()
{
    m_parts->exportTable();
}

bool volStore::saveTableCsv(QTableView* table, const QString& path)
{
    return MotorPageParts::saveTableCsv(table, path);
}

void volStore::commDeConnect()
{
    m_parts->commDeConnect();
}

void volStore::timeOut()
{
    m_parts->timeOut();
}

void volStore::revWave()
{
    m_parts->revWave();
}

void volStore::reSizer(QString)
{
    // The text is dropped: the parts' reSizer takes no argument.
    m_parts->reSizer();
}

void volStore::rangDis(bool on, double from, double to)
{
    m_parts->rangDis(on, from, to);
}

void volStore::ClientReadError(QAbstractSocket::SocketError)
{
    m_parts->ClientReadError();
}

void volStore::m_ReadMsg()
{
    m_parts->m_ReadMsg();
}

void volStore::addGraph(QString text)
{
    m_parts->addGraph(text);
}

void volStore::selectColor(QTreeWidgetItem* item, int)
{
    m_parts->selectColor(item);
}

// Starts from the shared motor design and overrides only what differs here, so a change to the
// design's other values reaches this page too. Being static, it can be read without a page.
MotorPageTraits volStore::pageTraits()
{
    MotorPageTraits t = MotorPageTraits::design("volStore", QStringLiteral("VOLStore"));
    t.rowCount = 2000;
    t.durationMaximum = 999;
    t.nameRetrieval(QStringLiteral("VOLStore"), QStringLiteral("volStore"), QStringLiteral("volStore"));
    // QT_TRANSLATE_NOOP only marks the text for translation and yields the untranslated literal;
    // the lookup must use the same "MotorPage" context.
    t.exportTitle = QT_TRANSLATE_NOOP("MotorPage", "Voltage storage");
    t.placeSettings(QRect(70, 30, 72, 23), QRect(150, 32, 53, 15), QRect(70, 60, 71, 24), QRect(150, 63, 53, 15));
    return t;
}
