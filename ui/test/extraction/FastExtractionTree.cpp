// The dip-extraction page's parameter tree: the built-in tree of the twelve channels and the
// derived curves, the tree kept in "./config/fast.xml", and the editing of a curve's name and colour.
#include "ui/test/extraction/FastExtraction.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/extraction/FastExtractiondrop.h"
#include "views/paramtree/DialogPara.h"
#include "views/paramtree/ParamTreeXml.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <cstdlib>

namespace {
// The item types tell the levels of the tree apart. Other code tests them rather than the depth or
// the text, so a tree loaded from the file must carry the same values.
constexpr int kRootType = -1;
constexpr int kTopType = 0;
constexpr int kGroupType = 1;
constexpr int kLeafType = 2;
const QString kTreeFile = QStringLiteral("./config/fast.xml");

// The order matters: leaves are numbered from 13 in this order, and number - 1 is the graph's
// index. "Urms1" is 13 and belongs to graph 12; "kWh", the last, is 38 and belongs to graph 37.
const char* const kDerivedNames[] = {"Urms1", "Irms1", "Urms2", "Irms2", "Urms3", "Irms3", "Urms4", "Irms4", "Urms5",
                                     "Irms5", "Urms6", "Irms6", "P1",    "P2",    "P3",    "P4",    "P5",    "P6",
                                     "Iq1",   "Iq2",   "Iq3",   "Iq4",   "Iq5",   "Iq6",   "F",     "kWh"};

// A random bright colour; hues from 240 to 269 (hard to read on the dark chart) are moved to the
// purples from 295 on.
QColor curveColour()
{
    int hue = std::rand() % 360;
    // The remainder is also small for hues 0 to 29, which the second test lets through. Hue 250
    // gives 10 and is drawn again from 295 to 359; hue 20 gives 20 and stays.
    if (hue % 240 <= 29 && hue > 30)
        hue = std::rand() % 65 + 295;
    return QColor::fromHsv(hue, 255, 255, 255);
}

// Alpha is forced to ff, which keeps the text at eight hex digits; pure red gives "ffff0000".
QString colourText(const QColor& colour)
{
    return QString::number(0xff000000u | (colour.rgb() & 0xffffffu), 16);
}

QTreeWidgetItem* makeLeaf(QTreeWidgetItem* group, const QString& name, int number, bool checked)
{
    auto* leaf = new QTreeWidgetItem(group, {name, QString()}, kLeafType);
    leaf->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    const QColor colour = curveColour();
    leaf->setForeground(0, QBrush(colour));
    leaf->setForeground(1, QBrush(colour));
    // Three fields parted by single blanks: number, colour, number, as in "13 ffff0000 13".
    // editParameter() rewrites the second and takes the third as the graph number, so the order
    // must hold.
    leaf->setWhatsThis(0, QString::number(number) + QLatin1Char(' ') + colourText(colour) + QLatin1Char(' ')
                              + QString::number(number));
    return leaf;
}
}

void FastExtraction::buildCurveTree()
{
    auto* root = new QTreeWidgetItem(curveTree, {QStringLiteral("MV")}, kRootType);
    auto* top = new QTreeWidgetItem(root, {tr("parameter")}, kTopType);
    top->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    auto* base = new QTreeWidgetItem(top, {tr("Base")}, kGroupType);
    base->setCheckState(0, Qt::Unchecked);
    for (int k = 1; k <= 12; ++k)
        makeLeaf(base, headers.at(k), k, false);
    // Hidden but not left out: its twelve leaves are still visited by tree iterators, and
    // rebuildCurves() relies on them coming first.
    base->setHidden(true);
    auto* rms = new QTreeWidgetItem(top, {tr("RMS")}, kGroupType);
    rms->setCheckState(0, Qt::Checked);
    int number = 13;
    for (const char* name : kDerivedNames) {
        const QString text = QString::fromLatin1(name);
        // Names ending in 1 start ticked: Urms1, Irms1, P1 and Iq1.
        makeLeaf(rms, text, number++, text.endsWith(QLatin1Char('1')));
    }
    curveTree->expandAll();
    base->setExpanded(false);
}

void FastExtraction::loadTreeFile()
{
    // The file's tree stands in for the built-in one only when it loads; a damaged file leaves the
    // built-in tree as it is.
    if (!ParamTreeXml().loadXml(curveTree, kTreeFile, true))
        return;
    // Leaves are numbered again in tree order, hidden ones included, so the graph numbers do not
    // depend on what the file held.
    int n = 1;
    for (QTreeWidgetItemIterator it(curveTree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() == kGroupType
            && (item->text(0) == tr("Base") || item->text(0) == tr("Sample waveform"))) {
            item->setHidden(true);
        } else if (item->type() == kLeafType) {
            const QColor colour = item->foreground(1).color();
            item->setForeground(0, item->foreground(1));
            item->setWhatsThis(0, QString::number(n) + QLatin1Char(' ') + colourText(colour) + QLatin1Char(' ')
                                      + QString::number(n));
            ++n;
        }
    }
}

void FastExtraction::on_tree_itemPressed(QTreeWidgetItem* item, int)
{
    if (QApplication::mouseButtons() != Qt::RightButton)
        return;
    // popup() returns at once, so the menu lives on the heap and deletes itself on closing. The
    // item is kept in pressedItem because editParameter() runs later and takes no argument.
    auto* menu = new QMenu(curveTree);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (item && item->type() == kLeafType)
        menu->addAction(tr("Edit Parameter"), this, &FastExtraction::editParameter);
    pressedItem = item;
    menu->popup(QCursor::pos());
}

void FastExtraction::onTreeItemDoubleClicked(QTreeWidgetItem* item, int)
{
    pressedItem = item;
    if (item && item->type() == kLeafType)
        editParameter();
}

void FastExtraction::editParameter()
{
    QTreeWidgetItem* item = pressedItem;
    if (!item)
        return;
    paraList.clear();
    // Name, a filler for the hidden field, colour: the edited list is read back by the same
    // positions, 0 and 2.
    paraList << item->text(0) << QStringLiteral("null") << colourText(item->foreground(0).color());
    DialogPara dialog(this);
    dialog.setPara(paraList);
    // Only the name and the colour are the user's to change here.
    dialog.label_3->hide();
    dialog.lineEdit_2->hide();
    if (dialog.exec() != QDialog::Accepted)
        return;
    paraList = dialog.getPara();
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setText(0, paraList.value(0));
    bool ok = false;
    const qulonglong value = paraList.value(2).toULongLong(&ok, 16);
    // Text that is not hex or exceeds eight digits gives black. The alpha digits are dropped, so
    // "ffff8000" becomes ff8000.
    const QColor colour(QRgb(ok && value <= 0xffffffffull ? value & 0xffffff : 0));
    item->setForeground(0, QBrush(colour));
    item->setForeground(1, QBrush(colour));
    QStringList fields = item->whatsThis(0).split(QLatin1Char(' '));
    // Padding makes sure that the colour's field exists before it is assigned.
    while (fields.size() < 3)
        fields << QString();
    fields[1] = colourText(colour);
    item->setWhatsThis(0, fields.join(QLatin1Char(' ')));
    const int graphNumber = fields.value(2).toInt(&ok);
    QCustomPlot* plot = m_panel->plotQh->plot();
    // The number counts from 1, so 13 recolours graph 12. With an empty or unreadable number, or a
    // curve not on the chart, only the tree changes.
    if (ok && graphNumber >= 1 && graphNumber <= plot->graphCount()) {
        plot->graph(graphNumber - 1)->setPen(QPen(colour));
        m_panel->plotQh->title()->refresh();
    }
}
