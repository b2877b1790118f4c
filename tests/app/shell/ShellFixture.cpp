/*
 * Puts a test into a folder of its own, builds the main window there and drives it through its
 * commands, wizard and viewers. The folder has to be entered before the window is made, because
 * the window then works from relative paths in it. Whatever opens a modal dialog is prepared
 * beforehand: whenModal is given its steps before the command runs, and a MessageBoxAnswerer lives
 * as long as questions may come. Devices and tests get loopback addresses and a port released a
 * moment earlier, so no real analyser is reached.
 */
#include "ShellFixture.h"

#include "app/MainWindow.h"
#include "app/CommandRegistry.h"
#include "app/DeviceSearch.h"
#include "app/IconTheme.h"
#include "app/WizardPageTest.h"
#include "app/WizardPageTestParam.h"
#include "app/WizardUiTest.h"
#include "tests/support/TestPaths.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputHarm.h"
#include "viewers/UiInputLerp.h"

#include <QAbstractButton>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

namespace ShellFixture {

void enterRuntimeFolder(const QString& name)
{
    const QString dir = TestPaths::freshDir(name);
    const QString runtime = TestPaths::runtimeDir();
    QDir(dir).mkpath(QStringLiteral("config"));
    QDir(dir).mkpath(QStringLiteral("theme"));
    // The configuration as the program ships it (the run-time copy holds what the program saved
    // when it ran there): the ribbon and the parameter files of the analyser models, which the
    // instrument pages read and write.
    const QString shipped = TestPaths::sourceDir() + QStringLiteral("/config");
    // QFile::copy does not overwrite an existing file, so these copies rely on the folder being
    // fresh.
    QFile::copy(shipped + "/ribbon.json", dir + "/config/ribbon.json");
    const QStringList parameterFiles = QDir(shipped).entryList({QStringLiteral("*.xml")}, QDir::Files);
    // Inside this loop name is a parameter file and hides the folder name passed in.
    for (const QString& name : parameterFiles)
        QFile::copy(shipped + "/" + name, dir + "/config/" + name);
    for (const char* sheet : {"darkstyle.qss", "dock.qss", "ribbon.qss", "office.qss"})
        QFile::copy(runtime + "/theme/" + sheet, dir + "/theme/" + sheet);
    // These are links, not copies: on systems with symbolic links, a write below them would land
    // in the run-time folder that other tests share.
    QFile::link(runtime + "/res", dir + "/res");
    QFile::link(runtime + "/theme/icons", dir + "/theme/icons");
    // The current directory belongs to the whole process, so a test that calls this has to restore
    // the old one itself.
    QDir::setCurrent(dir);
    // As the program does once it is in its folder.
    IconTheme::install(dir);
    // Searches of the wizards stay on loopback, from any free port.
    DeviceSearch::endpoints() = DeviceSearch::Endpoints{QHostAddress(QHostAddress::LocalHost), 0, 9};
}

// The caller owns the window. It is shown but perhaps not yet exposed, so a test that needs it on
// screen waits for that.
MainWindow* makeWindow()
{
    auto* window = new MainWindow;
    window->resize(1400, 900);
    window->show();
    return window;
}

// The title stands in a label inside the button, not in the button's own text, and must match
// exactly.
QPushButton* typeButton(WizardUiTest* wizard, const QString& title)
{
    for (QPushButton* button : wizard->typePage()->findChildren<QPushButton*>())
        for (QLabel* label : button->findChildren<QLabel*>())
            if (label->text() == title)
                return button;
    return nullptr;
}

QString closedPort()
{
    // Port 0 lets the system choose. The probe stops listening when it goes out of scope, so the
    // port is free on return but not reserved.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QString::number(probe.serverPort());
}

void newTestThroughWizard(const QString& button, int typeIndex, const QString& ip)
{
    whenModal<WizardUiTest>([=](WizardUiTest* wizard) {
        // The title has to exist on the type page, since the result is used without a null check.
        typeButton(wizard, button)->click();
        wizard->next();
        auto* param = qobject_cast<WizardPageTestParam*>(wizard->currentPage());
        param->typeCombo->setCurrentIndex(typeIndex);
        param->ipEdit->setText(ip);
        wizard->button(QWizard::FinishButton)->click();
    });
    CommandRegistry::instance().execute(QStringLiteral("sta_operate_newtest"), false);
}

QStringList openEveryWindow(MainWindow* window)
{
    // A page that asks something on its way up (a device's acquisition panel) is answered.
    MessageBoxAnswerer answers(QMessageBox::Ok);
    const QString port = closedPort();
    QStringList names;
    for (int model = 0; model < 5; ++model) {
        names << QStringLiteral("Dev%1").arg(model);
        window->addEquipment(model, names.last(), QStringLiteral("127.0.0.%1").arg(model + 1), port);
    }
    const QList<QPair<int, int>> tests = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4},
                                          {1, 5}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {4, 0}};
    // Only the type reaches addTest; the index just selects the base name, so {1, 3} opens a type
    // 1 test named after entry 3. Each name is requested after the previous test was added.
    for (const auto& [type, index] : tests) {
        names << window->uniqueTestName(MainWindow::testBaseName(type, index));
        window->addTest(type, names.last(), QStringLiteral("127.0.0.1"), port);
    }
    names << QStringLiteral("PowerQuality");
    window->addTest(4, names.last(), QStringLiteral("127.0.0.1"), port);

    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    for (QWidget* viewer : std::initializer_list<QWidget*>{new UiInput, new UiInputLerp, new UiInputHarm}) {
        // The viewers have no parent, so closing them is what frees them.
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->show();
    }
    CommandRegistry::instance().execute(QStringLiteral("equ_apply_view"), false);
    CommandRegistry::instance().execute(QStringLiteral("equ_multi_view"), false);
    CommandRegistry::instance().execute(QStringLiteral("equ_multi_view2"), false);
    QTest::qWait(200);
    return names;
}

void closeOtherWindows(const QWidget* window)
{
    // The views ask before they close.
    MessageBoxAnswerer answers(QMessageBox::Yes);
    // topLevelWidgets returns a list of its own, so closing windows does not change what the loop
    // walks over.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible())
            top->close();
    // The views made anew on every run go when closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}
