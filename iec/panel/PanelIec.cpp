/*
 * Ties the IEC page's widgets to an IecSession, which supplies the bus, store and poll timer used
 * here. The constructor makes the session before anything else, since the panel copies its
 * pointers. Afterwards the session's state decides which export runs, while size changes arrive
 * through eventFilter() and resizeEvent() and are turned into layout updates, some at once and
 * some on the next turn of the event loop.
 */
#include "iec/panel/PanelIec.h"

#include "iec/link/IecBus.h"
#include "iec/panel/IecWidgetFactory.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"

#include <QEvent>
#include <QResizeEvent>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <qcustomplot.h>

PanelIec::PanelIec(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : QWidget(parent)
    , testId(id)
    , hostIp(ip)
    , hostPort(port)
{
    // The session makes the bus (its link-lost signal reaches the session queued), the two purges
    // of stale recordings and the store, in this order.
    session = new IecSession(id, this);
    session->hostIp = ip;
    session->hostPort = port;
    bus = session->bus;
    store = session->store;
    pollTimer = session->pollTimer;
    connect(bus, &IecBus::traffic, this, &PanelIec::onTraffic);
    buildPanelUi();
    connectSession();
    rebuildFunctionStrip();
    syncActions();
}

PanelIec::~PanelIec()
{
    // Both are cut off first, so that no signal sent during the shutdown below reaches a panel
    // that is being destroyed.
    session->disconnect(this);
    bus->disconnect(this);
    if (session->isWaiting()) {
        // Closed while a blocking call waits further down the stack: the session outlives the
        // panel until that call has unwound, then deletes itself.
        session->abandon();
        return;
    }
    // Both exports are ended while the session is still running; shutDown() comes last.
    session->endExport(false);
    session->endTrendExport(false);
    session->shutDown();
}

void PanelIec::exportDispatch()
{
    // The first match wins: kinds 9 and 4 count only under Normal and go before the records tab,
    // and the records tab goes before the Harmonics export.
    const int kind = session->currentViewKind();
    if (session->funcKind == IecFunc::Normal && kind == 9)
        exportTrendCsv();
    else if (session->funcKind == IecFunc::Normal && kind == 4)
        exportWaveCsv();
    else if (session->onRecordsTab())
        exportRecords();
    else if (session->funcKind == IecFunc::Harmonics)
        exportHarm();
    else
        exportCsv();
}

bool PanelIec::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && qobject_cast<QToolButton*>(watched))
        return true;
    if (event->type() == QEvent::ToolTip && (watched == voltPlot || watched == currPlot))
        return true;
    if (event->type() == QEvent::Show && (watched == voltPlot || watched == currPlot))
        QTimer::singleShot(0, this, [this, plot = static_cast<QCustomPlot*>(watched)] { replotShown(plot); });
    if (event->type() == QEvent::Resize) {
        if (watched == chartSplitter) {
            QTimer::singleShot(0, this, &PanelIec::applyChartSplitRatio);
            syncResultLayout(false, true);
        } else if (watched == voltPlot || watched == currPlot || watched == chartBtnRow) {
            placeChartButtons();
        } else if (watched == mainTable->viewport() || watched == auxTable->viewport()) {
            fitColumnsToWidth(watched == mainTable->viewport() ? mainTable : auxTable);
        }
    }
    // Resize and show events are passed on, so the watched widgets still handle them themselves.
    return QWidget::eventFilter(watched, event);
}

void PanelIec::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    syncResultLayout(false, true);
    // The flag is read now and not when the timer fires. The second pass runs after the pending
    // resize work and is left out once the flag is set.
    if (!splitUserMoved)
        QTimer::singleShot(0, this, [this] { syncResultLayout(true, true); });
}
