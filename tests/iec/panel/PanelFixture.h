#pragma once

#include "tests/support/FakeIecMeter.h"

#include <memory>

#include <QList>

class IecSession;
class PanelIec;
class QAction;
class UiTest;

// The IEC panel as the test workspace opens it for an IEC test, against a fake meter on
// 127.0.0.1 that listens from init() on, shown at 1600 × 900.
class PanelFixture
{
public:
    PanelFixture();
    ~PanelFixture();

    // Once per test program: recordings go to the test's own data folder, and the panel is
    // registered with the workspace.
    static void prepare();
    // A fresh meter before each test; everything goes after it.
    void init();
    void cleanup();
    // The workspace with the panel on the given function.
    void open(int function = 0);
    // Clicks Connect and waits for the link (and for the settings of an IEC function).
    void connectMeter();
    // Clicks the tool-bar button of the action.
    void click(QAction* action);

    // The registers of single floats, high word first.
    static QList<quint16> floatsToRegs(const QList<float>& values);
    static QList<quint16> floatRegs(float value) { return floatsToRegs({value}); }

    std::unique_ptr<FakeIecMeter> meter;
    std::unique_ptr<UiTest> workspace;
    PanelIec* panel = nullptr;
    IecSession* session = nullptr;
};
