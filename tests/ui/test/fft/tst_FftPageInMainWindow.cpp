/*
 * Exercises the path from the window's project data to the page and back. The test adds an entry
 * to the project, reaches its page through the dock and the workspace's first tab, and operates it
 * by the object names of its fields and actions, so renaming one of those breaks the lookups. The
 * waits keep the event loop running while the capture goes on.
 */
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/FakeAnalyserThread.h"

#include "app/MainWindow.h"
#include "app/UiTest.h"
#include "libs/docking/DockWidget.h"
#include "ui/test/fft/fftTest.h"
#include "ui/test/fft/fftTestRegistration.h"
#include "ui/test/fft/fftTestdrop.h"

#include <QAction>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>
#include <qcustomplot.h>

#include <memory>

// The FFT test page in the real main window: opened for a new "FFT" test, it captures from the
// analyser at the address typed into it and the project keeps that address.
class TstFftPageInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void captureRecordsTheTestAddress();
};

void TstFftPageInMainWindow::captureRecordsTheTestAddress()
{
    QVERIFY(registerFftTestPage());
    ShellFixture::enterRuntimeFolder(QStringLiteral("shell"));
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    FakeAnalyserThread fake;
    fake.run([](FakeAnalyser& a) { a.speakWaveformPage(230.0, 50.0); });
    std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
    // This address differs on purpose from the one typed in below, so the final comparisons pass
    // only if the page's edits reached the project.
    window->addTest(2, QStringLiteral("Sampling-FFT"), QStringLiteral("10.0.0.9"), QStringLiteral("30000"));
    const QString id = window->doc.tests.orderedKeys().first();
    auto* workspace = qobject_cast<UiTest*>(window->testDocks.value(id)->widget());
    QVERIFY(workspace);
    auto* page = qobject_cast<fftTest*>(workspace->tabs()->widget(0));
    QVERIFY(page);

    page->findChild<QLineEdit*>("ipEdit")->setText(QStringLiteral("127.0.0.1"));
    page->findChild<QLineEdit*>("portEdit")->setText(QString::number(fake.port()));
    page->findChild<QSpinBox*>("timingSpin")->setValue(1);
    page->findChild<QAction*>("Connect")->trigger();
    QCOMPARE(page->findChild<QAction*>("Connect")->text(), QStringLiteral("Connected"));
    page->findChild<QAction*>("Start")->trigger();
    QAction* stop = page->findChild<QAction*>("Stop");
    // Stop must first become enabled; otherwise the next wait could be met by the state before the
    // capture began.
    QTRY_VERIFY(stop->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 6000);
    // The spectrum may be drawn some time after the capture ends, so this is polled too.
    QTRY_COMPARE(page->plotPanel()->plotM->graphCount(), 1);

    QCOMPARE(window->doc.tests.value(id)->ip, QStringLiteral("127.0.0.1"));
    QCOMPARE(window->doc.tests.value(id)->port, QString::number(fake.port()));
    QCOMPARE(answerer.seen, QStringList());
    window.reset();
}

QTEST_MAIN(TstFftPageInMainWindow)
#include "tst_FftPageInMainWindow.moc"
