/*
 * Forwards each slot call to one of two helpers: link events go to the frame made in the
 * constructor, curve events to the curve list that the derived page supplies.
 */
#include "ui/test/shared/link/LinkTestPage.h"

#include "ui/test/shared/link/LinkPageFrame.h"
#include "ui/test/shared/panel/TestPageCurveList.h"

LinkTestPage::LinkTestPage(const QString& testId, const QString& ip, const QString& port, QWidget* parent)
    : QWidget(parent)
    , m_frame(new LinkPageFrame(this, testId, ip, port))
{
}

LinkTestPage::~LinkTestPage() = default;

void LinkTestPage::commDeConnect()
{
    m_frame->peerClosed();
}

void LinkTestPage::ClientReadError(QAbstractSocket::SocketError)
{
    m_frame->readError();
}

void LinkTestPage::m_ReadMsg()
{
    m_frame->readAvailable();
}

void LinkTestPage::timeOut()
{
    m_frame->tick();
}

// The curve slots use m_curveList unchecked, and it starts out null, so a page has to set it
// before connecting anything to them.
void LinkTestPage::ItemCheckChanged(QTreeWidgetItem* item, int column)
{
    m_curveList->itemCheckChanged(item, column);
}

void LinkTestPage::reSizer(QString)
{
    m_curveList->reSizer();
}

void LinkTestPage::rangDis(bool on, double lower, double upper)
{
    m_curveList->rangDis(on, lower, upper);
}

void LinkTestPage::addGraph(QString source)
{
    m_curveList->addGraph(source);
}

void LinkTestPage::selectColor(QTreeWidgetItem* item, int)
{
    m_curveList->selectColor(item);
}
