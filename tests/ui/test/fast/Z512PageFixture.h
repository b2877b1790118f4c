#pragma once

#include "tests/support/FakeAnalyser.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include <QStringList>

#include <functional>
#include <memory>

class RecordingPageShell;
class QAction;
class QTreeWidgetItem;
class ZeviR512;

// A Z512 fast-curve page on the fake analyser (speaking the Z512 stream with four elements),
// shown at a fixed size, with the message boxes caught and the addresses the page reports kept.
class Z512PageFixture
{
public:
    explicit Z512PageFixture(const QString& testId = QStringLiteral("z512-1"));
    ~Z512PageFixture();

    ZeviR512* makePage();
    void closePage();

    QAction* action(const QString& name) const;
    void trigger(const QString& name) const;
    // The channel item with this text.
    QTreeWidgetItem* item(const QString& text) const;
    // Waits until the page's curves are built.
    bool waitForGraphs() const;

    // Clicks Connect; true once Start is enabled.
    bool connectPage();
    // Sets Timing, checks the RMS items named, clicks Start and waits for `rows` rows; then
    // clicks Stop and waits until the recording can be browsed.
    bool record(int rows, const QStringList& rmsItems);
    // Answers the next modal dialog of that object name by running `answer` on it.
    static void answerDialog(const QString& objectName, const std::function<void(class QDialog*)>& answer);

    FakeAnalyser fake;
    MessageBoxCatcher boxes;
    QStringList addressUpdates;
    std::unique_ptr<ZeviR512> page;

private:
    std::unique_ptr<RecordingPageShell> m_shell;
    QString m_testId;
};
