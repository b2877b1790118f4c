/*
 * Runs a FakeAnalyser in a worker thread: construction, run() and destruction hand it work by
 * blocking queued calls, which would deadlock if made from that same thread.
 */
#include "tests/support/FakeAnalyserThread.h"

FakeAnalyserThread::FakeAnalyserThread()
{
    m_thread.setObjectName(QStringLiteral("fake analyser"));
    m_thread.start();
    m_fake = new FakeAnalyser;
    m_fake->moveToThread(&m_thread);
    run([this](FakeAnalyser& fake) {
        fake.listen();
        m_port = fake.port();
    });
}

FakeAnalyserThread::~FakeAnalyserThread()
{
    FakeAnalyser* fake = m_fake;
    // Deleted in its own thread, while that thread's event loop still runs.
    QMetaObject::invokeMethod(fake, [fake] { delete fake; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void FakeAnalyserThread::run(const std::function<void(FakeAnalyser&)>& f)
{
    FakeAnalyser* fake = m_fake;
    QMetaObject::invokeMethod(fake, [fake, &f] { f(*fake); }, Qt::BlockingQueuedConnection);
}
