#pragma once

#include <QByteArray>
#include <QString>

class QMimeData;
class QTreeWidgetItem;

// The "Data/Source" drag payload: one QString written by a QDataStream at its default version
// and byte order, "<column-0 text> <column-1 text> <column-0 what's-this>". Plot panels read it.
namespace DataSourceMime {

inline const QString kMimeType = QStringLiteral("Data/Source");

QString sourceText(const QTreeWidgetItem* item);
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
// A new QMimeData holding the item's payload under "Data/Source" and no other type.
QMimeData* mimeDataFor(const QTreeWidgetItem* item);

}
