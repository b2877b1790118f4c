#include "ShellFixture.h"

#include "app/MainWindow.h"
#include "app/CommandRegistry.h"
#include "app/DeviceSearch.h"
#include "app/WizardPageTest.h"
#include "app/WizardPageTestParam.h"
#include "app/WizardUiTest.h"
#include "tests/support/TestPaths.h"

#include <QAbstractButton>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>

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
    QFile::copy(shipped + "/ribbon.json", dir + "/config/ribbon.json");
    const QStringList parameterFiles = QDir(shipped).entryList({QStringLiteral("*.xml")}, QDir::Files);
    for (const QString& name : parameterFiles)
        QFile::copy(shipped + "/" + name, dir + "/config/" + name);
    for (const char* sheet : {"darkstyle.qss", "dock.qss", "ribbon.qss", "office.qss"})
        QFile::copy(runtime + "/theme/" + sheet, dir + "/theme/" + sheet);
    QFile::link(runtime + "/res", dir + "/res");
    QDir::setCurrent(dir);
    // Searches of the wizards stay on loopback, from any free port.
    DeviceSearch::endpoints() = DeviceSearch::Endpoints{QHostAddress(QHostAddress::LocalHost), 0, 9};
}

MainWindow* makeWindow()
{
    auto* window = new MainWindow;
    window->resize(1400, 900);
    window->show();
    return window;
}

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
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QString::number(probe.serverPort());
}

void closeWindowsBut(const QWidget* window)
{
    MessageBoxAnswerer answers(QMessageBox::Yes);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible())
            top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void newTestThroughWizard(const QString& button, int typeIndex, const QString& ip)
{
    whenModal<WizardUiTest>([=](WizardUiTest* wizard) {
        typeButton(wizard, button)->click();
        wizard->next();
        auto* param = qobject_cast<WizardPageTestParam*>(wizard->currentPage());
        param->typeCombo->setCurrentIndex(typeIndex);
        param->ipEdit->setText(ip);
        wizard->button(QWizard::FinishButton)->click();
    });
    CommandRegistry::instance().execute(QStringLiteral("sta_operate_newtest"), false);
}

}
