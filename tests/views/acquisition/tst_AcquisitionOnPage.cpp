#include "app/MainWindow.h"
#include "app/services/EquipmentPageRegistry.h"
#include "instrument/EquipmentPageRegistration.h"
#include "instrument/UiEquipWave.h"
#include "instrument/UiEquipment.h"
#include "libs/docking/DockWidget.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/instrument/page/WrittenSince.h"
#include "tests/support/FakeAnalyserThread.h"
#include "tests/support/PasteText.h"
#include "tests/support/UnsafeCommandTexts.h"
#include "tests/support/WhenModal.h"
#include "tests/views/acquisition/MenuChooser.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/acquisition/Qctr.h"
#include "views/paramtree/DialogPara.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QDomDocument>
#include <QFile>
#include <QPushButton>
#include <QtTest>

// The acquisition control panel of a real instrument page in the main window, against the fake
// analyser: the ticks applied with "OK" go into the model's parameter file, Start sends the item
// set-up of the ticked parameters, and a saved project keeps the device's own copy that brings
// the ticks back when the project is opened again; a parameter's SCPI text that cannot stand in
// the set-up is refused by name.
class TstAcquisitionOnPage : public QObject
{
    Q_OBJECT
private slots:
    void ticksReachTheFileTheAnalyserAndTheProject();
    void parameterTextsWithSeparatorsOrControlsAreRefused();
};

namespace {
QStringList checkedInFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file>")};
    QDomDocument document;
    if (!document.setContent(&file))
        return {QStringLiteral("<damaged>")};
    QStringList names;
    QDomElement e = document.documentElement();
    // Depth first over every element.
    QList<QDomElement> stack {e};
    while (!stack.isEmpty()) {
        const QDomElement at = stack.takeFirst();
        if (at.attribute("Checked") == QLatin1String("1"))
            names << at.tagName();
        QList<QDomElement> children;
        for (QDomElement c = at.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            children << c;
        stack = children + stack;
    }
    return names;
}

QStringList checkedInTree(QTreeWidget* tree)
{
    QStringList names;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked)
            names << (*it)->text(0);
    return names;
}

UiEquipment* onlyPage(MainWindow& window)
{
    if (window.equipmentDocks.size() != 1)
        return nullptr;
    return qobject_cast<UiEquipment*>(
        EquipmentPageRegistry::pageType().equipmentPage(window.equipmentDocks.first()->widget()));
}

QTreeWidgetItem* find(Qctr* panel, const QString& name)
{
    return panel->tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// The main window in a fresh runtime folder, with the page of one T521H device on the fake.
std::unique_ptr<MainWindow> windowWithOnePage(const QString& folder, FakeAnalyserThread& fake)
{
    ShellFixture::enterRuntimeFolder(folder);
    fake.run([](FakeAnalyser& a) { a.setScpiModel(QStringLiteral("T521H")); });
    std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
    window->addEquipment(1, QStringLiteral("Mv"), QStringLiteral("127.0.0.1"), QString::number(fake.port()));
    return window;
}
}

void TstAcquisitionOnPage::ticksReachTheFileTheAnalyserAndTheProject()
{
    QVERIFY(registerInstrumentPage());
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    FakeAnalyserThread fake;
    std::unique_ptr<MainWindow> window = windowWithOnePage(QStringLiteral("panel"), fake);
    UiEquipment* page = onlyPage(*window);
    QVERIFY(page);
    const QString id = window->equipmentDocks.firstKey();
    Qctr* panel = page->m_ctr;
    QCOMPARE(checkedInTree(panel->tree), QStringList({"U1", "I1"}));

    // Tick P1 and S2, untick I1, apply.
    find(panel, "I1")->setCheckState(0, Qt::Unchecked);
    find(panel, "P1")->setCheckState(0, Qt::Checked);
    find(panel, "S2")->setCheckState(0, Qt::Checked);
    QTest::mouseClick(panel->pushBtnAxis, Qt::LeftButton);
    QVERIFY(answerer.seen.contains("Prompt|The parameter selection has changed, confirm to clear all curves and data?"));
    QCOMPARE(checkedInFile(QStringLiteral("config/T521H.xml")), QStringList({"U1", "P1", "S2"}));
    QCPHighChart* chart = page->m_wave->chart();
    QCOMPARE(chart->rowCount(), 3);
    QCOMPARE(chart->graph(1, 0)->name(), QStringLiteral("P1"));

    // Start sends the set-up of the ticked parameters.
    QVERIFY(window->connectEquipment(id));
    QTRY_VERIFY(!page->m_rbMath.isEmpty()); // the settings are read back
    page->m_wave->actStart->trigger();
    QVERIFY(page->m_polling);
    QTRY_VERIFY(fake.commands().count(QStringLiteral(":NUMERIC:NORMAL:VALUE?")) >= 2);
    QString setUp;
    for (const QString& line : fake.commands())
        if (line.startsWith(QLatin1String(":NUMERIC:NORMAL:NUMBER")))
            setUp = line;
    QCOMPARE(setUp, QStringLiteral(":NUMERIC:NORMAL:NUMBER 3;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 P,1;ITEM3 S,2"));
    page->m_wave->actStop->trigger();
    QVERIFY(!page->m_polling);

    // The saved project holds the device's copy.
    const QString archive = QDir::current().absoluteFilePath(QStringLiteral("panel.mv"));
    QVERIFY(window->saveProject(archive));
    QCOMPARE(checkedInFile(QStringLiteral("tmp/") + id + QStringLiteral(".xml")), QStringList({"U1", "P1", "S2"}));

    // Another selection applied afterwards changes the model's file, not the project.
    find(panel, "S2")->setCheckState(0, Qt::Unchecked);
    find(panel, "I3")->setCheckState(0, Qt::Checked);
    panel->pushBtnAxis->click();
    QCOMPARE(checkedInFile(QStringLiteral("config/T521H.xml")), QStringList({"U1", "I3", "P1"}));

    // Opening the project brings the device's ticks back, and its page draws them.
    QVERIFY(window->loadProject(archive));
    page = onlyPage(*window);
    QVERIFY(page);
    QCOMPARE(checkedInTree(page->m_ctr->tree), QStringList({"U1", "P1", "S2"}));
    QCOMPARE(page->m_wave->chart()->rowCount(), 3);
    QCOMPARE(page->m_wave->chart()->graph(2, 0)->name(), QStringLiteral("S2"));
    QCOMPARE(page->m_ctr->itemCommand,
             QStringLiteral(":NUMERIC:NORMAL:NUMBER 3;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 P,1;ITEM3 S,2;\r\n"));
    window.reset();
    EquipmentPageRegistry::reset();
}

// Each separator, control character and character past Latin-1, pasted as a ticked parameter's
// SCPI text in "Edit Parameter": "OK" names the parameter and what its text holds and applies
// nothing, and Start sends the set-up applied before, so the analyser receives none of it.
void TstAcquisitionOnPage::parameterTextsWithSeparatorsOrControlsAreRefused()
{
    QVERIFY(registerInstrumentPage());
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    FakeAnalyserThread fake;
    std::unique_ptr<MainWindow> window = windowWithOnePage(QStringLiteral("panel-guard"), fake);
    UiEquipment* page = onlyPage(*window);
    QVERIFY(page);
    QVERIFY(window->connectEquipment(window->equipmentDocks.firstKey()));
    QTRY_VERIFY(!page->m_rbMath.isEmpty()); // the settings are read back
    Qctr* panel = page->m_ctr;
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    const QString applied = panel->itemCommand;

    QList<UnsafeCommandText> texts = unsafeCommandTexts();
    texts << UnsafeCommandText {"leading colon", QStringLiteral(":SYST:INJ"),
                                QStringLiteral("a leading \":\", which starts a command of its own")};
    for (const UnsafeCommandText& t : std::as_const(texts)) {
        QTreeWidgetItem* u1 = find(panel, QStringLiteral("U1"));
        whenModal<DialogPara>([&t](DialogPara* dialog) {
            dialog->lineEdit_2->setFocus();
            enterText(dialog->lineEdit_2, t.text);
            dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
        });
        {
            MenuChooser chooser(QStringLiteral("Edit Parameter"));
            panel->tree->scrollToItem(u1);
            const QPoint at = panel->tree->visualItemRect(u1).center();
            QTest::mousePress(panel->tree->viewport(), Qt::RightButton, {}, at);
            QTest::mouseRelease(panel->tree->viewport(), Qt::RightButton, {}, at);
            QTRY_COMPARE(find(panel, QStringLiteral("U1"))->text(1), t.text);
        }
        const qsizetype mark = fake.received().size();
        answerer.seen.clear();
        QTest::mouseClick(panel->pushBtnAxis, Qt::LeftButton);
        const QString expected =
            QStringLiteral("Prompt|The SCPI text of U1 holds %1 and cannot be sent to the analyser.").arg(t.reason);
        QVERIFY2(answerer.seen == QStringList {expected}, qPrintable(QStringLiteral("%1: %2").arg(t.name, answerer.seen.join('\n'))));
        QCOMPARE(panel->itemCommand, applied);
        QVERIFY2(writtenSince(page, fake, mark).isEmpty(), t.name);
    }

    page->m_wave->actStart->trigger();
    QVERIFY(page->m_polling);
    QTRY_VERIFY(fake.commands().contains(QStringLiteral(":NUMERIC:NORMAL:NUMBER 2;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 I,1")));
    page->m_wave->actStop->trigger();
    QVERIFY(!fake.received().contains(kUnsafeMarker));
    window.reset();
    EquipmentPageRegistry::reset();
}

QTEST_MAIN(TstAcquisitionOnPage)
#include "tst_AcquisitionOnPage.moc"
