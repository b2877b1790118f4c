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

// The English words a text holds that are not names, units or kept texts (the allow-list of
// englishAllowed()): "Export 数据" gives {"Export"}, "Ua (V)" nothing.
QStringList englishWords(const QString& text);

// Names, units, abbreviations and the texts that files and peers rely on, which stay English in
// every language.
const QSet<QString>& englishAllowed();

// The source texts of the catalogue's entries left untranslated, their '&' marks removed.
QSet<QString> untranslatedSources(const QString& catalogue);

} // namespace VisibleTexts
