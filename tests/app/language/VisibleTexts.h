#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// What a user reads on a window: the texts of its shown widgets (labels, buttons, group titles,
// tabs, combo entries, headers, tool tips, place-holders, the actions of its tool buttons and menus),
// each with the path of the widget that shows it.
struct VisibleText
{
    QString where;
    QString text;
};

namespace VisibleTexts {

QList<VisibleText> of(QWidget* top);

// The English words of a text that holds no Chinese, leaving out names, units and what the
// analyser's commands write (englishAllowed(), words with a digit, SCPI mnemonics such as "RANGe"
// or "OFF"): "Export data" gives {"Export", "data"}; "Ua (V)", "导出 CSV" and "ELEM1" nothing.
QStringList englishWords(const QString& text);

// Names, units, abbreviations and the texts that files and peers rely on, which stay English in
// every language.
const QSet<QString>& englishAllowed();

// What the catalogue holds, by source text with its '&' marks removed: the entries left
// untranslated, those translated, and those whose translation keeps the source as it is (names and
// keys the translators kept, the catalogue's own list of exceptions).
struct CatalogueSources
{
    QSet<QString> untranslated;
    QSet<QString> translated;
    QSet<QString> kept;
};
CatalogueSources catalogueSources(const QString& catalogue);

} // namespace VisibleTexts
