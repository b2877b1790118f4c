#pragma once

#include <QIcon>
#include <QString>

// The icon of a tool-bar action or button, named by its file ("./res/icon/widget/newAxis.png") or,
// for a standard action (connect, start, stop, export, delete, ...), by its freedesktop name in the
// application's icon theme ("document-export"): a name without a '/' is the theme's.
namespace ActionIcon {
QIcon named(const QString& fileOrThemeName);
}
