#pragma once

#include "editors/spreadsheet/ConditionalFormat.h"

#include <QJsonObject>
#include <QList>

class QTableWidget;

// The spreadsheet's own document (".vevedu"): one indented JSON object with "version", "rows",
// "columns", the cell records ("cells"), the conditional formats ("conditionalFormats") and one
// span record per covered cell of every merged region ("spans").
namespace SheetDocumentFile {

// The document of the grid and its formats. Written are the positions that show a text, hold a
// formula or an image record, or carry formatting of their own (a font, colours, an alignment).
QJsonObject toJson(QTableWidget* table, const QList<ConditionalFormat>& formats);
bool write(const QJsonObject& document, const QString& fileName, QString* error);

// The root object of a document file; false with the reason when the file cannot be read or is
// not JSON ("array" documents give an empty root).
bool read(const QString& fileName, QJsonObject* root, bool* notJson, QString* error);

// A document put into a grid that was just reset: its cells, pictures and merged regions placed
// as a whole with the grid's signals blocked, every formula calculated once after that, and its
// conditional formats read (applying them is the caller's). Gives the number of pictures left out
// because the sheet shows no more (SheetImages::PictureBudget).
int load(QTableWidget* table, const QJsonObject& root, QList<ConditionalFormat>* formats);

int applyCells(QTableWidget* table, const QJsonObject& root);
void applySpans(QTableWidget* table, const QJsonObject& root);
QList<ConditionalFormat> formats(const QJsonObject& root);

}
