#pragma once

#include "tests/support/FakeAnalyser.h"
#include "tests/support/FakeAnalyserThread.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include <QString>
#include <QStringList>

#include <memory>

class FastExtraction;
class PageShell;
class QAction;
class QCPGraph;
class QCustomPlot;
class QTreeWidget;
class QTreeWidgetItem;

// A dip-extraction page on the fake analyser (in a thread of its own), with message boxes caught,
// the addresses the page reports kept and an output folder of the test's own.
class ExtractionPageFixture
{
public:
    explicit ExtractionPageFixture(const QString& testId = QStringLiteral("dip-1"));
    ~ExtractionPageFixture();

    // A shown page with the fake's address.
    FastExtraction* makePage();
    void closePage();

    QAction* action(const QString& name) const;
    // Triggers an enabled action, or one the page keeps hidden.
    void trigger(const QString& name) const;
    QCustomPlot* chart() const;
    QTreeWidget* tree() const;
    QTreeWidgetItem* item(const QString& name) const;
    // The curve of that name on the chart, or null.
    QCPGraph* curve(const QString& name) const;

    // The fake streams a 230 V / 50 Hz sine with this dip.
    void scriptDip(const FakeAnalyser::RideThroughDip& dip);
    // Clicks Connect; true once the page shows "Connected".
    bool connectPage();
    // Sets Timing, clicks Start and waits until the capture has ended.
    bool capture(int seconds);
    // Clicks the check box of a curve item.
    void clickCheckBox(QTreeWidgetItem* item);
    // Types the five analysis inputs and clicks "Analyse dip".
    void analyse(const QString& injection, const QString& dropTo, const QString& rated,
                 const QString& power = QStringLiteral("10"), const QString& frequency = QStringLiteral("50"));
    void typeInputs(const QString& injection, const QString& dropTo, const QString& rated,
                    const QString& power = QStringLiteral("10"), const QString& frequency = QStringLiteral("50"));

    static void answerFileDialog(const QString& path);

    QString outputDir() const { return m_outputDir; }

    FakeAnalyserThread fake;
    MessageBoxCatcher boxes;
    QStringList addressUpdates;
    std::unique_ptr<FastExtraction> page;

private:
    std::unique_ptr<PageShell> m_shell;
    QString m_testId;
    QString m_outputDir;
};
