/*
 * Drives a real acquisition panel through its own widgets and compares what comes out: the command
 * text in itemCommand, the signals axisInit and spinchanged, and the parameter file under the
 * relative config folder. Building a panel already loads, applies and rewrites that file, so a
 * test prepares the file first and takes its "before" values afterwards. Modal boxes, menus and
 * dialogs block the code that opens them, so the helper that will answer one is set up before the
 * click or constructor that may open it. Functions ending in _data supply the rows for the test of
 * the same name.
 */
#include "MenuChooser.h"
#include "libs/propertybrowser/QtTreePropertyBrowser.h"
#include "platform/Registry.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/views/acquisition/QctrFixture.h"
#include "tests/support/WhenModal.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/acquisition/Derived.h"
#include "views/acquisition/Qctr.h"
#include "views/acquisition/defParaTree.h"
#include "views/paramtree/DialogPara.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

// The acquisition control panel on its own: the set-up command of the checked parameters, the apply
// questions, the tree's context menu and the SCPI master tree it opens. Its parameter file and the
// project copies are tested in tst_QctrParameterFile.cpp.
class TstQctr : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructionLoadsAndAppliesTheModelFile();
    void samplingRateGivesThePollInterval_data();
    void samplingRateGivesThePollInterval();
    void applyFollowsTheTreeOrder();
    void cancelledApplyChangesNothing();
    void applyWithoutSelectionWarnsAndStillSends();
    void unsendableTextIsRefused();
    void contextMenuByItemType_data();
    void contextMenuByItemType();
    void groupsAndParametersAreEdited();
    void groupNamesFollowThePattern_data();
    void groupNamesFollowThePattern();
    void masterTreeFollowsTheLanguage_data();
    void masterTreeFollowsTheLanguage();
    void masterTreeShowsOptionsInMemoryOnly();

private:
    void rightClick(Qctr& panel, QTreeWidgetItem* item);
};

using QctrFixture::inFile;
using QctrFixture::item;
using QctrFixture::kTree;
using QctrFixture::modelFile;
using QctrFixture::writeFile;

// Qt Test calls this before every test function and again for every data row, so files written or
// changed by one row do not reach the next.
void TstQctr::init()
{
    QctrFixture::freshFolders();
}

// Sends the click to the viewport because visualItemRect gives viewport coordinates. An item
// outside the visible area has no usable rectangle, hence the scroll first. The menu tests show
// the panel before calling this, so that the tree has been laid out.
void TstQctr::rightClick(Qctr& panel, QTreeWidgetItem* item)
{
    panel.tree->scrollToItem(item);
    const QPoint at = panel.tree->visualItemRect(item).center();
    QTest::mousePress(panel.tree->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(panel.tree->viewport(), Qt::RightButton, {}, at);
}

void TstQctr::constructionLoadsAndAppliesTheModelFile()
{
    Qctr panel(QStringLiteral("Meter"));
    QCOMPARE(panel.configPath(), QStringLiteral("./config/Meter.xml"));
    // NUMBER carries the count of checked parameters and each ITEM a running index from 1. U1 and
    // I1 are checked in the file, giving 2, then ITEM1 with U,1 and ITEM2 with I,1.
    QCOMPARE(panel.itemCommand, QStringLiteral(":NUMERIC:NORMAL:NUMBER 2;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 I,1;\r\n"));
    // The item type marks the level: -1 is the root, 1 a group and 2 a parameter, as the tests
    // further down check.
    QCOMPARE(panel.tree->topLevelItem(0)->type(), -1);
    QCOMPARE(panel.listWidget_Channels->count(), 2);
    QCOMPARE(panel.listWidget_Channels->item(1)->text(), QStringLiteral("I1"));
    QCOMPARE(panel.listWidget_Channels->item(1)->foreground().color(), QColor(0, 255, 0));
    // The rate of 20 per second gives 1000 / 20 = 50 ms.
    QCOMPARE(panel.pollInterval, 50);
    QCOMPARE(panel.spinTimes->value(), 20.0);
    QCOMPARE(panel.spinTimes->maximum(), 100.0);
    QCOMPARE(panel.iplineEdit->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(panel.portlineEdit->text(), QStringLiteral("502"));
    // isHidden is used because the panel is never shown here; isVisible would be false for every
    // widget and prove nothing.
    QVERIFY(panel.spinPoints->isHidden());
    QVERIFY(panel.radioButton_2->isHidden() && !panel.radioButton_2->isEnabled());
    QCOMPARE(panel.tree->headerItem()->text(0), QStringLiteral("Parameter"));
    QCOMPARE(panel.tree->selectionMode(), QAbstractItemView::NoSelection);
    // The file is written back in the tree's own form, every element with its three attributes.
    QCOMPARE(inFile("Voltage"), QStringLiteral("|ff000000|0"));
    // The nameless panel works on the model "mv".
    MessageBoxAnswerer answer(QMessageBox::Ok);
    Qctr nameless(QString {});
    QCOMPARE(nameless.configPath(), QStringLiteral("./config/mv.xml"));
}

void TstQctr::samplingRateGivesThePollInterval_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("interval");
    QTest::newRow("20/s") << 20.0 << 50;
    // 1000 / 7 is 142.857, and the poll interval drops the fraction.
    QTest::newRow("7/s") << 7.0 << 142;
    QTest::newRow("0.01/s") << 0.01 << 100000;
    QTest::newRow("100/s") << 100.0 << 10;
}

void TstQctr::samplingRateGivesThePollInterval()
{
    QFETCH(double, rate);
    QFETCH(int, interval);
    Qctr panel(QStringLiteral("Meter"));
    QSignalSpy changed(&panel, &Qctr::spinchanged);
    // A spin box signals only real changes. The panel starts at 20, so the 20/s row moves to 21
    // first to make the next call count. In the other rows this call makes the change and the next
    // one does nothing.
    panel.spinTimes->setValue(rate == 20.0 ? 21.0 : rate);
    panel.spinTimes->setValue(rate);
    QCOMPARE(panel.pollInterval, interval);
    // The first argument is the display width, still 10 at this point; the second is the interval,
    // here in its whole-number form.
    QCOMPARE(changed.last().at(0).toDouble(), 10.0);
    QCOMPARE(changed.last().at(1).toDouble(), double(interval));
    // The display width reports the unrounded interval.
    panel.spinPoints->setValue(30);
    QCOMPARE(changed.last().at(0).toDouble(), 30.0);
    // In the 7/s row this is 142.857, while the rate change above reported 142.
    QCOMPARE(changed.last().at(1).toDouble(), 1000.0 / rate);
}

void TstQctr::applyFollowsTheTreeOrder()
{
    Qctr panel(QStringLiteral("Meter"));
    QSignalSpy applied(&panel, &Qctr::axisInit);
    // The boxes are ticked in a different order from the tree on purpose: I2 before U2. The
    // command must still number them as the tree lists them, U2, I1, I2, so the order of clicks
    // has no influence on the item indexes.
    item(panel, "U1")->setCheckState(0, Qt::Unchecked);
    item(panel, "I2")->setCheckState(0, Qt::Checked); // deeper in the tree, chosen first
    item(panel, "U2")->setCheckState(0, Qt::Checked);
    MessageBoxAnswerer answer(QMessageBox::Ok);
    QTest::mouseClick(panel.pushBtnAxis, Qt::LeftButton);
    QCOMPARE(answer.seen, QStringList {"Prompt|The parameter selection has changed, confirm to clear all curves and data?"});
    const QString command = QStringLiteral(":NUMERIC:NORMAL:NUMBER 3;:NUMERIC:NORMAL:ITEM1 U,2;ITEM2 I,1;ITEM3 I,2;\r\n");
    QCOMPARE(applied.size(), 1);
    QCOMPARE(applied.at(0).at(0).toString(), command);
    // The flag is true for an apply made with the button; loading a project copy emits the same
    // signal with false.
    QCOMPARE(applied.at(0).at(1).toBool(), true);
    QCOMPARE(panel.itemCommand, command);
    // U2 has no Color in the starting file, so applying it has to assign one and write it back.
    QCOMPARE(inFile("U2"), QStringLiteral("U,2|fffb4934|1")); // the first default colour
    // Unchecking only turns the last field to 0; the parameter keeps its command text and colour
    // in the file.
    QCOMPARE(inFile("U1"), QStringLiteral("U,1|ffff0000|0"));
}

void TstQctr::cancelledApplyChangesNothing()
{
    Qctr panel(QStringLiteral("Meter"));
    // Read after construction, because the constructor rewrites the file in its own form and would
    // otherwise make this comparison fail.
    const QByteArray before = modelFile();
    const QString command = panel.itemCommand;
    QSignalSpy applied(&panel, &Qctr::axisInit);
    item(panel, "U2")->setCheckState(0, Qt::Checked);
    MessageBoxAnswerer answer(QMessageBox::Cancel);
    panel.pushBtnAxis->click();
    QCOMPARE(answer.seen.size(), 1);
    QCOMPARE(applied.size(), 0);
    QCOMPARE(panel.itemCommand, command);
    QCOMPARE(modelFile(), before);
    QCOMPARE(panel.listWidget_Channels->count(), 2);
    QCOMPARE(item(panel, "U2")->checkState(0), Qt::Checked); // the edit stays visible
}

void TstQctr::applyWithoutSelectionWarnsAndStillSends()
{
    Qctr panel(QStringLiteral("Meter"));
    QSignalSpy applied(&panel, &Qctr::axisInit);
    item(panel, "U1")->setCheckState(0, Qt::Unchecked);
    item(panel, "I1")->setCheckState(0, Qt::Unchecked);
    MessageBoxAnswerer answer(QMessageBox::Ok);
    panel.pushBtnAxis->click();
    // Unticking both parameters changes the selection, so the confirmation question comes first
    // and this warning is the last text recorded.
    QCOMPARE(answer.seen.last(), QStringLiteral("Prompt|Configuration file error!"));
    // With nothing checked the count is 0 and the item list is empty, but the command keeps both
    // its parts and its line ending, and the signal is still emitted.
    QCOMPARE(applied.at(0).at(0).toString(), QStringLiteral(":NUMERIC:NORMAL:NUMBER 0;:NUMERIC:NORMAL:\r\n"));
    QVERIFY(!modelFile().contains("Checked=\"1\""));
    QCOMPARE(panel.listWidget_Channels->count(), 0);
}

void TstQctr::unsendableTextIsRefused()
{
    // The file must be in place before the panel is built, since the constructor reads it. The
    // added text contains a semicolon, the character that separates entries in the command.
    writeFile(QStringLiteral("config/Meter.xml"),
              QByteArray(kTree).replace("Name=\"I,1\"", "Name=\"I,1;*RST\""));
    MessageBoxAnswerer answer(QMessageBox::Ok);
    Qctr panel(QStringLiteral("Meter"));
    QCOMPARE(answer.seen.size(), 1);
    QVERIFY2(answer.seen.at(0).contains("I1") && answer.seen.at(0).contains("cannot be sent"), qPrintable(answer.seen.at(0)));
    // One refused parameter blocks the whole command: U1 is valid and checked, yet it is not kept
    // on its own.
    QVERIFY(panel.itemCommand.isEmpty());
    // Once the parameter is no longer checked the selection applies.
    QSignalSpy applied(&panel, &Qctr::axisInit);
    item(panel, "I1")->setCheckState(0, Qt::Unchecked);
    panel.pushBtnAxis->click();
    QCOMPARE(applied.at(0).at(0).toString(), QStringLiteral(":NUMERIC:NORMAL:NUMBER 1;:NUMERIC:NORMAL:ITEM1 U,1;\r\n"));
    // A line break is refused as well.
    item(panel, "U1")->setText(1, QStringLiteral("U,1\n*RST"));
    panel.pushBtnAxis->click();
    // The count is still the 1 from the previous click, so the refused apply emitted nothing.
    QCOMPARE(applied.size(), 1);
}

void TstQctr::contextMenuByItemType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("root") << "Meter" << QStringList();
    QTest::newRow("category") << "Conventional" << QStringList {"Add Group"};
    QTest::newRow("group") << "Voltage" << QStringList {"Add Parameter", "Del Group"};
    QTest::newRow("parameter") << "U1" << QStringList {"Edit Parameter", "Del Parameter"};
}

void TstQctr::contextMenuByItemType()
{
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    Qctr panel(QStringLiteral("Meter"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    {
        // The inner block ends this chooser before the next is made, so the left-button check
        // begins with an empty entry list.
        MenuChooser chooser({});
        rightClick(panel, item(panel, name));
        QTRY_COMPARE(chooser.entries, entries);
    }
    // The left button never opens it.
    MenuChooser chooser({});
    QTest::mouseClick(panel.tree->viewport(), Qt::LeftButton, {}, panel.tree->visualItemRect(item(panel, name)).center());
    // A menu that must not appear cannot be polled for, so the test gives it a fixed time to show
    // up.
    QTest::qWait(100);
    QVERIFY(chooser.entries.isEmpty());
}

void TstQctr::groupsAndParametersAreEdited()
{
    Qctr panel(QStringLiteral("Meter"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // "Add Parameter": an unchecked parameter with the dialog's values.
    whenModal<DialogPara>([](DialogPara* dialog) {
        QTest::keyClicks(dialog->lineEdit, "U3");
        QTest::keyClicks(dialog->lineEdit_2, "U,3");
        // The list holds name, command text and colour. The typed texts are read back and passed
        // in again, so that only the colour changes. The colour is alpha, red, green, blue in hex:
        // ff1e90ff is checked below as 1e, 90, ff.
        dialog->setPara({dialog->lineEdit->text(), dialog->lineEdit_2->text(), "ff1e90ff"});
        dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    {
        MenuChooser chooser(QStringLiteral("Add Parameter"));
        rightClick(panel, item(panel, "Voltage"));
        QTRY_VERIFY(item(panel, "U3"));
    }
    QTreeWidgetItem* added = item(panel, "U3");
    QCOMPARE(added->type(), 2);
    QCOMPARE(added->text(1), QStringLiteral("U,3"));
    QCOMPARE(added->checkState(0), Qt::Unchecked);
    QCOMPARE(added->foreground(1).color(), QColor(0x1e, 0x90, 0xff));

    // "Edit Parameter" keeps the check state and starts from the item's values.
    QStringList shown;
    whenModal<DialogPara>([&shown](DialogPara* dialog) {
        // Taken before the name is edited, so it holds what the dialog was opened with.
        shown = dialog->getPara();
        dialog->lineEdit->setText("Urms1");
        dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    {
        MenuChooser chooser(QStringLiteral("Edit Parameter"));
        rightClick(panel, item(panel, "U1"));
        QTRY_VERIFY(item(panel, "Urms1"));
    }
    QCOMPARE(shown, QStringList({"U1", "U,1", "ffff0000"}));
    QCOMPARE(item(panel, "Urms1")->checkState(0), Qt::Checked);

    // "Del Group" only once the group is empty.
    {
        MessageBoxAnswerer answer(QMessageBox::Ok);
        MenuChooser chooser(QStringLiteral("Del Group"));
        rightClick(panel, item(panel, "Current"));
        // The refusal must leave the group in the tree, which the next line checks while both
        // parameters are still in it.
        QTRY_COMPARE(answer.seen, QStringList {"Prompt|Please delete all parameters in this group and try again!"});
        QVERIFY(item(panel, "Current"));
    }
    for (const char* name : {"I1", "I2"}) {
        MenuChooser chooser(QStringLiteral("Del Parameter"));
        // The item is looked up by name on each use, because a pointer kept from before would
        // dangle once the parameter is deleted.
        rightClick(panel, item(panel, name));
        QTRY_VERIFY(!item(panel, name));
    }
    MenuChooser chooser(QStringLiteral("Del Group"));
    rightClick(panel, item(panel, "Current"));
    QTRY_VERIFY(!item(panel, "Current"));
}

void TstQctr::groupNamesFollowThePattern_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("added");
    // A null string means nothing is typed and the proposed name is accepted as it stands.
    QTest::newRow("proposed") << QString() << "Channel";
    QTest::newRow("Chinese") << "通道一" << "通道一";
    QTest::newRow("with digit and hyphen") << "Ch-2" << "Ch-2";
    // Refused keys are dropped one at a time while the rest go in: the 2 is not accepted as first
    // character, then C and h are.
    QTest::newRow("digit first") << "2Ch" << "Ch";
    QTest::newRow("blank and ampersand") << "A &B" << "AB";
    // Both keys are refused, the field stays empty, and accepting the dialog adds no group.
    QTest::newRow("nothing left") << "1 " << "";
}

void TstQctr::groupNamesFollowThePattern()
{
    QFETCH(QString, typed);
    QFETCH(QString, added);
    Qctr panel(QStringLiteral("Meter"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QString title;
    QString tip;
    whenModal<QInputDialog>([&](QInputDialog* dialog) {
        title = dialog->windowTitle() + QLatin1Char('|') + dialog->labelText() + QLatin1Char('|') + dialog->textValue();
        auto* edit = dialog->findChild<QLineEdit*>();
        tip = edit->toolTip();
        if (!typed.isNull()) {
            edit->clear();
            for (const QChar c : typed) {
                // keyClick can only send plain characters, so the others arrive as an input method
                // commit, one character at a time.
                if (c.unicode() < 128) {
                    QTest::keyClick(edit, c.toLatin1());
                } else {
                    QInputMethodEvent commit;
                    commit.setCommitString(QString(c));
                    QApplication::sendEvent(edit, &commit);
                }
            }
        }
        dialog->accept();
    });
    const int before = item(panel, "Conventional")->childCount();
    MenuChooser chooser(QStringLiteral("Add Group"));
    rightClick(panel, item(panel, "Conventional"));
    QTRY_VERIFY(!title.isEmpty());
    QCOMPARE(title, QStringLiteral("Add Group|Group name:|Channel"));
    QCOMPARE(tip, QStringLiteral("Starts with a non-digit, up to 12 characters"));
    QTreeWidgetItem* category = item(panel, "Conventional");
    // Polled, because title is filled before the dialog is accepted and the group can only be
    // added after that.
    QTRY_COMPARE(category->childCount(), before + (added.isEmpty() ? 0 : 1));
    if (!added.isEmpty()) {
        // The new group goes to the end, so its index equals the old child count.
        QCOMPARE(category->child(before)->text(0), added);
        QCOMPARE(category->child(before)->type(), 1);
    }
}

void TstQctr::masterTreeFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("firstParameter");
    QTest::newRow("cn") << "cn" << "./config/SCPIall.xml" << "电压一";
    QTest::newRow("en") << "en" << "./config/SCPIalle.xml" << "U1";
    // A language other than cn falls back to the English table.
    QTest::newRow("other") << "de" << "./config/SCPIalle.xml" << "U1";
}

void TstQctr::masterTreeFollowsTheLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, file);
    QFETCH(QString, firstParameter);
    for (const char* name : {"SCPIall.xml", "SCPIalle.xml"})
        QVERIFY(QFile::copy(TestPaths::sourceDir() + "/config/" + name, QStringLiteral("config/") + name));
    // Set before the path is asked for and the window is opened, because the language decides
    // which table is used.
    Registry::setValue(QStringLiteral("Lang"), lang);
    QCOMPARE(defParaTree::masterTablePath(), file);
    Qctr panel(QStringLiteral("Meter"));
    panel.pushButton_2->click();
    auto* master = panel.findChild<defParaTree*>();
    // The window is found as a child of the panel, yet it is a top-level window of its own.
    QVERIFY(master && master->isVisible() && master->isWindow());
    QCOMPARE(master->windowTitle(), QStringLiteral("Parameter list quick setup"));
    QCOMPARE(master->size(), QSize(800, 800));
    // Without this attribute, closing the window does not count towards quitting the application.
    QVERIFY(!master->testAttribute(Qt::WA_QuitOnClose));
    QTreeWidgetItem* first = nullptr;
    for (QTreeWidgetItemIterator it(master->tree); *it && !first; ++it)
        if ((*it)->type() == 2)
            first = *it;
    QVERIFY(first);
    QCOMPARE(first->text(0), firstParameter);
    QCOMPARE(first->text(1), QStringLiteral("U,1"));
    // The half-checked state together with the missing checkable flag means the user cannot tick
    // parameters here.
    QCOMPARE(first->checkState(0), Qt::PartiallyChecked);
    QVERIFY(!(first->flags() & Qt::ItemIsUserCheckable));
    QCOMPARE(master->tree->dragDropMode(), QAbstractItemView::NoDragDrop);
    QCOMPARE(master->listWidget->count(), 5);
    QCOMPARE(master->listWidget->item(0)->text(), QStringLiteral("Notice:"));
    // Another click opens another window.
    panel.pushButton_2->click();
    QCOMPARE(panel.findChildren<defParaTree*>().size(), 2);
}

void TstQctr::masterTreeShowsOptionsInMemoryOnly()
{
    QVERIFY(QFile::copy(TestPaths::sourceDir() + "/config/SCPIalle.xml", QStringLiteral("config/SCPIalle.xml")));
    defParaTree master;
    master.show();
    // value(0) gives a null pointer when nothing matches, which the check below turns into a plain
    // test failure.
    QTreeWidgetItem* u1 = master.tree->findItems("U1", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    QTreeWidgetItem* i1 = master.tree->findItems("I1", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    QVERIFY(u1 && i1);
    // Each of these tree items carries a pointer to its property object in the user data of column
    // 0.
    auto* object = qobject_cast<Derived*>(u1->data(0, Qt::UserRole).value<QObject*>());
    QVERIFY(object);
    QCOMPARE(object->objectName(), QStringLiteral("U1"));
    master.tree->setCurrentItem(u1);
    auto* browserTree = master.propertyBrowser->findChild<QTreeWidget*>();
    // In the browser's inner tree, column 0 holds the property name and column 1 its value as
    // text.
    QTreeWidgetItem* precision = browserTree->findItems("precision", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    QVERIFY(precision);
    QCOMPARE(precision->text(1), QStringLiteral("2"));
    QCOMPARE(browserTree->findItems("SCPI", Qt::MatchExactly | Qt::MatchRecursive).value(0)->text(1), QStringLiteral("U,1"));
    // An edit through the browser's spin box stays with the object, not with the tree.
    browserTree->editItem(precision, 1);
    auto* spin = browserTree->viewport()->findChild<QSpinBox*>();
    QVERIFY(spin);
    spin->setValue(5);
    QCOMPARE(object->precision(), 5);
    // Moving to I1 and then to the group must leave I1 on display, so the row checked next reads
    // I1 and not U1.
    master.tree->setCurrentItem(i1);
    master.tree->setCurrentItem(u1->parent()); // a group keeps what was shown
    QCOMPARE(browserTree->findItems("parameter", Qt::MatchExactly | Qt::MatchRecursive).value(0)->text(1),
             QStringLiteral("I1"));
    master.tree->setCurrentItem(u1);
    // The row is searched for again instead of reusing the earlier pointer, since the browser has
    // shown another object in between. The 5 comes from U1's own object.
    QCOMPARE(browserTree->findItems("precision", Qt::MatchExactly | Qt::MatchRecursive).value(0)->text(1),
             QStringLiteral("5"));
    QCOMPARE(u1->text(1), QStringLiteral("U,1"));
    // A window opened afterwards starts again at 2.
    defParaTree other;
    auto* fresh = qobject_cast<Derived*>(
        other.tree->findItems("U1", Qt::MatchExactly | Qt::MatchRecursive).value(0)->data(0, Qt::UserRole).value<QObject*>());
    // The 5 set in the first window, which is still open, does not show up here: each window has
    // its own property objects.
    QCOMPARE(fresh->precision(), 2);
}

int main(int argc, char** argv)
{
    // The application object has to exist before any widget is created.
    QApplication app(argc, argv);
    TstQctr test;
    // The return value is the number of failed tests, so the process exits with 0 only when all of
    // them pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Qctr.moc"
