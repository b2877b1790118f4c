/*
 * Drives the page under test against a local fake device: the constructor installs a recording
 * shell and starts the fake, then makePage builds the page on the fake's port. The other helpers
 * dereference that page, so makePage comes first. A usual run then goes through connectPage and
 * record, with answerDialog armed ahead of any step that opens a modal dialog.
 */
#include "Z512PageFixture.h"

#include "tests/support/TestPaths.h"
#include "tests/ui/test/shared/PageTestSupport.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/fast/ZeviR512.h"
#include "ui/test/fast/ZeviR512drop.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QtTest>

Z512PageFixture::Z512PageFixture(const QString& testId)
    : m_testId(testId)
{
    // The page's icons and style sheets name "./res/..." as the program finds them beside it.
    PageTestSupport::linkRuntimeResources();
    m_shell = std::make_unique<RecordingPageShell>(addressUpdates);
    PageShell::install(m_shell.get());
    fake.speakZ512(4, 10);
    fake.listen();
}

Z512PageFixture::~Z512PageFixture()
{
    // The page goes first, while the shell it was built under is still installed.
    closePage();
    PageShell::install(nullptr);
}

ZeviR512* Z512PageFixture::makePage()
{
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QString::number(fake.port());
    page = std::make_unique<ZeviR512>(m_testId, ip, port);
    page->resize(1400, 900);
    page->show();
    return page.get();
}

void Z512PageFixture::closePage()
{
    page.reset();
}

QAction* Z512PageFixture::action(const QString& name) const
{
    return page->findChild<QAction*>(name);
}

void Z512PageFixture::trigger(const QString& name) const
{
    QAction* a = action(name);
    // A failed check leaves only this helper; the caller carries on, which is why connectPage
    // reads the resulting action states itself.
    QVERIFY2(a, qPrintable(name));
    QVERIFY2(a->isEnabled(), qPrintable(name + QStringLiteral(" is disabled")));
    a->trigger();
}

QTreeWidgetItem* Z512PageFixture::item(const QString& text) const
{
    for (QTreeWidgetItemIterator it(page->channelTree); *it; ++it) {
        if ((*it)->type() == 2 && (*it)->text(0) == text)
            return *it;
    }
    return nullptr;
}

bool Z512PageFixture::waitForGraphs() const
{
    QCustomPlot* plot = page->plotPanel->plotQh->plot();
    return QTest::qWaitFor([plot] { return plot->graphCount() == 120; }, 5000);
}

bool Z512PageFixture::connectPage()
{
    trigger(QStringLiteral("Connect"));
    return action(QStringLiteral("Start"))->isEnabled() && action(QStringLiteral("Connect"))->text() == "Connected";
}

bool Z512PageFixture::record(int rows, const QStringList& rmsItems)
{
    // Each name must match a type 2 item, since item() returns null otherwise.
    for (const QString& name : rmsItems)
        item(name)->setCheckState(0, Qt::Checked);
    page->timingSpin->setValue(60);
    // The spy exists before Start, so no signal is missed.
    QSignalSpy ready(page->session(), &Z512Session::storeReady);
    trigger(QStringLiteral("Start"));
    Z512Session* session = page->session();
    // The limit in milliseconds grows with the rows: 1000 rows allow 8000.
    if (!QTest::qWaitFor([session, rows] { return session->sampleCount >= quint64(rows); }, rows * 3 + 5000))
        return false;
    trigger(QStringLiteral("Stop"));
    // wait() only sees new emissions, so a signal that already came during the steps above is
    // counted first.
    return ready.count() > 0 || ready.wait(10000);
}

void Z512PageFixture::answerDialog(const QString& objectName, const std::function<void(QDialog*)>& answer)
{
    // Polls because a modal dialog blocks the caller; the dialog's own event loop keeps the timer
    // running. Until a dialog with the given object name is active, the timer goes on ticking.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, objectName, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != objectName)
            return;
        // Stopped before answering, so an event loop run inside the answer cannot trigger it a
        // second time.
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}
