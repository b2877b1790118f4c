/*
 * Shortens large numbers while cells are drawn; the model keeps its full text, because only the
 * style option is changed.
 */
#include "instrument/KMStyledItemDelegate.h"

#include <cmath>

QString KMStyledItemDelegate::displayText(const QString& text, int column)
{
    if (column < 2)
        return text;
    bool ok = false;
    const double v = text.toDouble(&ok);
    // The size is judged without the sign: -1500 becomes -1.500K, while 999.9 stays as it is.
    if (!ok || !std::isfinite(v) || std::fabs(v) < 1000)
        return text;
    if (std::fabs(v) >= 1e9)
        return QStringLiteral("%1G").arg(v / 1e9, 0, 'f', 3);
    if (std::fabs(v) >= 1e6)
        return QStringLiteral("%1M").arg(v / 1e6, 0, 'f', 3);
    return QStringLiteral("%1K").arg(v / 1000, 0, 'f', 3);
}

void KMStyledItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = displayText(option->text, index.column());
}
