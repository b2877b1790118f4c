// Every window of the program as a user first meets it, in the program's own look (its font and
// style sheet) inside the main window with its docks where they start: the welcome page and the
// ribbon, every test page with its tool bar, a device of each analyser model with its communication
// settings and its settings form, both editors and the CSV viewers, each at 1920 × 1080 and at the
// smallest size it allows, once in English and once in Chinese. Every text is whole and every
// button can be told apart.
#include "ShellFixture.h"

#include "app/CommandRegistry.h"
#include "app/MainWindow.h"
#include "app/WizardPageEquipmentConnect.h"
#include "app/WizardPageTestParam.h"
#include "app/WizardUiEquipment.h"
#include "app/WizardUiTest.h"
#include "tests/support/WhenModal.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/readable/ReadableWindow.h"
#include "ReadableInChinese.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputHarm.h"
#include "viewers/UiInputLerp.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QtTest>

#include <memory>

// Still cut, not mended yet (in both languages): none.
const QStringList stillOpen = {};

class TestShellReadable : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    QString startDir;
    QString language;
    QList<ReadableWindow::Finding> findings;

    void report()
    {
        const QList<ReadableWindow::Finding> expected = findings;
        QStringList known = stillOpen;
        if (language == QLatin1String("cn"))
            known += ReadableInChinese::stillOpen;
        findings = ReadableWindow::without(findings, known);
        qInfo("%d findings expected (still open)", int(expected.size() - findings.size()));
        const QStringList lines = ReadableWindow::describe(findings);
        for (const QString& line : lines)
            qInfo().noquote() << line;
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 findings").arg(findings.size())));
    }

private slots:
    // Every walk once in each language the language menu offers.
    void initTestCase_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("cn") << QStringLiteral("cn");
    }

    void init()
    {
        QFETCH_GLOBAL(QString, lang);
        language = lang;
        startDir = QDir::currentPath();
        ShellFixture::enterRuntimeFolder(QString::fromLatin1(QTest::currentTestFunction()));
        QCOMPARE(TestLanguage::use(language), language);
        ReadableWindow::useProgramLook();
        ReadableWindow::setScreenshotFolder(language == QLatin1String("en") ? QString() : language);
        window.reset(ShellFixture::makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        findings.clear();
    }

    void cleanup()
    {
        ShellFixture::closeOtherWindows(window.get());
        window.reset();
        TestLanguage::use(QStringLiteral("en"));
        QDir::setCurrent(startDir);
    }

    void testPagesAreReadable()
    {
        MessageBoxAnswerer answers(QMessageBox::Ok);
        const QString port = ShellFixture::closedPort();
        findings += ReadableWindow::checkAtBothSizes(window.get(), QStringLiteral("welcome"));
        const QList<QPair<int, int>> tests = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4},
                                              {1, 5}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {4, 0}};
        for (const auto& [type, index] : tests) {
            const QString name = MainWindow::testBaseName(type, index);
            window->addTest(type, window->uniqueTestName(name), QStringLiteral("192.0.2.2"), port);
            findings += ReadableWindow::checkAtBothSizes(window.get(), name);
        }
        report();
    }

    void devicesAreReadable()
    {
        MessageBoxAnswerer answers(QMessageBox::Ok);
        const QString port = ShellFixture::closedPort();
        for (int model = 0; model < 5; ++model) {
            window->addEquipment(model, QStringLiteral("Dev%1").arg(model), QStringLiteral("192.0.2.2"), port);
            QTabWidget* tabs = nullptr;
            for (QTabWidget* t : window->findChildren<QTabWidget*>())
                if (t->tabPosition() == QTabWidget::West && t->isVisible())
                    tabs = t;
            QVERIFY(tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                findings += ReadableWindow::checkAtBothSizes(window.get(), QStringLiteral("device%1-tab%2").arg(model).arg(i));
            }
        }
        report();
    }

    // Both wizards as the ribbon opens them, each page; an address reads as it was typed.
    void wizardsAreReadable()
    {
        QString shownAddress;
        whenModal<WizardUiTest>([&](WizardUiTest* wizard) {
            findings += ReadableWindow::checkAtBothSizes(wizard, QStringLiteral("test-wizard-type"));
            ShellFixture::typeButton(wizard, QStringLiteral("VRT"))->click();
            wizard->next();
            wizard->paramPage()->ipEdit->setText(QStringLiteral("192.0.2.2"));
            shownAddress = wizard->paramPage()->ipEdit->displayText();
            findings += ReadableWindow::checkAtBothSizes(wizard, QStringLiteral("test-wizard-parameters"));
            wizard->reject();
        });
        CommandRegistry::instance().execute(QStringLiteral("sta_operate_newtest"), false);
        QCOMPARE(shownAddress, QStringLiteral("192.0.2.2"));
        whenModal<WizardUiEquipment>([&](WizardUiEquipment* wizard) {
            findings += ReadableWindow::checkAtBothSizes(wizard, QStringLiteral("equipment-wizard-model"));
            wizard->next();
            wizard->connectPage()->EquipmentIP->setText(QStringLiteral("192.0.2.2"));
            shownAddress = wizard->connectPage()->EquipmentIP->displayText();
            findings += ReadableWindow::checkAtBothSizes(wizard, QStringLiteral("equipment-wizard-connect"));
            wizard->reject();
        });
        CommandRegistry::instance().execute(QStringLiteral("sta_operate_newequipment"), false);
        QCOMPARE(shownAddress, QStringLiteral("192.0.2.2"));
        report();
    }

    void editorsAndViewersAreReadable()
    {
        QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(window->wordPadWindow && window->spreadSheetWindow);
        findings += ReadableWindow::checkAtBothSizes(window->wordPadWindow, QStringLiteral("wordpad"));
        findings += ReadableWindow::checkAtBothSizes(window->spreadSheetWindow, QStringLiteral("spreadsheet"));
        for (QWidget* viewer : std::initializer_list<QWidget*>{new UiInput, new UiInputLerp, new UiInputHarm}) {
            viewer->setAttribute(Qt::WA_DeleteOnClose);
            viewer->show();
            QVERIFY(QTest::qWaitForWindowExposed(viewer));
            findings += ReadableWindow::checkAtBothSizes(viewer, QString::fromLatin1(viewer->metaObject()->className()));
        }
        report();
    }
};

QTEST_MAIN(TestShellReadable)
#include "tst_ShellReadable.moc"
