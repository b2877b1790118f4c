/*
 * Writes small XML files into the working directory, loads and saves them through ParamTreeXml and
 * compares the resulting trees, names, colours and error texts; the dialog tests type into a
 * DialogPara and read its colour back. A slot ending in _data supplies the rows of the slot it is
 * named after, which fetches them by column name. File names are relative and some are reused:
 * tree.xml is written anew before each use, while saved.xml and colours.xml are read a second time
 * within their own test. The translated names expected here rely on the language that initTestCase
 * sets.
 */
#include "platform/Registry.h"
#include "tests/views/paramtree/ParameterTrees.h"
#include "views/paramtree/DialogPara.h"
#include "views/paramtree/ParamTreeXml.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QDomDocument>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

// Parameter trees in their XML files (loaded, saved, translated, default colours, damaged files)
// and the dialog that edits one parameter.
class TstParamTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadAndSaveKeepTheTree();
    void translatedNamesAreSavedAsTheMakersNames();
    void namesAreTranslated_data();
    void namesAreTranslated();
    void parametersWithoutColourTakeThePalette();
    void awkwardNamesRoundTrip_data();
    void awkwardNamesRoundTrip();
    void failedLoadLeavesTheTreeAsItWas_data();
    void failedLoadLeavesTheTreeAsItWas();
    void whatIsWrittenLoadsAgain_data();
    void whatIsWrittenLoadsAgain();
    void dialogAcceptsOnlyNames_data();
    void dialogAcceptsOnlyNames();
    void dialogColours_data();
    void dialogColours();
};

namespace {
// Returns the name it was given, so that a call can stand where a path is expected. The file is
// closed when `file` goes out of scope, so its bytes are on disk before the caller's load opens
// it.
QString writeXml(const QString& name, const QByteArray& text)
{
    QFile file(name);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
    return name;
}

// Walks the tree depth first, parents before children, and gives the first item whose column 0
// equals the text exactly. Null when there is none; tests that use the result directly look for
// names their own file holds.
QTreeWidgetItem* find(QTreeWidget* tree, const QString& text)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == text)
            return *it;
    return nullptr;
}

// A file whose elements nest `depth` deep (about 7 bytes a level).
QByteArray nested(int depth)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n";
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

// A file of four proper levels with `parameters` parameters.
QByteArray wide(int parameters)
{
    // A parameter takes 27 bytes, so 30000 of them make about 810 KB: too many elements, yet far
    // from too large a file. The nesting stays at four levels, so the depth bound is not met
    // either.
    QByteArray text = "<?xml version=\"1.0\"?>\n<D><C><G>";
    for (int i = 0; i < parameters; ++i)
        text += "<P Name=\"U,1\" Checked=\"0\"/>";
    return text + "</G></C></D>\n";
}

// The three parameters differ on purpose: an opaque colour with Checked 1, a half transparent one
// with Checked 2, and a "#" colour with Checked 0. The same bytes also serve as the earlier file
// that a refused save must leave alone.
const QByteArray kFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<Device>\n"
                         " <General>\n"
                         "  <Channel>\n"
                         "   <U1 Name=\"URMS,1\" Color=\"ff1e90ff\" Checked=\"1\"/>\n"
                         "   <U2 Name=\"URMS,2\" Color=\"800000ff\" Checked=\"2\"/>\n"
                         "   <U3 Name=\"URMS,3\" Color=\"#ff0000\" Checked=\"0\"/>\n"
                         "  </Channel>\n"
                         " </General>\n"
                         "</Device>\n";
}

// Qt Test runs this before the other slots and their data functions, so the language is in place
// before the first name is translated.
void TstParamTree::initTestCase()
{
    // The user interface's language is read once per run: English here.
    Registry::setValue(QStringLiteral("Lang"), QStringLiteral("en"));
}

// Follows one file through load, save and load again. The saved file is also checked as bytes and
// as a DOM document, because a reader and a writer that shared a mistake would still agree with
// each other.
void TstParamTree::loadAndSaveKeepTheTree()
{
    QTreeWidget tree;
    tree.setColumnCount(2);
    // With false as the last argument the names stay as the file spells them.
    QVERIFY(ParamTreeXml().loadXml(&tree, writeXml("tree.xml", kFile), false));
    QTreeWidgetItem* root = tree.topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("Device"));
    // An item's type tells its level: -1 for the root, 0 for a category, 1 for a group and 2 for a
    // parameter.
    QCOMPARE(root->type(), -1);
    QCOMPARE(root->child(0)->type(), 0);
    QCOMPARE(root->child(0)->child(0)->type(), 1);
    QTreeWidgetItem* u1 = find(&tree, "U1");
    QCOMPARE(u1->type(), 2);
    QCOMPARE(u1->text(1), QStringLiteral("URMS,1"));
    QCOMPARE(u1->checkState(0), Qt::Checked);
    QCOMPARE(u1->foreground(1).color(), QColor(0x1e90ff));
    // Checked only for 1; the colour's alpha is not read; a "#" colour counts as none.
    QCOMPARE(find(&tree, "U2")->checkState(0), Qt::Unchecked);
    // "800000ff" comes in with alpha 80 and is compared with an opaque blue, as QColor(0, 0, 255)
    // has alpha 255.
    QCOMPARE(find(&tree, "U2")->foreground(1).color(), QColor(0, 0, 255));
    // U3 does not turn red: its "#ff0000" is passed over and it gets the first palette colour,
    // since U1 and U2 brought their own.
    QCOMPARE(find(&tree, "U3")->foreground(1).color(), QColor("#fb4934"));
    QVERIFY(tree.isExpanded(tree.model()->index(0, 0)));

    QVERIFY(ParamTreeXml().saveXml(&tree, "saved.xml"));
    QFile saved("saved.xml");
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QDomDocument document;
    QVERIFY(document.setContent(bytes));
    const QDomElement channel = document.documentElement().firstChildElement("General").firstChildElement("Channel");
    // The writer gives a group the Color and Checked attributes too, here opaque black and 0,
    // although the loaded file had none on it.
    QCOMPARE(channel.attribute("Color"), QStringLiteral("ff000000"));
    QCOMPARE(channel.attribute("Checked"), QStringLiteral("0"));
    QCOMPARE(channel.firstChildElement("U1").attribute("Checked"), QStringLiteral("1"));
    QCOMPARE(channel.firstChildElement("U1").attribute("Name"), QStringLiteral("URMS,1"));
    // Written with alpha ff, whatever alpha was loaded: 800000ff has become ff0000ff.
    QCOMPARE(channel.firstChildElement("U2").attribute("Color"), QStringLiteral("ff0000ff"));
    // The palette colour is written out as U3's own, so the next load no longer has to choose one.
    QCOMPARE(channel.firstChildElement("U3").attribute("Color"), QStringLiteral("fffb4934"));

    // Loaded again, the same tree.
    QTreeWidget again;
    QVERIFY(ParamTreeXml().loadXml(&again, "saved.xml", false));
    QCOMPARE(find(&again, "U2")->foreground(1).color(), QColor(0, 0, 255));
    QCOMPARE(find(&again, "U1")->checkState(0), Qt::Checked);
}

// Loads a file with Chinese names translated to English and saves it: untouched items must go back
// under the names the file had, without the English ones leaking into it.
void TstParamTree::translatedNamesAreSavedAsTheMakersNames()
{
    const QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<设备><常规数据><通道一>"
                            "<电压一 Name=\"U,1\" Color=\"ffff0000\" Checked=\"1\"/><电流二 Name=\"I,2\" Checked=\"0\"/>"
                            "</通道一></常规数据></设备>";
    QTreeWidget tree;
    QVERIFY(ParamTreeXml().loadXml(&tree, writeXml("maker.xml", text), true));
    QVERIFY(find(&tree, "Conventional"));
    QTreeWidgetItem* voltage = find(&tree, "Voltage 1");
    QVERIFY(voltage);
    // The original name travels with the item under RawNameRole, beside the shown text "Voltage
    // 1".
    QCOMPARE(voltage->data(0, ParamTreeXml::RawNameRole).toString(), QStringLiteral("电压一"));
    // A name the user changed is saved as changed.
    find(&tree, "Current 2")->setText(0, QStringLiteral("Iq-A"));
    QVERIFY(ParamTreeXml().saveXml(&tree, "maker-saved.xml"));
    QFile saved("maker-saved.xml");
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString back = QString::fromUtf8(saved.readAll());
    // The blank after each name marks its end, since an attribute follows, so a longer name that
    // merely starts alike would not match.
    QVERIFY2(back.contains("<常规数据 ") && back.contains("<电压一 ") && back.contains("<Iq-A "), qPrintable(back));
}

// A known name may carry one suffix: a numeral such as 一, a digit from 1 or a letter. "电压一" gives
// "Voltage 1", whereas 0, 十 and two numerals in a row leave the whole name as it was, with no
// half-translated result.
void TstParamTree::namesAreTranslated_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::newRow("numeral one") << "电压一" << "Voltage 1";
    QTest::newRow("digit 9") << "电压9" << "Voltage 9";
    QTest::newRow("letter A") << "电压A" << "Voltage A";
    QTest::newRow("digit 0") << "电压0" << "电压0";
    QTest::newRow("ten") << "电压十" << "电压十";
    QTest::newRow("two numerals") << "电压一二" << "电压一二";
    QTest::newRow("no suffix") << "电压" << "电压";
    QTest::newRow("longer name first") << "有功功率二" << "Active power 2";
    QTest::newRow("category") << "谐波" << "Harmonics";
    QTest::newRow("category with numeral") << "谐波三" << "Harmonics 3";
    QTest::newRow("unknown") << "Urms1" << "Urms1";
}

void TstParamTree::namesAreTranslated()
{
    QFETCH(QString, name);
    QFETCH(QString, english);
    QCOMPARE(ParamTreeXml::translateText(name, true), english);
    // With translation off even a known name comes back unchanged.
    QCOMPARE(ParamTreeXml::translateText(name, false), name);
}

// Sixteen parameters without a Color attribute run past the fixed colours: P0 to P13 use up
// fourteen of them, and from P14 on the colour is computed. The hue goes from 15 for P14 to 152
// for P15, a step of 137 degrees that keeps neighbours apart, at the same saturation and value.
void TstParamTree::parametersWithoutColourTakeThePalette()
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<D><C><G>";
    for (int i = 0; i < 16; ++i)
        text += "<P" + QByteArray::number(i) + " Checked=\"0\"/>";
    text += "</G></C></D>";
    QTreeWidget tree;
    QVERIFY(ParamTreeXml().loadXml(&tree, writeXml("colours.xml", text), false));
    QCOMPARE(find(&tree, "P0")->foreground(1).color(), QColor("#fb4934"));
    QCOMPARE(find(&tree, "P13")->foreground(1).color(), QColor("#d65d0e"));
    QCOMPARE(find(&tree, "P14")->foreground(1).color(), QColor::fromHsv(15, 170, 225));
    QCOMPARE(find(&tree, "P15")->foreground(1).color(), QColor::fromHsv(152, 170, 225));
    // Each file starts the palette again.
    QTreeWidget other;
    QVERIFY(ParamTreeXml().loadXml(&other, "colours.xml", false));
    QCOMPARE(find(&other, "P0")->foreground(1).color(), QColor("#fb4934"));
}

// Names as users and other trees bring them: each is written so that the file loads again with
// the same tree, and the dialog refuses those that are no acceptable parameter names.
void TstParamTree::awkwardNamesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    // Tells whether the dialog's rule accepts the name. The round trip has to succeed in either
    // case, so false does not mean that saving fails.
    QTest::addColumn<bool>("typeable");
    QTest::newRow("Chinese") << "电压一" << true;
    QTest::newRow("English") << "Urms" << true;
    QTest::newRow("hyphen") << "Channel-2" << true;
    QTest::newRow("blank") << "Active power" << false;
    QTest::newRow("ampersand") << "A&B" << false;
    QTest::newRow("less than") << "<U1>" << false;
    QTest::newRow("quote") << "U\"1'" << false;
    QTest::newRow("digit first") << "1U" << false;
    QTest::newRow("colon") << "U:1" << false;
    QTest::newRow("empty") << "" << false;
    // A user's name may equal an element name that the writer uses itself; it must still come back
    // as a name.
    QTest::newRow("like our own element") << "Item" << true;
}

// Puts the awkward name on the root, on a group and on a parameter, so that it is tried at three
// levels of one file. The second group with its own parameter shows that reading finds its way
// back up after the first one.
void TstParamTree::awkwardNamesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(bool, typeable);
    QTreeWidget tree;
    tree.setColumnCount(2);
    auto* root = new QTreeWidgetItem(&tree, -1);
    root->setText(0, name);
    auto* category = new QTreeWidgetItem(root, 0);
    category->setText(0, QStringLiteral("其他"));
    auto* group = new QTreeWidgetItem(category, 1);
    group->setText(0, name);
    auto* other = new QTreeWidgetItem(category, 1);
    other->setText(0, QStringLiteral("Power"));
    auto* parameter = new QTreeWidgetItem(group, 2);
    parameter->setText(0, name);
    parameter->setText(1, QStringLiteral("U,1"));
    parameter->setCheckState(0, Qt::Checked);
    parameter->setForeground(1, QBrush(QColor(0x12, 0x34, 0x56)));
    auto* second = new QTreeWidgetItem(other, 2);
    second->setText(0, QStringLiteral("有功功率二"));
    second->setText(1, QStringLiteral("P,2"));
    second->setCheckState(0, Qt::Unchecked);
    second->setForeground(1, QBrush(QColor(0xfb, 0x49, 0x34)));
    QVERIFY(ParamTreeXml().saveXml(&tree, "awkward.xml"));

    QTreeWidget back;
    ParamTreeXml reader;
    QVERIFY2(reader.loadXml(&back, "awkward.xml", false), qPrintable(reader.errorString()));
    QTreeWidgetItemIterator a(&tree);
    QTreeWidgetItemIterator b(&back);
    // Both iterators advance together in the same order. A copy with fewer items fails at the
    // check of *b inside the loop, one with more items at the check after it.
    for (; *a; ++a, ++b) {
        QVERIFY(*b);
        QCOMPARE((*b)->type(), (*a)->type());
        QCOMPARE((*b)->text(0), (*a)->text(0));
        // Analyser text, check state and colour were set on the parameters alone, so they are
        // compared only there.
        if ((*a)->type() == 2) {
            QCOMPARE((*b)->text(1), (*a)->text(1));
            QCOMPARE((*b)->checkState(0), (*a)->checkState(0));
            QCOMPARE((*b)->foreground(1).color(), (*a)->foreground(1).color());
        }
    }
    QVERIFY(!*b);
    QCOMPARE(ParamTreeXml::isAcceptableName(name), typeable);
}

// The files are written while the rows are built, before the first row runs. Each is made to break
// one rule only: the last, for example, is a proper small file followed by 5 MB of blanks, which
// XML allows, so nothing but its size speaks against it.
void TstParamTree::failedLoadLeavesTheTreeAsItWas_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty path") << QString();
    QTest::newRow("missing file") << "no-such.xml";
    QTest::newRow("damaged file") << writeXml("damaged.xml", "<?xml version=\"1.0\"?><D><C><G><P1 Checked=\"1\"");
    QTest::newRow("nested 100000 deep") << writeXml("deep.xml", nested(100000));
    QTest::newRow("more elements than a tree holds") << writeXml("wide.xml", wide(30000));
    QTest::newRow("larger than a parameter file") << writeXml("large.xml", wide(10) + QByteArray(5 * 1024 * 1024, ' '));
}

// Fills the tree from a good file first, then lets a second load fail on it and checks that the
// first content is still there.
void TstParamTree::failedLoadLeavesTheTreeAsItWas()
{
    QFETCH(QString, path);
    QTreeWidget tree;
    QVERIFY(ParamTreeXml().loadXml(&tree, writeXml("tree.xml", kFile), false));
    ParamTreeXml failing;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!failing.loadXml(&tree, path, false));
    // A refusal has to come early: a reader that first built all 100000 levels or 30000 elements
    // could take far longer.
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(find(&tree, "U1"));
    // An empty path has no file name to report, so only the failure itself is checked for it.
    if (!path.isEmpty())
        QVERIFY2(failing.errorString().contains(path), qPrintable(failing.errorString()));
    // This and the checks below choose by the start of the file name, not by the row's title.
    // Renaming a file in the data function would skip its check without any failure.
    if (path.startsWith("damaged"))
        QVERIFY2(failing.errorString().contains("line 1"), qPrintable(failing.errorString()));
    if (path.startsWith("deep"))
        QCOMPARE(failing.errorString(), QStringLiteral("deep.xml nests its elements deeper than 16 levels (line 2)"));
    if (path.startsWith("wide"))
        QCOMPARE(failing.errorString(), QStringLiteral("wide.xml holds more than 20000 elements"));
    if (path.startsWith("large"))
        QCOMPARE(failing.errorString(), QStringLiteral("large.xml is larger than 4 MB: a parameter file is not that large"));
    // Still one root: the failed load neither removed the old one nor added a second beside it.
    QCOMPARE(tree.topLevelItemCount(), 1);
    // Nothing to save, nothing written.
    QTreeWidget empty;
    QVERIFY(!ParamTreeXml().saveXml(&empty, "empty.xml"));
    QVERIFY(!QFileInfo::exists("empty.xml"));
}

// pastTheBound is the distance in bytes from the size bound, 0 for exactly on it and 1 for one
// over; -1 leaves the size alone. An empty `refused` means that the save must succeed. Device,
// General and Channel count as elements too, so 19997 parameters make 20000 and 19998 make one too
// many.
void TstParamTree::whatIsWrittenLoadsAgain_data()
{
    QTest::addColumn<int>("parameters");
    QTest::addColumn<int>("pastTheBound");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("refused");
    QTest::newRow("exactly at the size bound") << 3 << 0 << 4 << QString();
    QTest::newRow("a byte past the size bound") << 3 << 1 << 4 << "bound.xml is larger than 4 MB";
    QTest::newRow("16 levels") << 3 << -1 << 16 << QString();
    QTest::newRow("17 levels") << 3 << -1 << 17 << "bound.xml nests its elements deeper than 16 levels";
    QTest::newRow("20000 elements") << 19997 << -1 << 4 << QString();
    QTest::newRow("20001 elements") << 19998 << -1 << 4 << "bound.xml holds more than 20000 elements";
}

// The file a save writes passes the bounds its load reads with: a tree whose file would be
// refused at the next load is not written, the file before stays, and the reason is given.
void TstParamTree::whatIsWrittenLoadsAgain()
{
    QFETCH(int, parameters);
    QFETCH(int, pastTheBound);
    QFETCH(int, depth);
    QFETCH(QString, refused);
    QTreeWidget tree;
    int nameLength = 10;
    if (pastTheBound >= 0) {
        // The size of the file with a short name tells how long the name makes it the bound.
        ParameterTrees::fill(&tree, parameters, nameLength);
        QVERIFY(ParamTreeXml().saveXml(&tree, "probe.xml"));
        // Each further "x" adds one byte to the file. Were the probe 1000 bytes long, the name
        // would grow from 10 letters by MaxFileBytes - 1000, plus the one byte for the row past
        // the bound.
        nameLength += int(ParamTreeXml::MaxFileBytes - QFileInfo("probe.xml").size()) + pastTheBound;
    }
    ParameterTrees::fill(&tree, parameters, nameLength, depth);
    // An earlier, valid file stands at the target, so that a refused save has something it could
    // spoil.
    writeXml("bound.xml", kFile);
    ParamTreeXml writer;
    if (!refused.isEmpty()) {
        QVERIFY(!writer.saveXml(&tree, "bound.xml"));
        // The writer puts its own words before the reason the loader would give. Only the start is
        // compared, which leaves room for details after it, such as a line number.
        QVERIFY2(writer.errorString().startsWith("bound.xml is not written, it would not load again: " + refused),
                 qPrintable(writer.errorString()));
        QFile file("bound.xml");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kFile);
        return;
    }
    QVERIFY2(writer.saveXml(&tree, "bound.xml"), qPrintable(writer.errorString()));
    // Confirms that the computed name length really hits the bound; otherwise this row would pass
    // without testing it.
    if (pastTheBound == 0)
        QCOMPARE(QFileInfo("bound.xml").size(), ParamTreeXml::MaxFileBytes);
    QTreeWidget again;
    ParamTreeXml reader;
    QVERIFY2(reader.loadXml(&again, "bound.xml", false), qPrintable(reader.errorString()));
    // The chain for the 16 levels hangs below the first parameter, so it does not change the
    // number of the group's children.
    QCOMPARE(again.topLevelItem(0)->child(0)->child(0)->childCount(), parameters);
    QCOMPARE(again.topLevelItem(0)->child(0)->child(0)->child(0)->text(1).size(), nameLength);
}

// `kept` is what remains in the line edit and `ok` whether the OK button is enabled. A refused
// character is dropped on its own and typing goes on: "1abc" leaves "abc". Twelve characters are
// the most that fit, and an empty edit disables OK.
void TstParamTree::dialogAcceptsOnlyNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("ok");
    QTest::newRow("Chinese and digit") << "电压1" << "电压1" << true;
    QTest::newRow("hyphen") << "Channel-2" << "Channel-2" << true;
    QTest::newRow("leading digit") << "1abc" << "abc" << true;
    QTest::newRow("leading hyphen") << "-a" << "a" << true;
    QTest::newRow("blank") << "a b" << "ab" << true;
    QTest::newRow("thirteen characters") << "abcdefghijklm" << "abcdefghijkl" << true;
    QTest::newRow("ampersand and less than") << "A&<B" << "AB" << true;
    QTest::newRow("only refused characters") << "1 &<" << "" << false;
    QTest::newRow("nothing") << "" << "" << false;
}

void TstParamTree::dialogAcceptsOnlyNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, ok);
    DialogPara dialog;
    dialog.show();
    // Latin keys are typed, Chinese characters come committed by the input method.
    for (const QChar c : typed) {
        if (c.unicode() < 128) {
            QTest::keyClick(dialog.lineEdit, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(dialog.lineEdit, &commit);
        }
    }
    QCOMPARE(dialog.lineEdit->text(), kept);
    QCOMPARE(dialog.buttonBox->button(QDialogButtonBox::Ok)->isEnabled(), ok);
}

// "-" stands for not calling setPara at all, as the empty string is itself a colour text to try.
// Nine hex digits give black instead of being cut to the lower 32 bits, which would have looked
// like the valid 1e90ff.
void TstParamTree::dialogColours_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("returned");
    QTest::newRow("untouched") << QString("-") << "ff00ff00";
    QTest::newRow("a colour") << "ff1e90ff" << "ff1e90ff";
    QTest::newRow("alpha dropped") << "801e90ff" << "ff1e90ff";
    QTest::newRow("with #") << "#ff1e90ff" << "ff000000";
    QTest::newRow("empty") << "" << "ff000000";
    QTest::newRow("beyond 32 bits") << "1ff1e90ff" << "ff000000";
}

void TstParamTree::dialogColours()
{
    QFETCH(QString, given);
    QFETCH(QString, returned);
    DialogPara dialog;
    if (given != QLatin1String("-"))
        dialog.setPara({"U1", "URMS,1", given});
    // The colour is the third entry, after name and analyser text. value(2) yields an empty string
    // for a shorter list, so the comparison fails instead of reading past the end.
    QCOMPARE(dialog.getPara().value(2), returned);
    QVERIFY(dialog.btnColor->styleSheet().startsWith("background-color:rgb("));
    // The swatch names its colour.
    QCOMPARE(dialog.btnColor->text(), "#" + returned.mid(2));
}

// Supplies main() with an application object for the widgets. The class with Q_OBJECT stands in
// this .cpp, so its moc file has to be included here as well.
QTEST_MAIN(TstParamTree)
#include "tst_ParamTree.moc"
