#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

// Opens a widget's context menu at a point as a right click does and clicks an entry, going
// through submenus by their titles; records what the menus offered.
class MenuDriver
{
public:
    struct Entry
    {
        QString text;  // "-" for a separator
        bool enabled = true;
        bool checkable = false;
        bool checked = false;
    };

    // Clicks the entry at the end of path (submenu titles first); an empty path dismisses the
    // menu. False when the menu did not open or an entry was missing or disabled.
    bool choose(QWidget* widget, const QPoint& pos, const QStringList& path);

    QList<Entry> topLevel;   // entries of the menu that opened, in order
    QList<Entry> lastLevel;  // entries of the last (sub)menu the path went through
    bool opened = false;
};
