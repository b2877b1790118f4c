/*
 * Finds the cell a condition names, puts that cell's number in place of the reference and compares
 * the two sides that result. applyAll drives this for each format and writes colours, font and
 * replacement text straight into the table item. A condition is parsed again on every pass, and
 * one that cannot be parsed counts as not holding.
 */
#include "editors/spreadsheet/ConditionalFormat.h"

#include "editors/spreadsheet/Comparison.h"

#include <QBrush>
#include <QRegularExpression>
#include <QTableWidget>

bool ConditionalFormat::reference(const QString& condition, int* row, int* column, QString* text)
{
    static const QRegularExpression re(QStringLiteral("([A-Z]+)(\\d+)"));
    const QRegularExpressionMatch m = re.match(condition);
    if (!m.hasMatch())
        return false;
    qint64 col = 0;
    for (QChar ch : m.captured(1)) {
        // Letters are base-26 digits without a zero: for "AB12" A gives 1, then B gives 1 * 26 + 2
        // = 28, stored as column 27; the row is 12 - 1 = 11.
        col = col * 26 + (ch.unicode() - 'A' + 1);
        if (col > 1 << 20)
            break; // far beyond any grid; keeps the arithmetic in range
    }
    *row = m.captured(2).toInt() - 1;
    *column = int(col - 1);
    if (text)
        *text = m.captured(0);
    return true;
}

QStringList ConditionalFormat::operators()
{
    return Comparison::operators();
}

bool ConditionalFormat::holds(const QString& condition, double value)
{
    int row = 0, column = 0;
    QString ref;
    if (!reference(condition, &row, &column, &ref))
        return false;
    QString text = condition;
    text.replace(ref, QString::number(value, 'g', 6));
    // "<=" has to be tried before "<": "3<=0" split at "<" would leave "=0", which is no number.
    for (const QString& op : operators()) {
        if (!text.contains(op))
            continue;
        const QStringList parts = text.split(op);
        if (parts.size() != 2)
            return false;
        return Comparison::holds(op, parts.at(0).trimmed().toDouble(), parts.at(1).trimmed().toDouble());
    }
    return false;
}

void ConditionalFormat::applyAll(QTableWidget* table, const QList<ConditionalFormat>& formats)
{
    for (const ConditionalFormat& format : formats) {
        int row = 0, column = 0;
        if (!reference(format.condition, &row, &column))
            continue;
        // A reference to row 0, as in "B0", yields row -1 and is skipped here.
        QTableWidgetItem* item = (row >= 0 && column >= 0) ? table->item(row, column) : nullptr;
        if (!item)
            continue;
        bool ok = false;
        const double value = item->text().trimmed().toDouble(&ok);
        if (!ok || !holds(format.condition, value))
            continue;
        if (format.replaceContent && !format.replaceText.isEmpty())
            item->setData(Qt::DisplayRole, format.replaceText);
        item->setForeground(QBrush(format.fontColor));
        item->setBackground(QBrush(format.bgColor));
        // Starting from the item's own font keeps its family and size.
        QFont font = item->font();
        font.setWeight(format.bold ? QFont::Bold : QFont::Normal);
        font.setItalic(format.italic);
        item->setFont(font);
    }
}
