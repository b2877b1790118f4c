#pragma once

#include <QColor>
#include <QRegularExpression>
#include <QString>

class QDomElement;
class QDomNode;
class QTreeWidget;
class QTreeWidgetItem;

// Loads a parameter tree from its XML file into a two-column tree widget and writes it back.
// The file: a root element, categories under it, groups under those and parameters under the
// groups, each parameter with the attributes "Name" (the analyser function text), "Color" (eight
// hex digits, ff then RGB) and "Checked" (1 or 0). Element names are the shown names; with
// translation on, the maker's Chinese names are shown in English in an English user interface and
// written back as they were. A name that cannot be an XML element name (a blank, "&", a digit
// first, ...) is written as an element "Item" whose attribute "Label" holds the name, and read
// back from that attribute, so that every tree written loads again. Make one object per load or
// save: default colours count per file.
class ParamTreeXml
{
public:
    // Column 0 keeps an item's element name under this role when it was translated.
    static constexpr int RawNameRole = 0x0100 + 1; // Qt::UserRole + 1

    ParamTreeXml() = default;

    // What a parameter file may hold: its size, how deep its elements nest and how many there are.
    // The trees have four levels and a few hundred parameters; a file past these is refused
    // before it is parsed, with a message naming the file and the bound.
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;
    static constexpr int MaxDepth = 16;
    static constexpr int MaxElements = 20000;

    // Fills the tree from the file; false for an empty path, a file that does not open, is past
    // the bounds above or does not parse. The file is read and parsed before the tree is touched: on failure the tree keeps
    // what it held (so that a later save cannot write an empty tree over the file), and
    // errorString() tells the file and, for a parse error, its line and column.
    bool loadXml(QTreeWidget* tree, const QString& path, bool translate);
    QString errorString() const { return m_error; }
    // Writes the first top-level item and everything below it, whole or not at all; false when
    // there is none, when the text would be past the bounds above (the next load would refuse
    // it) or when the file cannot be written (the file is then left as it was), and errorString()
    // says which, with the system's reason.
    bool saveXml(QTreeWidget* tree, const QString& path);

    // An element name as shown in the user interface's language (read once per run from "Lang").
    static QString translate(const QString& name);
    static QString translateText(const QString& name, bool english);
    // "1".."8" for the numerals 一 .. 八, the character itself for 1-9, A, B, C; else empty.
    static QString numeralSuffix(const QString& rest);

    void setItemText(const QDomNode& node, QTreeWidgetItem* item);

    // Names the user types for parameters and groups: a letter or Chinese character, then up to
    // eleven letters, Chinese characters, digits or hyphens (the whole text).
    static QRegularExpression namePattern();
    static bool isAcceptableName(const QString& name);
    // Whether the text can stand as an XML element name as it is.
    static bool isXmlName(const QString& name);
    static constexpr const char* LabelAttribute = "Label";

    // The colour text of trees, files and dialogs: "ff" then red, green and blue, eight lower-case
    // hex digits; read back from the low three bytes of a hex number of at most 32 bits (an
    // invalid colour for anything else).
    static QString colourText(const QColor& colour);
    static QColor colourFromText(const QString& text);

private:
    bool withinBounds(const QString& path, const QByteArray& text);
    void buildTree(QTreeWidget* tree, const QDomElement& root);
    void addCategoryItems(QTreeWidgetItem* root, const QDomNode& rootNode);
    void addGroupItems(QTreeWidgetItem* category, const QDomNode& categoryNode);
    void addParameterItems(QTreeWidgetItem* group, const QDomNode& groupNode);
    void writeChildren(QTreeWidgetItem* item, QDomElement& parent);
    QColor nextDefaultColour();

    int m_colourCount = 0;
    QString m_error;
    bool m_translate = false;
};
