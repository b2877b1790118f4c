#pragma once

#include "app/services/PageShell.h"
#include "tests/support/FakeAnalyser.h"

#include <QStringList>

// What the tests of the test pages with a link of their own (FFT test, dip extraction) share.

// The main window as far as a page reaches it: the addresses it reports are kept as
// "<test id> <ip>:<port>".
class RecordingPageShell : public PageShell
{
public:
    explicit RecordingPageShell(QStringList& addresses)
        : m_addresses(addresses)
    {
    }
    QObject* window() const override { return nullptr; }
    void updateTestAddress(const QString& testId, const QString& ip, const QString& port) override
    {
        m_addresses << testId + QLatin1Char(' ') + ip + QLatin1Char(':') + port;
    }
    bool connectEquipment(const QString&) override { return false; }
    bool disconnectEquipment(const QString&) override { return false; }
    void updateEquipmentAddress(const QString&, const QString&, const QString&, double) override {}
    QTabWidget* parameterTabs() const override { return nullptr; }
    void setCurrentEquipmentPage(UiEquipment*) override {}
    void setDockIcon(const QString&, const QString&) override {}
    void setActionChecked(const QString&, bool) override {}

private:
    QStringList& m_addresses;
};

class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace PageTestSupport {
// Triggers the page's action of that object name: an enabled one, or one the page keeps hidden
// (a hidden action counts as disabled, yet triggers).
void trigger(QWidget* page, const QString& name);
// Clicks the tool-bar button of the page's action of that object name.
void clickTool(QWidget* page, const QString& name);
// A double click on the tree's item as the window system delivers it: press, release, then the
// double click in place of the second press.
void doubleClickItem(QTreeWidget* tree, QTreeWidgetItem* item);
// Clicks "Connect"; true once the page shows "Connected" and Start is enabled.
bool connectPage(QWidget* page);
// Sets "timingSpin", clicks "Start" and waits until the capture has run and ended.
bool capture(QWidget* page, int seconds);
// Answers the next file dialog with path typed into its name field (empty: cancel).
void answerFileDialog(const QString& path);
// Links the program's run-time "res" folder into the working folder: pages name "./res/...".
void linkRuntimeResources();

// Makes the fixture's page and starts a capture on it while the analyser answers but its frames
// never arrive whole (they lack the closing line feed); false when the page did not connect.
template <class Fixture>
bool startSilentCapture(Fixture& f)
{
    f.fake.run([](FakeAnalyser& a) {
        a.speakWaveformPage(230.0, 50.0);
        a.setFramesEndWithLineFeed(false);
    });
    f.makePage();
    if (!f.connectPage())
        return false;
    f.trigger("Start");
    return true;
}
}
