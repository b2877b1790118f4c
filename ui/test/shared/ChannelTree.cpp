/*
 * Builds the check-box tree of channels and lets the user recolour one. Colours and visibility
 * come from the shared CurveColorStore, keyed by page section and then channel name; a newly
 * chosen colour goes back under the same keys, so the next fill finds it.
 */
#include "ui/test/shared/ChannelTree.h"

#include "toolkit/plot/CurveColorStore.h"

#include <QColorDialog>
#include <QJsonObject>
#include <QTreeWidget>

#include <cmath>

QString ChannelTree::colourToken(const QColor& colour)
{
    // The alpha byte is forced to ff, so pure green gives "ff00ff00" however transparent it is.
    return QStringLiteral("%1").arg(colour.rgb() | 0xff000000u, 8, 16, QLatin1Char('0'));
}

QColor ChannelTree::spreadColour(int index)
{
    // Index 3 gives 412.5, rounded to 413, which wraps to hue 53.
    const int hue = int(std::lround(index * 137.5)) % 360;
    return QColor::fromHsl(hue, 166, 158, 255);
}

void ChannelTree::fill(QTreeWidget* tree, const QString& section, const QStringList& names, bool strictVisibility)
{
    // The tree is not cleared first: a second call adds another root.
    CurveColorStore& store = CurveColorStore::instance();
    const QJsonObject visibility = store.visibility.value(section).toObject();
    auto* root = new QTreeWidgetItem(tree, QStringList{tr("parameter")}, 0);
    root->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    auto* base = new QTreeWidgetItem(root, QStringList{tr("Base")}, 1);
    base->setCheckState(0, Qt::Checked);
    auto* rms = new QTreeWidgetItem(root, QStringList{tr("RMS")}, 1);
    rms->setCheckState(0, Qt::Checked);

    for (int k = 0; k < names.size(); ++k) {
        const QString& name = names.at(k);
        auto* item = new QTreeWidgetItem(k < 12 ? base : rms, QStringList{name}, 2);
        // Without a kept value, the first twelve channels and later names ending in 1 start
        // checked.
        bool checked = k < 12 || name.endsWith(QLatin1Char('1'));
        if (visibility.contains(name)) {
            const QJsonValue kept = visibility.value(name);
            checked = kept.isBool() ? kept.toBool() : !strictVisibility;
        }
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        QColor colour = curveColor(store.colors, section, name);
        if (!colour.isValid())
            colour = spreadColour(k);
        item->setForeground(0, QBrush(colour));
        // Channel 3 carries "3 <colour> 3", as both %1 markers take the number.
        item->setData(0, Qt::WhatsThisRole, QStringLiteral("%1 %2 %1").arg(k + 1).arg(colourToken(colour)));
    }
    tree->expandAll();
    tree->collapseItem(base);
}

QColor ChannelTree::chooseColour(QWidget* page, QTreeWidgetItem* item, const QString& section)
{
    const QColor colour =
        QColorDialog::getColor(Qt::green, page, tr("Please select the curve color"), QColorDialog::ShowAlphaChannel);
    if (!colour.isValid())
        return colour;
    item->setForeground(0, QBrush(colour));
    CurveColorStore& store = CurveColorStore::instance();
    // toObject() returns a copy, so the changed section must be inserted again before saving.
    QJsonObject colours = store.colors.value(section).toObject();
    colours.insert(item->text(0), colour.name());
    store.colors.insert(section, colours);
    store.save();
    return colour;
}
