#pragma once

#include "tests/support/FakeAnalyser.h"

#include <QThread>

#include <functional>

// A FakeAnalyser living in a thread of its own, for code under test that waits on its socket in
// the GUI thread (waitForReadyRead): the fake answers while the test's thread is blocked. Set it
// up and read it through run(), which executes in the fake's thread and waits.
class FakeAnalyserThread
{
public:
    FakeAnalyserThread();
    ~FakeAnalyserThread();

    void run(const std::function<void(FakeAnalyser&)>& f);
    quint16 port() const { return m_port; }
    QStringList commands() const { return m_fake->commands(); }
    QByteArray received() const { return m_fake->received(); }

private:
    QThread m_thread;
    FakeAnalyser* m_fake = nullptr;
    quint16 m_port = 0;
};
