/*
 * Sets up a dip-extraction page against a fake analyser and operates it the way a user would. The
 * constructor prepares the resources, the shell and the output folder, makePage() then builds and
 * shows the page, and the remaining methods find its parts by object name or work its controls. A
 * page must exist before a method that reaches into it is called, because they use the page
 * pointer unchecked.
 */
#include "tests/ui/test/extraction/ExtractionPageFixture.h"

#include "app/services/OutputDirectory.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/shared/PageTestSupport.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/extraction/FastExtraction.h"
#include "ui/test/extraction/FastExtractiondrop.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QtTest>

ExtractionPageFixture::ExtractionPageFixture(const QString& testId)
    : m_testId(testId)
{
    PageTestSupport::linkRuntimeResources();
    m_shell = std::make_unique<RecordingPageShell>(addressUpdates);
    // The shell is installed as a raw pointer and stays owned by the fixture. It records into
    // addressUpdates and has to be in place before a page is made.
    PageShell::install(m_shell.get());
    m_outputDir = QDir::current().absoluteFilePath(QStringLiteral("out"));
    QDir().mkpath(m_outputDir);
    OutputDirectory::instance().setPath(m_outputDir);
}

// The page goes first, while its shell is still installed. The shell is then uninstalled before
// m_shell is destroyed, so no pointer to a deleted shell stays behind.
ExtractionPageFixture::~ExtractionPageFixture()
{
    closePage();
    PageShell::install(nullptr);
}

FastExtraction* ExtractionPageFixture::makePage()
{
    // Assigning here destroys an earlier page only after the new one has been built. The port is
    // read from the running fake.
    page = std::make_unique<FastExtraction>(m_testId, QStringLiteral("127.0.0.1"), QString::number(fake.port()));
    page->resize(1500, 950);
    page->show();
    // Clicks in the tree need the window on screen.
    if (!QTest::qWaitForWindowExposed(page.get()))
        qWarning() << "page window not exposed";
    // The fixture keeps ownership; the pointer is valid until closePage() or the next makePage().
    // A window that was not exposed only gives a warning.
    return page.get();
}

void ExtractionPageFixture::closePage()
{
    page.reset();
}

QAction* ExtractionPageFixture::action(const QString& name) const
{
    // Null when the page has no action of that object name.
    return page->findChild<QAction*>(name);
}

void ExtractionPageFixture::trigger(const QString& name) const
{
    PageTestSupport::trigger(page.get(), name);
}

QCustomPlot* ExtractionPageFixture::chart() const
{
    return page->plotPanel()->plotQh->plot();
}

QTreeWidget* ExtractionPageFixture::tree() const
{
    return page->findChild<QTreeWidget*>(QStringLiteral("curveTree"));
}

// Walks the whole tree, children included, and returns the first item whose first column equals
// the name, or null.
QTreeWidgetItem* ExtractionPageFixture::item(const QString& name) const
{
    for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
        if ((*it)->text(0) == name)
            return *it;
    }
    return nullptr;
}

QCPGraph* ExtractionPageFixture::curve(const QString& name) const
{
    for (int i = 0; i < chart()->graphCount(); ++i) {
        if (chart()->graph(i)->name() == name)
            return chart()->graph(i);
    }
    return nullptr;
}

void ExtractionPageFixture::scriptDip(const FakeAnalyser::RideThroughDip& dip)
{
    // The script is handed to run() so that it is applied where the fake analyser lives. The dip
    // is captured by value, which gives the lambda a copy of its own.
    fake.run([dip](FakeAnalyser& a) {
        a.speakWaveformPage(230.0, 50.0);
        a.scriptRideThroughDip(dip);
    });
}

bool ExtractionPageFixture::connectPage()
{
    return PageTestSupport::connectPage(page.get());
}

bool ExtractionPageFixture::capture(int seconds)
{
    return PageTestSupport::capture(page.get(), seconds);
}

// A check box in a tree item is painted and is no widget of its own, so its place is worked out
// from the style and the click goes to the viewport at that point.
void ExtractionPageFixture::clickCheckBox(QTreeWidgetItem* item)
{
    QTreeWidget* view = tree();
    // Scrolling has to come before visualItemRect(), whose result depends on the scroll position.
    view->scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualItemRect(item);
    // Tells the style that the item has a check box, so that it reserves room for one.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

void ExtractionPageFixture::typeInputs(const QString& injection, const QString& dropTo, const QString& rated,
                                       const QString& power, const QString& frequency)
{
    const QList<QPair<QString, QString>> inputs = {{"injectionEdit", injection}, {"dropToEdit", dropTo},
                                                   {"ratedVoltageEdit", rated},  {"ratedPowerEdit", power},
                                                   {"refFrequencyEdit", frequency}};
    for (const auto& input : inputs) {
        // The names must match the object names of the page's edits, as the result is used without
        // a check.
        auto* edit = page->findChild<QLineEdit*>(input.first);
        // keyClicks() adds to the text already there, so the edit is emptied first. Typed keys
        // also pass through a validator, which setText() would bypass.
        edit->clear();
        QTest::keyClicks(edit, input.second);
    }
}

void ExtractionPageFixture::analyse(const QString& injection, const QString& dropTo, const QString& rated,
                                    const QString& power, const QString& frequency)
{
    typeInputs(injection, dropTo, rated, power, frequency);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("analyseDip")), Qt::LeftButton);
}

void ExtractionPageFixture::answerFileDialog(const QString& path)
{
    PageTestSupport::answerFileDialog(path);
}
