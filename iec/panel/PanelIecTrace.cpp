// PanelIec: the raw-frame console: every traced frame listed with its time, the explanation of
// the last received one, a typed frame sent and the request of the current view loaded.

#include "iec/panel/PanelIec.h"

#include "iec/panel/session/IecSession.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

// Keeps a rolling log of traced frames and lets the user send a frame by hand. onTraffic appends a
// row per frame and explains received ones in rawReplyLabel, which sendRaw also uses for its error
// text and clearTrace resets.
void PanelIec::onTraffic(bool tx, QByteArray bytes)
{
    const int row = traceTable->rowCount();
    traceTable->insertRow(row);
    const double t = double(QDateTime::currentMSecsSinceEpoch() - session->connectMs) / 1000.0;
    QString hex;
    // Only the hex text is shortened; the length column still gives the full size.
    const bool cut = bytes.size() > 48 && !session->traceFull;
    hex = QString::fromLatin1((cut ? bytes.left(48) : bytes).toHex(' ').toUpper());
    if (cut)
        hex += tr(" …");
    traceTable->setItem(row, 0, new QTableWidgetItem(QString::number(t, 'f', 3)));
    traceTable->setItem(row, 1, new QTableWidgetItem(tx ? tr("Send") : tr("Receive")));
    traceTable->setItem(row, 2, new QTableWidgetItem(QString::number(bytes.size())));
    traceTable->setItem(row, 3, new QTableWidgetItem(hex));
    // Drops the oldest rows, keeping at most 300.
    while (traceTable->rowCount() > 300)
        traceTable->removeRow(0);
    traceTable->scrollToBottom();
    if (tx || bytes.size() <= 2)
        return;
    rawReplyLabel->setText(IecSession::describeReply(bytes));
}

void PanelIec::sendRaw()
{
    QString result;
    QPointer<PanelIec> self(this);
    const bool ok = session->sendRaw(rawEdit->text(), &result);
    // The panel can be gone once the send returns, so no member is touched before this check.
    if (!self)
        return;
    if (!ok && !result.isEmpty())
        rawReplyLabel->setText(result);
}

void PanelIec::clearTrace()
{
    traceTable->setRowCount(0);
    rawReplyLabel->setText(QStringLiteral("—"));
}

void PanelIec::loadBlockFrame()
{
    const QByteArray frame = session->currentBlockFrame();
    // Without a frame for the current view, the typed text stays.
    if (!frame.isEmpty())
        rawEdit->setText(QString::fromLatin1(frame.toHex(' ').toUpper()));
}
