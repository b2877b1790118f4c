#pragma once

#include "editors/spreadsheet/ConditionalFormat.h"

#include <QJsonObject>
#include <QList>

class QJsonArray;
class QTableWidget;

// The spreadsheet's own document (".vevedu"): one indented JSON object with "version", "rows",
// "columns", the cell records ("cells"), the conditional formats ("conditionalFormats") and one
// span record per covered cell of every merged region ("spans").
namespace SheetDocumentFile {

// What the reader takes: a document is read whole, and anything larger is no spreadsheet of
// 2 600 cells; each rule is tested on every change of the sheet.
constexpr qint64 maxDocumentBytes = 128LL * 1024 * 1024;
constexpr int maxConditionalFormats = 10000;

// The document of the grid and its formats. Written are the positions that show a text, hold a
// formula or an image record, or carry formatting of their own (a font, colours, an alignment).
QJsonObject toJson(QTableWidget* table, const QList<ConditionalFormat>& formats);
// The rule records of "conditionalFormats".
QJsonArray formatRecords(const QList<ConditionalFormat>& formats);
// False with the reason, and nothing written, when the document is one that read() would refuse.
bool write(const QJsonObject& document, const QString& fileName, QString* error);

// The root object of a document file; false with the reason when the file cannot be read, is
// not JSON ("array" documents give an empty root) or lies beyond the bounds above (notJson).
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
