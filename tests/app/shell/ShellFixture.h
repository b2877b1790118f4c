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

// The program's run-time files (ribbon, sheets, resources, icon theme) in a fresh folder of the
// running test function, made the current directory with the icon theme installed; the window is
// built there.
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
// Every window of the program as a user opens it, at a port nothing answers: a device of each
// analyser model, every test the wizard makes and the power-quality page, both editors, the three
// CSV viewers as the ribbon makes them (before a file is read into them), and the consolidation,
// aggregation and configuration views. Returns the names the user gave (device aliases, test
// names). The program's own pages must be linked (the whole program).
QStringList openEveryWindow(MainWindow* window);
// Closes every window but the main one, answering the views' questions, and lets them go.
void closeOtherWindows(const QWidget* window);
}

