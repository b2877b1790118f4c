/*
 * Builds the side panels and setting pages as widgets without showing them and inspects their
 * children and layouts. What a panel shows comes from two shared places, config/datatree.json
 * under the working directory and the AppSettings instance, so a test prepares these first and
 * constructs the panel afterwards. init() clears both before each test and each data row, which
 * keeps the rows independent of their order.
 */
#include "app/services/AppSettings.h"
#include "toolkit/widgets/ColorButton.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/SwitchButton.h"
#include "toolkit/widgets/ToolBox.h"
#include "views/sidepanels/PropChannel.h"
#include "views/sidepanels/PropData.h"
#include "views/sidepanels/PropEquipment.h"
#include "views/sidepanels/QEquipmentSetting.h"
#include "views/sidepanels/QRangeSetting.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

// The property side panels: the data-source tree from "./config/datatree.json", the layout keys
// of the application settings and the pages of the device panel.
class TstSidePanels : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void dataTreeFromJson_data();
    void dataTreeFromJson();
    void panelMarginsNeedFourNumbers_data();
    void panelMarginsNeedFourNumbers();
    void settingPagesTakeTheContentMetrics();
    void channelPanelListsFiveSources();
    void devicePanelHoldsTheFivePages();
};

namespace {
// Makes the folder if needed and replaces the file's content. A failing QVERIFY leaves only this
// helper, not the test that called it, but the test is still recorded as failed.
void writeJson(const QByteArray& text)
{
    QDir().mkpath(QStringLiteral("config"));
    QFile file(QStringLiteral("config/datatree.json"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Flattens the tree into one string per item, parents before children: a ">" for each level of
// depth, the text, a blank and the colour. "U1" two levels down in blue becomes ">>U1 #0000ff", so
// one list comparison covers structure, order and colours.
QStringList walk(QTreeWidget* tree)
{
    QStringList rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        rows << QString(depth, QLatin1Char('>')) + (*it)->text(0) + QLatin1Char(' ') + (*it)->foreground(0).color().name();
    }
    return rows;
}
}

// Qt Test calls this before every test function and again for each data row. Writing an invalid
// QVariant stands for an absent setting, and without the removal the "missing" row would still
// find the file of the row before it.
void TstSidePanels::init()
{
    for (const char* key : {"ui_porp/margins", "ui_porp_content/margins", "ui_porp_content/vspacing",
                            "ui_porp_content/hspacing"})
        AppSettings::instance().setValue(QString::fromLatin1(key), QVariant());
    QFile::remove(QStringLiteral("config/datatree.json"));
}

// Colours may be given by name, and the walk reports them as numbers: "green" comes back as
// #008000. An entry that is no object is skipped while its neighbours stay, and children that are
// no array leave their parent without any. A top level that is no array, or a damaged text, gives
// an empty tree.
void TstSidePanels::dataTreeFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("three levels") << QByteArray(R"([{"title": "Device", "color": "#ff0000", "children": [
            {"title": "Voltage", "color": "green", "children": [{"title": "U1", "color": "#0000ff"}]}]},
            {"title": "Other", "color": "#123456"}])")
                                  << QStringList {"Device #ff0000", ">Voltage #008000", ">>U1 #0000ff", "Other #123456"};
    QTest::newRow("non-objects and bad children skipped")
        << QByteArray(R"([1, "x", {"title": "A", "color": "#010203", "children": 5}])") << QStringList {"A #010203"};
    QTest::newRow("top level object") << QByteArray(R"({"title": "A"})") << QStringList();
    QTest::newRow("damaged") << QByteArray(R"([{"title": )") << QStringList();
    QTest::newRow("missing") << QByteArray() << QStringList();
}

void TstSidePanels::dataTreeFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, rows);
    // Empty JSON means that no file is written at all, which is the "missing" row.
    if (!json.isEmpty())
        writeJson(json);
    // The panel fills its tree while it is constructed, so the file has to be in place by now.
    PropData panel;
    auto* tree = panel.findChild<DragTreeWidget*>();
    QVERIFY(tree);
    // The header is there even when no data could be read.
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Data-source"));
    QCOMPARE(walk(tree), rows);
}

// Empty parts are removed before the numbers are counted, so "1,,2,3,4" still yields the margins
// 1, 2, 3 and 4, while "1,2,3" is too short and changes nothing.
void TstSidePanels::panelMarginsNeedFourNumbers_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("applied");
    QTest::newRow("four") << "1,2,3,4" << true;
    QTest::newRow("three") << "1,2,3" << false;
    QTest::newRow("empty parts dropped") << "1,,2,3,4" << true;
    QTest::newRow("missing") << QString() << false;
}

void TstSidePanels::panelMarginsNeedFourNumbers()
{
    QFETCH(QString, setting);
    QFETCH(bool, applied);
    // The null string leaves the key as init() cleared it.
    if (!setting.isNull())
        AppSettings::instance().setValue(QStringLiteral("ui_porp/margins"), setting);
    PropData data;
    PropChannel channel;
    QWidget plain;
    // The default margins come from the style and differ between platforms, so they are taken from
    // a plain widget's layout instead of being written down as numbers.
    const QMargins defaults = (new QVBoxLayout(&plain))->contentsMargins();
    for (QWidget* panel : {static_cast<QWidget*>(&data), static_cast<QWidget*>(&channel)})
        QCOMPARE(panel->layout()->contentsMargins(), applied ? QMargins(1, 2, 3, 4) : defaults);
}

// Four different margins and two different spacings are used, so that a mix-up of sides or of
// vertical and horizontal would show.
void TstSidePanels::settingPagesTakeTheContentMetrics()
{
    AppSettings::instance().setValue(QStringLiteral("ui_porp_content/margins"), QStringLiteral("5,6,7,8"));
    AppSettings::instance().setValue(QStringLiteral("ui_porp_content/vspacing"), 9);
    AppSettings::instance().setValue(QStringLiteral("ui_porp_content/hspacing"), 11);
    QRangeSetting page;
    auto* grid = qobject_cast<QGridLayout*>(page.layout());
    QVERIFY(grid);
    QCOMPARE(grid->contentsMargins(), QMargins(5, 6, 7, 8));
    QCOMPARE(grid->verticalSpacing(), 9);
    QCOMPARE(grid->horizontalSpacing(), 11);
    QCOMPARE(grid->columnStretch(3), 1);
    // Row 9, column 0 is checked by its text, so inserting a row above it shifts the label and
    // fails here.
    QCOMPARE(qobject_cast<QLabel*>(grid->itemAtPosition(9, 0)->widget())->text(), QStringLiteral("Current sensor PT"));
    QCOMPARE(page.findChildren<SwitchButton*>().size(), 3);
    // Missing spacings are 0.
    AppSettings::instance().setValue(QStringLiteral("ui_porp_content/vspacing"), QVariant());
    // A page of another class, constructed after the key was cleared, so this also shows that the
    // metrics are not particular to the range page.
    QEquipmentSetting device;
    QCOMPARE(qobject_cast<QGridLayout*>(device.layout())->verticalSpacing(), 0);
}

// A row holds a check box with the source's name in column 0 and a colour button in column 1;
// column 2 is headed "Delete". Rows count from 0, so U5 is in row 4.
void TstSidePanels::channelPanelListsFiveSources()
{
    PropChannel panel;
    auto* table = panel.findChild<QTableWidget*>();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Delete"));
    auto* fifth = qobject_cast<QCheckBox*>(table->cellWidget(4, 0));
    // The null check has to come first: a cell without a check box ends the test here instead of
    // crashing on the next line.
    QVERIFY(fifth && !fifth->isChecked());
    QCOMPARE(fifth->text(), QStringLiteral("U5"));
    QCOMPARE(qobject_cast<ColorButton*>(table->cellWidget(0, 1))->color(), QColor(Qt::black));
}

void TstSidePanels::devicePanelHoldsTheFivePages()
{
    PropEquipment panel;
    QVERIFY(panel.findChild<ToolBox*>());
    // Labels and buttons go into one list, so a text may move from one kind of widget to the other
    // without failing the test. findChildren searches all levels, which reaches the pages nested
    // in the tool box.
    QStringList texts;
    for (QLabel* label : panel.findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : panel.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const char* text : {"Device settings", "Wiring settings", "Range configuration", "General settings",
                             "Advanced settings", "Quick settings", "IEC & Harmonics", "Sync source", "6"})
        QVERIFY2(texts.contains(QString::fromLatin1(text)), text);
    QCOMPARE(panel.findChildren<QEquipmentSetting*>().size(), 1);
}

QTEST_MAIN(TstSidePanels)
#include "tst_SidePanels.moc"
