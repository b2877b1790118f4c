#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/TestPaths.h"

#include "platform/Registry.h"
#include "store/Hdf5Reader.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPointer>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A window holding the page, as the test workspace holds it; closing the window destroys the page.
struct PageWindow
{
    QPointer<QWidget> window;
    QPointer<LVRT> page;

    PageWindow(const QString& ip, const QString& port)
    {
        window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(window);
        QString address = ip;
        QString portText = port;
        page = new LVRT(QString(), address, portText, nullptr);
        layout->addWidget(page);
        window->resize(1400, 900);
        window->show();
    }
    ~PageWindow()
    {
        // Deleted directly, a shown window that deletes itself on close would also post its own
        // deletion, which the page's destructor would then run while processing events.
        if (window)
            window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete window;
    }
};

// Some other server: answers a connection with its own protocol or hangs up at once.
class ForeignServer : public QTcpServer
{
public:
    explicit ForeignServer(const QByteArray& greeting)
        : greeting(greeting)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = nextPendingConnection()) {
                if (!this->greeting.isEmpty())
                    client->write(this->greeting);
                client->disconnectFromHost();
            }
        });
    }
    QByteArray greeting;
};

}

// The link of the LVRT page as a user meets it: closing the window while it records, an analyser
// that goes away mid-run, and an address where some other server answers.
class TestLvrtPageLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closingWhileRecordingOpensNoBox();
    void lostLinkReadsConnectAgain();
    void otherServerGivesOneBox_data();
    void otherServerGivesOneBox();
};

void TestLvrtPageLink::initTestCase()
{
    QVERIFY(QDir::setCurrent(TestPaths::freshDir(QStringLiteral("link"))));
    Registry::remove(QStringLiteral("LVRT"));
}

void TestLvrtPageLink::closingWhileRecordingOpensNoBox()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    MessageBoxCatcher boxes;
    PageWindow shown(fake.address(), QString::number(fake.port()));
    QVERIFY(QTest::qWaitForWindowExposed(shown.window));

    shown.page->m_connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shown.page->session()->isConnected(), 10000);
    shown.page->m_timingSpin->setValue(30);
    shown.page->m_startAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shown.page->session()->sampleCount() >= 4 * 12800, 15000);

    QElapsedTimer closing;
    closing.start();
    QVERIFY(shown.window->close());
    QTRY_VERIFY(shown.page.isNull());
    // The threads end within their own waits (stream 3 + 1 s, power 2 + 1 s, store 3 s).
    QVERIFY2(closing.elapsed() < 10000, qPrintable(QString::number(closing.elapsed())));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
    QTRY_VERIFY(!fake.isStreaming());

    Hdf5Reader recording;
    QVERIFY(recording.open(QDir::current().filePath(QStringLiteral("LVRT.h5"))));
    QVERIFY2(recording.rawSamples() >= 4 * 12800, qPrintable(QString::number(recording.rawSamples())));
}

void TestLvrtPageLink::lostLinkReadsConnectAgain()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    fake.disconnectAfter(400);  // two seconds into the run
    MessageBoxCatcher boxes;
    PageWindow shown(fake.address(), QString::number(fake.port()));
    shown.page->m_connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shown.page->session()->isConnected(), 10000);
    QCOMPARE(shown.page->m_connectAction->text(), QStringLiteral("Connected"));
    shown.page->m_timingSpin->setValue(30);
    shown.page->m_startAction->trigger();

    QTRY_VERIFY_WITH_TIMEOUT(boxes.titles.contains(QStringLiteral("Error")), 15000);
    QVERIFY(!shown.page->session()->isConnected());
    QCOMPARE(shown.page->m_connectAction->text(), QStringLiteral("Connect"));
    QVERIFY(!shown.page->m_connectAction->isChecked());
    QVERIFY(!shown.page->m_startAction->isEnabled());
    QVERIFY(!shown.page->m_stopAction->isEnabled());
    // Connect works again from there.
    shown.page->m_connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shown.page->session()->isConnected(), 10000);
    QVERIFY(shown.page->m_startAction->isEnabled());
}

void TestLvrtPageLink::otherServerGivesOneBox_data()
{
    QTest::addColumn<QByteArray>("greeting");
    QTest::newRow("answers in its own protocol") << QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n");
    QTest::newRow("hangs up at once") << QByteArray();
}

void TestLvrtPageLink::otherServerGivesOneBox()
{
    QFETCH(QByteArray, greeting);
    ForeignServer server(greeting);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString port = QString::number(server.serverPort());
    MessageBoxCatcher boxes;
    PageWindow shown(QStringLiteral("127.0.0.1"), port);
    shown.page->m_connectAction->trigger();
    // The set-up's answer is the link's last report: every box the attempt opens is there by then.
    QTRY_VERIFY_WITH_TIMEOUT(!shown.page->session()->isConnecting(), 10000);
    QTRY_VERIFY(!boxes.texts.isEmpty());
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("The device at 127.0.0.1:%1 did not answer as a power analyser.\n"
                                                     "Please check the IP address and the port.")
                                          .arg(port)});
    QVERIFY(!shown.page->session()->isConnected());
    QCOMPARE(shown.page->m_connectAction->text(), QStringLiteral("Connect"));
}

QTEST_MAIN(TestLvrtPageLink)
#include "tst_LvrtPageLink.moc"
