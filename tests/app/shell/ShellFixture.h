#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/WhenModal.h"

#include <functional>

class MainWindow;
class QPushButton;
class WizardUiTest;

// The program's run-time files (ribbon, sheets, resources) in a fresh folder of the running test
// function, made the current directory; the window is built there.
namespace ShellFixture {
void enterRuntimeFolder(const QString& name);
MainWindow* makeWindow();
// The wizard's test-type button with that title, or null.
QPushButton* typeButton(WizardUiTest* wizard, const QString& title);
// Runs the test wizard as a user does: the type button with this title, entry typeIndex of the
// test types, the address given, Finish.
void newTestThroughWizard(const QString& button, int typeIndex, const QString& ip);
// A port on 127.0.0.1 that nothing listens on: no page finds an analyser there.
QString closedPort();
// Every other visible window closed as a user closes it (the views ask first: answered yes), and
// those that go when closed gone.
void closeWindowsBut(const QWidget* window);
}

