#pragma once

#include "instrument/UiEquipment.h"
#include "tests/support/FakeAnalyserThread.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTest>

// All that a page wrote to its analyser since the fake had received `mark` bytes: the test writes
// a line of its own through the page's socket last, and since TCP keeps the order, whatever the
// page wrote before it has arrived once that line has.
inline QByteArray writtenSince(UiEquipment* page, const FakeAnalyserThread& fake, qsizetype mark)
{
    static const QByteArray last = QByteArrayLiteral("*CLS\n");
    if (!page || !page->m_socket)
        return QByteArrayLiteral("<no socket>");
    page->m_socket->write(last);
    page->m_socket->flush();
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        const QByteArray all = fake.received();
        const qsizetype at = all.indexOf(last, mark);
        if (at >= 0)
            return all.mid(mark, at - mark);
        QTest::qWait(5);
    }
    return QByteArrayLiteral("<the line written last did not arrive>");
}
