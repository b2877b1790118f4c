/*
 * Builds the page from a plot panel and a MotorPageParts object, then forwards the page's slots
 * and accessors to that object. The constructor hands over the panel with its plotM and tablegrid,
 * together with the traits from pageTraits(). Arguments the parts do not take, such as the socket
 * error, are dropped on the way.
 */
#include "ui/test/motor/datRecord.h"

#include "ui/test/motor/MotorPageParts.h"
#include "ui/test/motor/datRecordDrop.h"

datRecord::datRecord(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : QWidget(parent)
{
    // The panel has to exist first, because the next statement reads plotM and tablegrid out of
    // it. Until that statement has finished, m_parts does not point at the new object, so nothing
    // run by its constructor may call the forwarding methods below.
    plotPanel = new datRecordDrop;
    m_parts = new MotorPageParts(this, pageTraits(), id, ip, port, plotPanel, plotPanel->plotM, plotPanel->tablegrid,
                                 MotorPageParts::membersOf(*this));
}

MotorTestEngine* datRecord::engine() const
{
    return m_parts->engine();
}

MotorCurves* datRecord::curves() const
{
    return m_parts->curves();
}

void datRecord::refreshGraphs()
{
    m_parts->refreshGraphs();
}

void datRecord::exportCurveImage()
{
    m_parts->exportCurveImage();
}

void datRecord::exportData()
{
    m_parts->exportData();
}

void datRecord::exportTable()
{
    m_parts->exportTable();
}

bool datRecord::saveTableCsv(QTableView* table, const QString& path)
{
    return MotorPageParts::saveTableCsv(table, path);
}

void datRecord::commDeConnect()
{
    m_parts->commDeConnect();
}

void datRecord::timeOut()
{
    m_parts->timeOut();
}

void datRecord::revWave()
{
    m_parts->revWave();
}

void datRecord::reSizer(QString)
{
    m_parts->reSizer();
}

void datRecord::rangDis(bool on, double from, double to)
{
    m_parts->rangDis(on, from, to);
}

void datRecord::ClientReadError(QAbstractSocket::SocketError)
{
    m_parts->ClientReadError();
}

void datRecord::m_ReadMsg()
{
    m_parts->m_ReadMsg();
}

void datRecord::addGraph(QString text)
{
    m_parts->addGraph(text);
}

void datRecord::selectColor(QTreeWidgetItem* item, int)
{
    m_parts->selectColor(item);
}

MotorPageTraits datRecord::pageTraits()
{
    MotorPageTraits t = MotorPageTraits::design("datRecord", QStringLiteral("DATRecord"));
    t.inMilliseconds(MotorPageTraits::channelsAfter(QT_TRANSLATE_NOOP("MotorPage", "Time(ms)")), 10000);
    t.durationMaximum = 99999;
    t.stretchAfterSetMode = true;
    // QT_TRANSLATE_NOOP marks the text for translation but leaves it in the source language;
    // whoever shows it must translate it in the same "MotorPage" context.
    t.exportTitle = QT_TRANSLATE_NOOP("MotorPage", "Data logging");
    t.placeSettings(QRect(70, 30, 92, 23), QRect(170, 32, 53, 15), QRect(70, 60, 91, 24), QRect(170, 63, 53, 15));
    return t;
}
