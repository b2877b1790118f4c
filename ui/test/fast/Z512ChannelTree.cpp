/*
 * Fills the Z512 page's channel tree and carries its state to and from a JSON file. Building
 * numbers the channels with one running counter and gives each a random colour. Saving walks every
 * item recursively into nested objects, and restoring lays such objects over the tree by position,
 * not by name. The tree must therefore be built before it is restored, and a change in the build
 * order would shift old settings onto other channels.
 */
#include "ui/test/fast/Z512ChannelTree.h"

#include "platform/ReplacedFile.h"
#include "ui/test/fast/session/Z512Channels.h"
#include "ui/test/shared/panel/TestPageCurveList.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTreeWidget>

namespace Z512ChannelTree {

namespace {

// Without the user-checkable and drag flags a root item can be neither ticked nor dragged. It can
// be edited, so its text may differ from the built one.
constexpr int kGroupFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;

QTreeWidgetItem* group(QTreeWidgetItem* parent, const QString& text, int type)
{
    auto* item = new QTreeWidgetItem(parent, {text}, type);
    item->setForeground(0, QBrush(Qt::white));
    return item;
}

// Takes the running count by reference and raises it before use, so numbers start at 1 and go on
// across groups.
void channel(QTreeWidgetItem* parent, const QString& text, bool checked, int& k)
{
    auto* item = new QTreeWidgetItem(parent, {text}, 2);
    const QColor colour = randomColour();
    item->setForeground(0, QBrush(colour));
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    ++k;
    // The first arg call fills both %1 places, so the third channel reads "3 <colour> 3". The
    // colour text comes from the same colour as the foreground, and the two have to agree.
    item->setWhatsThis(0, QStringLiteral("%1 %2 %1").arg(k).arg(TestPageCurveList::colourText(colour)));
}

} // namespace

QColor randomColour()
{
    QRandomGenerator* random = QRandomGenerator::global();
    return QColor::fromHsl(random->bounded(0, 160), random->bounded(80, 156), random->bounded(100, 170), 255);
}

// The order here is a contract with the page: ZeviR512 takes the first eight channel items as
// waveforms and counts RMS quantities from the ninth, so new channels cannot be put in between
// without changing that arithmetic.
void build(QTreeWidget* tree)
{
    int k = 0;
    auto* raw = new QTreeWidgetItem(tree, {QObject::tr("Raw value")}, 0);
    raw->setFlags(Qt::ItemFlags(kGroupFlags));
    raw->setForeground(0, QBrush(Qt::white));
    QTreeWidgetItem* wave = group(raw, QObject::tr("Sample waveform"), 1);
    wave->setCheckState(0, Qt::Checked);
    for (const QString& name : Z512Channels::rawNames().mid(1))
        channel(wave, name, true, k);

    auto* rms = new QTreeWidgetItem(tree, {QObject::tr("RMS value")}, 0);
    rms->setFlags(Qt::ItemFlags(kGroupFlags));
    rms->setForeground(0, QBrush(Qt::white));
    for (int e = 1; e <= 4; ++e) {
        QTreeWidgetItem* element = group(rms, QObject::tr("Channel %1").arg(e), 1);
        // The element number ends each name, so all names of the second element end in 2; the sums
        // below use _a and _b instead.
        for (const QString& name : Z512Channels::rmsNames())
            channel(element, name + QString::number(e), false, k);
    }
    for (const QChar letter : {QLatin1Char('A'), QLatin1Char('B')}) {
        QTreeWidgetItem* sum = group(rms, QStringLiteral("Σ%1").arg(letter), 1);
        const QString suffix = letter == QLatin1Char('A') ? QStringLiteral("_a") : QStringLiteral("_b");
        for (const QString& name : Z512Channels::sumNames())
            channel(sum, name + suffix, false, k);
    }
    raw->setExpanded(true);
    wave->setExpanded(true);
    rms->setExpanded(true);
}

QJsonObject saveTreeItem(QTreeWidgetItem* item)
{
    QJsonObject object;
    object.insert(QStringLiteral("text"), item->data(0, Qt::DisplayRole).toString());
    object.insert(QStringLiteral("type"), item->type());
    // An item without a check state reads as 0 and is saved as unchecked, and so is a partly
    // checked one.
    object.insert(QStringLiteral("checked"), item->data(0, Qt::CheckStateRole).toInt() == Qt::Checked);
    QColor colour = item->foreground(0).color();
    // An item with no foreground of its own reports a default brush whose colour is valid black,
    // so the role has to be tested as well to get white.
    if (!item->data(0, Qt::ForegroundRole).isValid() || !colour.isValid())
        colour = Qt::white;
    // Full opacity keeps the text at eight hex digits: pure red is saved as "ffff0000".
    object.insert(QStringLiteral("color"), QString::number(colour.rgb() | 0xff000000u, 16));
    object.insert(QStringLiteral("whatsThis"), item->data(0, Qt::WhatsThisRole).toString());
    QJsonArray children;
    for (int i = 0; i < item->childCount(); ++i)
        children.append(saveTreeItem(item->child(i)));
    object.insert(QStringLiteral("children"), children);
    return object;
}

// Applies the fields that the object holds. An item's type is fixed when it is made, so the saved
// type only decides whether the check state is taken: types 0 and 1, the roots and groups, keep
// theirs.
void restoreTreeItem(QTreeWidgetItem* item, const QJsonObject& object)
{
    if (object.contains(QStringLiteral("text")))
        item->setData(0, Qt::DisplayRole, object.value(QStringLiteral("text")).toString());
    if (object.contains(QStringLiteral("type")) && object.value(QStringLiteral("type")).toInt() > 1
        && object.contains(QStringLiteral("checked")))
        item->setCheckState(0, object.value(QStringLiteral("checked")).toBool() ? Qt::Checked : Qt::Unchecked);
    bool ok = false;
    const uint rgb = object.value(QStringLiteral("color")).toString().toUInt(&ok, 16);
    // A missing or unreadable colour gives white. Setting the alpha bits makes a six-digit
    // "ff0000" opaque red too.
    item->setForeground(0, QBrush(ok ? QColor(QRgb(rgb | 0xff000000u)) : QColor(Qt::white)));
    if (object.contains(QStringLiteral("whatsThis")))
        item->setWhatsThis(0, object.value(QStringLiteral("whatsThis")).toString());
    const QJsonArray children = object.value(QStringLiteral("children")).toArray();
    // Stops at the shorter side: surplus saved children are ignored, and surplus tree items stay
    // as built.
    for (int i = 0; i < children.size() && i < item->childCount(); ++i)
        restoreTreeItem(item->child(i), children.at(i).toObject());
}

bool save(QTreeWidget* tree, const QString& path)
{
    QJsonArray roots;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        roots.append(saveTreeItem(tree->topLevelItem(i)));
    // The folder may not exist on a first run; if it cannot be made, the write below reports the
    // failure.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("rootItems"), roots}}).toJson(QJsonDocument::Indented);
    QString reason;
    if (!ReplacedFile::writeBytes(path, text, &reason)) {
        qWarning().noquote() << "The channel tree was not saved to" << path << ":" << reason;
        return false;
    }
    return true;
}

Restored restore(QTreeWidget* tree, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Restored::NoFile;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    const QJsonValue roots = document.object().value(QStringLiteral("rootItems"));
    if (error.error != QJsonParseError::NoError || !document.isObject() || !roots.isArray())
        return Restored::Damaged;
    const QJsonArray array = roots.toArray();
    // Every entry is checked before the first item is touched, so a damaged file cannot leave the
    // tree half restored. An empty array passes and changes nothing.
    for (const QJsonValue& entry : array) {
        if (!entry.isObject())
            return Restored::Damaged;
    }
    for (int j = 0; j < array.size() && j < tree->topLevelItemCount(); ++j)
        restoreTreeItem(tree->topLevelItem(j), array.at(j).toObject());
    return Restored::FromFile;
}

} // namespace Z512ChannelTree
