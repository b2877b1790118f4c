// Every window of the program as a user first meets it, in the program's own look (its font and
// style sheet) inside the main window with its docks where they start: the welcome page and the
// ribbon, every test page with its tool bar, a device of each analyser model with its communication
// settings and its settings form, both editors and the CSV viewers, and the consolidation,
// aggregation and configuration views the ribbon opens, each at 1920 × 1080 and at the smallest
// size it allows, once in English and once in Chinese. Every text is whole and every button can be
// told apart.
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
#include "tests/views/acquisition/MenuChooser.h"
#include "ReadableInChinese.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputHarm.h"
#include "viewers/UiInputLerp.h"
#include "views/configuration/equipMsel.h"
#include "views/consolidation/UiViewDrop.h"
#include "views/consolidation/UiViewWave.h"
#include "views/equipM.h"
#include "views/paramtree/DialogPara.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

// Still cut, not mended yet (in both languages): none.
const QStringList stillOpen = {};

namespace {

// The view of that class the ribbon's command opened last.
template <class View>
View* openedView()
{
    View* view = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<View*>(top); v && v->isVisible())
            view = v;
    return view;
}

// The first item of that type in a view's data-source tree, shown as the user scrolls to it.
QTreeWidgetItem* firstItemOfType(QTreeWidget* tree, int type)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->type() == type) {
            tree->scrollToItem(*it);
            return *it;
        }
    return nullptr;
}

void clickItem(QTreeWidget* tree, QTreeWidgetItem* item, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = tree->visualItemRect(item).center();
    if (button == Qt::RightButton)
        QTest::mousePress(tree->viewport(), button, {}, at);
    else
        QTest::mouseClick(tree->viewport(), button, {}, at);
}

// Clicks the tool-bar button of the action with that text or tool tip; false when there is none.
bool clickToolBarAction(QWidget* view, const QString& textOrTip)
{
    for (QToolBar* bar : view->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->text() == textOrTip || action->toolTip() == textOrTip)
                if (QWidget* button = bar->widgetForAction(action)) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return true;
                }
    return false;
}

}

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

    // The three views the ribbon opens, over a device page as the user has it open: each window at
    // both sizes, then as the user changes it: a curve dropped on the consolidation chart with its
    // zoom band opened, a parameter ticked into the aggregation table, and in the configuration view
    // a parameter's options, the table hidden, and the dialog of a new script parameter.
    void viewsAreReadable()
    {
        MessageBoxAnswerer answers(QMessageBox::Ok);
        window->addEquipment(1, QStringLiteral("Dev1"), QStringLiteral("192.0.2.2"), ShellFixture::closedPort());
        const auto tr = [](const char* context, const char* text) { return QCoreApplication::translate(context, text); };

        CommandRegistry::instance().execute(QStringLiteral("equ_apply_view"), false);
        auto* consolidation = openedView<UiViewWave>();
        QVERIFY(consolidation);
        findings += ReadableWindow::checkAtBothSizes(consolidation, QStringLiteral("consolidation"));
        QTreeWidgetItem* curve = firstItemOfType(consolidation->treeWidget, 2);
        QVERIFY(curve);
        {
            // Straight to the panel: the application routes drop events only to a running drag's target.
            std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(curve));
            QDropEvent drop(consolidation->canvas->rect().center(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            static_cast<QObject*>(consolidation->canvas)->event(&drop);
            QVERIFY(drop.isAccepted());
        }
        QVERIFY(clickToolBarAction(consolidation, tr("UiViewWave", "Zoom window")));
        QVERIFY(consolidation->zoomShown);
        findings += ReadableWindow::checkAtBothSizes(consolidation, QStringLiteral("consolidation-zoom"));

        CommandRegistry::instance().execute(QStringLiteral("equ_multi_view"), false);
        equipM* aggregation = window->aggregationView;
        QVERIFY(aggregation && aggregation->isVisible());
        findings += ReadableWindow::checkAtBothSizes(aggregation, QStringLiteral("aggregation"));
        QTreeWidgetItem* value = firstItemOfType(aggregation->treeWidget, 2);
        QVERIFY(value);
        value->setCheckState(0, Qt::Checked);
        QCOMPARE(aggregation->headers.size(), 2);
        findings += ReadableWindow::checkAtBothSizes(aggregation, QStringLiteral("aggregation-ticked"));
        aggregation->close();

        CommandRegistry::instance().execute(QStringLiteral("equ_multi_view2"), false);
        auto* configuration = openedView<equipMsel>();
        QVERIFY(configuration);
        findings += ReadableWindow::checkAtBothSizes(configuration, QStringLiteral("configuration"));
        // The script notes beside the tree wrap within the panel: every line whole in view.
        QListWidget* notes = configuration->listWidget;
        QVERIFY(notes->isVisible());
        for (int i = 0; i < notes->count(); ++i) {
            const QRect shown = notes->visualItemRect(notes->item(i));
            const QRect needed = notes->fontMetrics().boundingRect(QRect(0, 0, shown.width() - 8, 4000),
                                                                   Qt::TextWordWrap, notes->item(i)->text());
            QVERIFY2(shown.right() < notes->viewport()->width() && needed.height() <= shown.height(),
                     qPrintable(QStringLiteral("\"%1\" drawn in %2 x %3 of %4 px, needs %5 px high")
                                    .arg(notes->item(i)->text()).arg(shown.width()).arg(shown.height())
                                    .arg(notes->viewport()->width()).arg(needed.height())));
        }
        QTreeWidgetItem* option = firstItemOfType(configuration->treeWidget, 2);
        QVERIFY(option);
        clickItem(configuration->treeWidget, option);
        QCOMPARE(configuration->treeWidget->currentItem(), option);
        option->setCheckState(0, Qt::Checked);
        findings += ReadableWindow::checkAtBothSizes(configuration, QStringLiteral("configuration-options"));
        QTest::mouseClick(configuration->hideTableButton, Qt::LeftButton);
        QVERIFY(configuration->hideTableButton->isChecked());
        findings += ReadableWindow::checkAtBothSizes(configuration, QStringLiteral("configuration-table-hidden"));
        bool dialogSeen = false;
        whenModal<DialogPara>([&](DialogPara* dialog) {
            dialogSeen = true;
            findings += ReadableWindow::checkAtBothSizes(dialog, QStringLiteral("configuration-script-parameter"));
            dialog->reject();
        });
        MenuChooser chooser(tr("equipMsel", "Add script parameters"));
        configuration->treeWidget->scrollToItem(configuration->scriptCategory);
        clickItem(configuration->treeWidget, configuration->scriptCategory, Qt::RightButton);
        QTRY_VERIFY(dialogSeen);
        report();
    }
};

QTEST_MAIN(TestShellReadable)
#include "tst_ShellReadable.moc"
