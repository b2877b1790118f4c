/*
 * Fills a tree widget with a fixed catalogue of measurement items, grouped under four top-level
 * branches. Groups and the numbered resistive quantities carry an identifier in Qt::UserRole of
 * column 0, while the other leaves have only their label. The resistive branch is generated from
 * two parallel tables, whose order determines the identifiers.
 */
#include "editors/spreadsheet/MeasurementItemTree.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace {

// Looks the label up at run time, so table entries can be translated too; without a translation
// the source text comes back.
QString tr(const char* text)
{
    return QCoreApplication::translate("spreadSheet", text);
}

// The parent takes ownership of the new item. With no id the role stays unset, and reading it
// gives an invalid QVariant.
QTreeWidgetItem* add(QTreeWidgetItem* parent, const QString& text, const QString& id = QString())
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    if (!id.isEmpty())
        item->setData(0, Qt::UserRole, id);
    parent->addChild(item);
    return item;
}

QTreeWidgetItem* top(QTreeWidget* tree, const QString& text, const QString& id)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, Qt::UserRole, id);
    tree->addTopLevelItem(item);
    return item;
}

}

namespace MeasurementItemTree {

// Appends to what the tree already holds, so a second call on the same tree would add every branch
// again.
void fill(QTreeWidget* tree)
{
    tree->setHeaderLabels({QCoreApplication::translate("spreadSheet", "Data item")});

    QTreeWidgetItem* realtime = top(tree, QCoreApplication::translate("spreadSheet", "T543F data (realtime)"), QStringLiteral("T543F"));
    for (const char* text : {"Phase A voltage", "Phase B voltage", "Phase C voltage", "Σ voltage", "Phase A current",
                             "Phase B current", "Phase C current", "Σ current", "Phase A power", "Phase B power",
                             "Phase C power", "Σ power"})
        add(realtime, tr(text));
    add(realtime, QStringLiteral("ΣPF"));
    add(realtime, QStringLiteral("ΣHz"));

    QTreeWidgetItem* fluctuation = top(tree, QCoreApplication::translate("spreadSheet", "T543F fluctuation data (realtime)"), QStringLiteral("T543Q"));
    add(fluctuation, QCoreApplication::translate("spreadSheet", "Reference phase"));
    for (const char* text : {"Ubmax", "Ubmin", "Fbmax", "Fbmin"})
        add(fluctuation, QString::fromUtf8(text));

    QTreeWidgetItem* statics = top(tree, QCoreApplication::translate("spreadSheet", "Static parameters"), QStringLiteral("T543j"));
    QTreeWidgetItem* resistive = add(statics, QCoreApplication::translate("spreadSheet", "Resistive parameters"), QStringLiteral("T543r"));
    static const char* const steps[] = {"0% load", "25% load", "50% load", "75% load", "100% load",
                                        "75% load", "50% load", "25% load", "0% load"};
    // Position decides the identifier, so inserting or reordering entries renumbers those after
    // it. Some labels occur twice ("Us,up" is entry 16 and 20), and within a step only the
    // identifier tells them apart. The loop bounds below must match both table lengths.
    static const char* const quantities[] = {"Ua", "Ub", "Uc", "Ia", "Ib", "Ic", "P-R", "Pf", "Hz", "Ubmax", "Ubmin",
                                             "δUst%", "Fbmax", "Fbmin", "βF%", "Us,up", "Us,do", "δUs,up", "δUs,do",
                                             "Us,up", "Us,do", "δUs,up", "δUs,do", "^Umod,max", "^Umod,min", "^Umod,s"};
    for (int k = 1; k <= 9; ++k) {
        // The step's own identifier counts from 0, whereas those of its quantities use k, counted
        // from 1.
        QTreeWidgetItem* step = add(resistive, tr(steps[k - 1]), QStringLiteral("T543r%1").arg(k - 1));
        // Load rises to 100% and falls again, mirroring the steps table: k = 5 gives 100, k = 6
        // gives 200 - 125 = 75, and k = 9 gives 0.
        const int percent = 25 * (k - 1) <= 100 ? 25 * (k - 1) : 200 - 25 * (k - 1);
        // The quantity number is padded to two digits: k = 3 with q = 7 gives the label "P-R50%"
        // and the identifier "pp307".
        for (int q = 1; q <= 26; ++q)
            add(step, QString::fromUtf8(quantities[q - 1]) + QString::number(percent) + QLatin1Char('%'),
                QStringLiteral("pp%1%2").arg(k).arg(q, 2, 10, QLatin1Char('0')));
    }

    QTreeWidgetItem* transient = top(tree, QCoreApplication::translate("spreadSheet", "Transient parameters"), QStringLiteral("T543s"));
    QTreeWidgetItem* loadOn = add(transient, QCoreApplication::translate("spreadSheet", "Load-on parameters"), QStringLiteral("T543tj"));
    for (const char* text : {"Min voltage", "Settling time U+", "Transient δu+%", "Min frequency", "Settling time F+",
                             "Transient δf+%", "Max current"})
        add(loadOn, tr(text));
    QTreeWidgetItem* loadOff = add(transient, QCoreApplication::translate("spreadSheet", "Load-off parameters"), QStringLiteral("T543tx"));
    for (const char* text : {"Max voltage", "Settling time U-", "Transient δu-%", "Max frequency", "Settling time F-",
                             "Transient δf-%", "Min current"})
        add(loadOff, tr(text));
    // Comes last because items added afterwards would start out collapsed.
    tree->expandAll();
}

}
