#pragma once

#include "libs/xlsx/Format.h"

#include <QByteArray>
#include <QList>

namespace QXlsx {

// The workbook's styles part read into one Format per cell style ("cellXfs"), its colours
// resolved through the theme's colour scheme and the indexed palette.
namespace StyleSheetReader {

QList<QColor> readThemeColours(const QByteArray& themeXml);
QList<Format> readCellFormats(const QByteArray& stylesXml, const QList<QColor>& themeColours);

}

}
