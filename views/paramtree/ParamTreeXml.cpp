/*
 * Turns a parameter file into tree widget items and back. Loading runs in a fixed order: a bounded
 * read, a streaming pass by withinBounds, the DOM parse, and then the tree is cleared and filled
 * level by level from the root to the parameters. Saving walks the first top-level item
 * recursively into a new DOM and puts the resulting text through the same withinBounds before
 * ReplacedFile gets it. The two directions meet in the items: RawNameRole holds the name from the
 * file, column 1 the function text, and its foreground the colour.
 */
#include "views/paramtree/ParamTreeXml.h"

#include "platform/Registry.h"
#include "platform/ReplacedFile.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QObject>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace {
// The type goes in through the QTreeWidgetItem constructor and cannot be changed afterwards, so
// the level must be known when an item is created.
constexpr int kRootType = -1;
constexpr int kCategoryType = 0;
constexpr int kGroupType = 1;
constexpr int kParameterType = 2;
constexpr int kScriptGroupType = 3;

// One translation pair, both strings in UTF-8; translateText decodes them before it compares.
struct Entry
{
    const char* chinese;
    const char* english;
};

// These names translate alone or with a numeral suffix: 谐波 gives "Harmonics" and 谐波三 gives
// "Harmonics 3".
const Entry kCategories[] = {
    {"常规数据", "Conventional"}, {"积分数据", "Integral data"}, {"峰值系数", "Crest factor"},
    {"谐波", "Harmonics"},        {"电机", "Motor"},             {"参数", "Parameters"},
    {"采样波形", "Sampling waveform"}, {"有效值", "RMS"},         {"其他", "Other"},
    {"SCPI命令列表", "SCPI command list"},
};

// These names translate only with a one-character suffix: 电压一 gives "Voltage 1", while 电压 alone
// stays as it is. The order is free although 电压 also begins 电压频率, because the rest after the
// shorter name is then longer than one character and numeralSuffix rejects it.
const Entry kMeasurements[] = {
    {"电压波峰系数", "Voltage crest factor"}, {"电流波峰系数", "Current crest factor"},
    {"正电压峰值", "Positive voltage peak"},  {"负电压峰值", "Negative voltage peak"},
    {"正电流峰值", "Positive current peak"},  {"负电流峰值", "Negative current peak"},
    {"正功率峰值", "Positive power peak"},    {"负功率峰值", "Negative power peak"},
    {"总有功电能", "Total active energy"},    {"正有功电能", "Positive active energy"},
    {"负有功电能", "Negative active energy"}, {"有功功率", "Active power"},
    {"无功功率", "Reactive power"},           {"视在功率", "Apparent power"},
    {"功率因数", "Power factor"},             {"电压频率", "Voltage frequency"},
    {"电流频率", "Current frequency"},        {"积分时间", "Integration time"},
    {"伏安时", "Volt-ampere-hour"},           {"总安时", "Total ampere-hour"},
    {"正安时", "Positive ampere-hour"},       {"负安时", "Negative ampere-hour"},
    {"乏时", "Reactive var-hour"},            {"角差", "Phase angle"},
    {"通道", "Channel"},                      {"功率", "Power"},
    {"频率", "Frequency"},                    {"电压", "Voltage"},
    {"电流", "Current"},
};

// Handed out in this order to parameters without a usable colour. The length, 14, is also written
// into the hue formula of nextDefaultColour, so the two must change together.
const char* const kPalette[] = {"#fb4934", "#b8bb26", "#fabd2f", "#83a598", "#d3869b", "#8ec07c", "#fe8019",
                                "#cc241d", "#98971a", "#d79921", "#458588", "#b16286", "#689d6a", "#d65d0e"};

bool englishInterface()
{
    // Evaluated once and kept: savedName compares a fresh translation with the shown text, which
    // works only while the language stays the same between load and save.
    static const bool english = [] {
        const QString lang = Registry::value(QStringLiteral("Lang"), QString()).toString();
        if (lang.isEmpty())
            return QLocale::system().language() == QLocale::English || QLocale::system().language() == QLocale::C;
        // Any stored value other than "cn" selects English.
        return lang != QLatin1String("cn");
    }();
    return english;
}

// The colour of a "Color" attribute; invalid when the text is no usable colour (0 included).
QColor attributeColour(const QString& text)
{
    bool ok = false;
    // toULongLong gives 0 for text that is no hex number, one with a leading "#" included, as well
    // as for a real 0, so one test covers both. "ff000000" is not 0 and stays a valid black.
    if (text.toULongLong(&ok, 16) == 0)
        return QColor();
    return ParamTreeXml::colourFromText(text);
}

// A translated name is written as the maker's name it came from; a name the user changed as shown.
QString savedName(const QTreeWidgetItem* item)
{
    const QString raw = item->data(0, ParamTreeXml::RawNameRole).toString();
    // A loaded 电压一 shows as "Voltage 1" and goes back as 电压一; once the user edits it to "Voltage
    // A", the comparison fails and the edited text is written. Without a raw name the shown text
    // is taken.
    return !raw.isEmpty() && ParamTreeXml::translate(raw) == item->text(0) ? raw : item->text(0);
}

// The name of an element as the tree shows it: its "Label" when it has one.
QString elementName(const QDomNode& node)
{
    const QDomElement element = node.toElement();
    const QString label = QString::fromLatin1(ParamTreeXml::LabelAttribute);
    // Presence decides, not content: createNamed writes an empty name as a Label too, and the tag
    // "Item" must not be shown in its place.
    return element.hasAttribute(label) ? element.attribute(label) : element.tagName();
}

// Counterpart of elementName: "Voltage" becomes the tag itself, "1a" becomes an Item with the
// Label "1a". The element belongs to the document but has no place in it until the caller appends
// it.
QDomElement createNamed(QDomDocument& document, const QString& name)
{
    if (ParamTreeXml::isXmlName(name))
        return document.createElement(name);
    QDomElement element = document.createElement(QStringLiteral("Item"));
    element.setAttribute(QString::fromLatin1(ParamTreeXml::LabelAttribute), name);
    return element;
}

QString itemColourText(const QTreeWidgetItem* item)
{
    // An item that never got a foreground, such as a category or group built by loadXml, has no
    // brush here and is written as black, "ff000000".
    const QVariant brush = item->data(1, Qt::ForegroundRole);
    return ParamTreeXml::colourText(brush.isValid() ? brush.value<QBrush>().color() : QColor(Qt::black));
}
}

bool ParamTreeXml::loadXml(QTreeWidget* tree, const QString& path, bool translate)
{
    m_translate = translate;
    m_error.clear();
    if (!tree || path.isEmpty()) {
        m_error = QObject::tr("No parameter file given");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Failed to open file:" << file.errorString();
        m_error = QObject::tr("Failed to open %1: %2").arg(path, file.errorString());
        return false;
    }
    // Never more than one byte past the bound is read.
    const QByteArray text = file.read(MaxFileBytes + 1);
    if (!withinBounds(path, text)) {
        qWarning().noquote() << m_error;
        return false;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, &message, &line, &column)) {
        m_error = QObject::tr("%1 does not load: line %2, column %3: %4").arg(path).arg(line).arg(column).arg(message);
        qWarning().noquote() << m_error;
        return false;
    }
    file.close();
    tree->clear();
    buildTree(tree, document.documentElement());
    tree->expandAll();
    return true;
}

// One pass of the stream reader, which keeps no tree, before the document is built: the document
// would take the whole nesting and every element into memory, and walk them recursively.
bool ParamTreeXml::withinBounds(const QString& path, const QByteArray& text)
{
    // From loadXml the text is at most one byte over the bound, and that byte is what trips this
    // test; saveXml passes its whole text.
    if (text.size() > MaxFileBytes) {
        m_error = QObject::tr("%1 is larger than %2 MB: a parameter file is not that large")
                      .arg(path)
                      .arg(MaxFileBytes / (1024 * 1024));
        return false;
    }
    QXmlStreamReader reader(text);
    int depth = 0;
    int elements = 0;
    // atEnd() also turns true on a parse error, so the loop ends on malformed text as well.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The root counts as level 1, so level 16 passes and the start tag of a level 17
            // element is refused.
            if (++depth > MaxDepth) {
                m_error = QObject::tr("%1 nests its elements deeper than %2 levels (line %3)")
                              .arg(path)
                              .arg(MaxDepth)
                              .arg(reader.lineNumber());
                return false;
            }
            if (++elements > MaxElements) {
                m_error = QObject::tr("%1 holds more than %2 elements").arg(path).arg(MaxElements);
                return false;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // A parse error is told with its place by the document below.
    return true;
}

void ParamTreeXml::buildTree(QTreeWidget* tree, const QDomElement& root)
{
    auto* rootItem = new QTreeWidgetItem(kRootType);
    setItemText(root, rootItem);
    tree->addTopLevelItem(rootItem);
    addCategoryItems(rootItem, root);
}

void ParamTreeXml::addCategoryItems(QTreeWidgetItem* root, const QDomNode& rootNode)
{
    const QDomNodeList nodes = rootNode.childNodes();
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomNode node = nodes.at(i);
        auto* category = new QTreeWidgetItem(root, kCategoryType);
        if (m_translate) {
            setItemText(node, category);
        } else {
            QString name = elementName(node);
            // Without translation this one Chinese name is still replaced, by the key that tr()
            // looks up. No raw name is stored on this path, so a save writes the shown text.
            if (name == QStringLiteral("常规数据"))
                name = QStringLiteral("Conventional");
            category->setText(0, QObject::tr(name.toUtf8().constData()));
        }
        // The category's text must be set by now, because addGroupItems reads it to choose the
        // type of the groups.
        addGroupItems(category, node);
    }
}

void ParamTreeXml::addGroupItems(QTreeWidgetItem* category, const QDomNode& categoryNode)
{
    const bool scripts = category->text(0) == QObject::tr("Script-parameters");
    const QDomNodeList nodes = categoryNode.childNodes();
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomNode node = nodes.at(i);
        auto* group = new QTreeWidgetItem(category, scripts ? kScriptGroupType : kGroupType);
        setItemText(node, group);
        addParameterItems(group, node);
    }
}

void ParamTreeXml::addParameterItems(QTreeWidgetItem* group, const QDomNode& groupNode)
{
    const QDomNodeList nodes = groupNode.childNodes();
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement element = nodes.at(i).toElement();
        auto* parameter = new QTreeWidgetItem(group, kParameterType);
        setItemText(nodes.at(i), parameter);
        // Setting a state is what gives the item its checkbox; a missing attribute or a value
        // other than "1" leaves it clear.
        parameter->setCheckState(0, Qt::Unchecked);
        if (element.attribute(QStringLiteral("Checked")) == QLatin1String("1"))
            parameter->setCheckState(0, Qt::Checked);
        parameter->setText(1, element.attribute(QStringLiteral("Name")));
        QColor colour = attributeColour(element.attribute(QStringLiteral("Color")));
        // Only a missing or unusable colour draws from the default sequence, so colours given in
        // the file use up no palette entries.
        if (!colour.isValid())
            colour = nextDefaultColour();
        parameter->setForeground(1, QBrush(colour));
    }
}

QColor ParamTreeXml::nextDefaultColour()
{
    const int g = m_colourCount++;
    if (g < int(std::size(kPalette)))
        return QColor(QString::fromLatin1(kPalette[g]));
    // The 14 is the palette's length: g = 14 gives hue 15, g = 15 gives 152, g = 16 gives 289, and
    // g = 17 wraps from 426 to 66. 137 and 360 share no factor, so a hue comes back only after 360
    // steps.
    return QColor::fromHsv(((g - 14) * 137 + 15) % 360, 170, 225, 255);
}

void ParamTreeXml::setItemText(const QDomNode& node, QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString name = elementName(node);
    if (m_translate) {
        item->setText(0, translate(name));
        // Stored even when the translation changed nothing; savedName then returns the same text
        // either way.
        item->setData(0, RawNameRole, name);
    } else {
        item->setText(0, name);
    }
}

QString ParamTreeXml::translate(const QString& name)
{
    return translateText(name, englishInterface());
}

QString ParamTreeXml::translateText(const QString& name, bool english)
{
    if (!english)
        return name;
    for (const Entry& entry : kCategories) {
        const QString chinese = QString::fromUtf8(entry.chinese);
        if (name == chinese)
            return QString::fromUtf8(entry.english);
        if (name.startsWith(chinese)) {
            const QString suffix = numeralSuffix(name.mid(chinese.size()));
            if (!suffix.isEmpty())
                return QString::fromUtf8(entry.english) + QLatin1Char(' ') + suffix;
        }
    }
    for (const Entry& entry : kMeasurements) {
        const QString chinese = QString::fromUtf8(entry.chinese);
        if (name.startsWith(chinese)) {
            const QString suffix = numeralSuffix(name.mid(chinese.size()));
            if (!suffix.isEmpty())
                return QString::fromUtf8(entry.english) + QLatin1Char(' ') + suffix;
        }
    }
    return name;
}

QString ParamTreeXml::numeralSuffix(const QString& rest)
{
    // Exactly one character is accepted: an empty rest or "12" gives no suffix, and translateText
    // goes on to the next entry.
    if (rest.size() != 1)
        return QString();
    static const QString numerals = QStringLiteral("一二三四五六七八");
    // The position gives the number: 三 stands at index 2 and yields "3".
    const int at = numerals.indexOf(rest.at(0));
    if (at >= 0)
        return QString::number(at + 1);
    const QChar c = rest.at(0);
    if ((c >= QLatin1Char('1') && c <= QLatin1Char('9')) || c == QLatin1Char('A') || c == QLatin1Char('B')
        || c == QLatin1Char('C'))
        return QString(c);
    return QString();
}

bool ParamTreeXml::saveXml(QTreeWidget* tree, const QString& path)
{
    m_error.clear();
    if (!tree || tree->topLevelItemCount() == 0) {
        m_error = QObject::tr("%1 is not written: the parameter tree is empty").arg(path);
        return false;
    }
    QDomDocument document;
    document.appendChild(
        document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QTreeWidgetItem* top = tree->topLevelItem(0);
    // The root gets its name only; the attributes Name, Color and Checked begin with its children.
    QDomElement root = createNamed(document, savedName(top));
    document.appendChild(root);
    for (int i = 0; i < top->childCount(); ++i)
        writeChildren(top->child(i), root);

    // What is written must load again: the text passes the bounds of loadXml before it may
    // replace the file.
    const QByteArray text = document.toString(1).toUtf8();
    if (!withinBounds(path, text)) {
        // m_error still holds the message of withinBounds here; it is worked into the new text
        // before the assignment replaces it.
        m_error = QObject::tr("%1 is not written, it would not load again: %2").arg(path, m_error);
        return false;
    }
    QString reason;
    if (!ReplacedFile::writeBytes(path, text, &reason)) {
        m_error = QObject::tr("%1 could not be written: %2").arg(path, reason);
        return false;
    }
    return true;
}

void ParamTreeXml::writeChildren(QTreeWidgetItem* item, QDomElement& parent)
{
    // QDomDocument is a handle to shared data, so this copy creates elements in the very document
    // that saveXml turns into text.
    QDomDocument document = parent.ownerDocument();
    QDomElement element = createNamed(document, savedName(item));
    element.setAttribute(QStringLiteral("Name"), item->text(1));
    element.setAttribute(QStringLiteral("Color"), itemColourText(item));
    const QVariant check = item->data(0, Qt::CheckStateRole);
    // A partly checked item counts as checked; an item without a check state, such as a loaded
    // group, is written as "0".
    const bool checked = check.isValid() && Qt::CheckState(check.toInt()) != Qt::Unchecked;
    element.setAttribute(QStringLiteral("Checked"), checked ? QStringLiteral("1") : QStringLiteral("0"));
    parent.appendChild(element);
    for (int i = 0; i < item->childCount(); ++i)
        writeChildren(item->child(i), element);
}

QRegularExpression ParamTreeXml::namePattern()
{
    // Not anchored: on its own the pattern would find "ab" inside "1ab". With one first character
    // and up to eleven more, a name has at most 12.
    return QRegularExpression(QStringLiteral("[一-龥A-Za-z][一-龥A-Za-z0-9-]{0,11}"));
}

bool ParamTreeXml::isAcceptableName(const QString& name)
{
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(namePattern().pattern()));
    return whole.match(name).hasMatch();
}

bool ParamTreeXml::isXmlName(const QString& name)
{
    // The reader that loads the files decides; a colon would make a namespace prefix.
    if (name.isEmpty() || name.contains(QLatin1Char(':')))
        return false;
    QXmlStreamReader reader(QLatin1Char('<') + name + QStringLiteral("/>"));
    while (!reader.atEnd() && !reader.hasError()) {
        // The comparison catches text that parses but is more than a name: for a x="1" the reader
        // reports the element a, which differs from the whole text. A trailing blank is found out
        // the same way.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() != name)
            return false;
    }
    return !reader.hasError();
}

QString ParamTreeXml::colourText(const QColor& colour)
{
    // The set top byte keeps the number at eight digits: blue becomes "ff0000ff", where the bare
    // value would print as "ff".
    return QString::number(0xff000000u | (colour.rgb() & 0xffffffu), 16);
}

QColor ParamTreeXml::colourFromText(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 16);
    // The value is read as 64 bits so that a number too large for 32, such as "1ff000000", is seen
    // and refused instead of being cut down.
    if (!ok || value > 0xffffffffull)
        return QColor();
    // QColor(QRgb) ignores alpha and gives an opaque colour, so "ff83a598" and "83a598" read the
    // same.
    return QColor(QRgb(value & 0xffffff));
}
