#include "editors/spreadsheet/SheetExcel.h"

#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/FormulaSyntax.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/SheetGrid.h"
#include "editors/spreadsheet/SheetImages.h"
#include "libs/xlsx/Document.h"
#include "libs/xlsx/Worksheet.h"

#include <QDate>
#include <QDebug>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>

#include <cmath>

namespace {

QString textOf(const QXlsx::Cell& cell)
{
    // A date number shows as the date it stands for, not as its day count.
    if (cell.isDateTime()) {
        const QVariant dt = cell.dateTime();
        if (dt.typeId() == QMetaType::QDate)
            return dt.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        if (dt.typeId() == QMetaType::QTime)
            return dt.toTime().toString(QStringLiteral("HH:mm:ss"));
        return dt.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    const QVariant v = cell.value();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return v.toString();
}

int alignmentOf(const QXlsx::Format& format)
{
    int flags = 0;
    switch (format.horizontalAlignment()) {
    case QXlsx::Format::AlignHCenter: flags = Qt::AlignHCenter; break;
    case QXlsx::Format::AlignRight: flags = Qt::AlignRight; break;
    default: flags = Qt::AlignLeft; break;
    }
    switch (format.verticalAlignment()) {
    case QXlsx::Format::AlignTop: flags |= Qt::AlignTop; break;
    case QXlsx::Format::AlignBottom: flags |= Qt::AlignBottom; break;
    default: flags |= Qt::AlignVCenter; break;
    }
    return flags;
}

QXlsx::Format formatOf(const QTableWidgetItem* item)
{
    QXlsx::Format format;
    const QFont font = item->font();
    format.setFontBold(font.weight() > QFont::Medium);
    format.setFontItalic(font.style() != QFont::StyleNormal);
    format.setFontSize(font.pointSizeF() > 0 ? font.pointSizeF() : QFont().pointSizeF());
    const QColor text = item->foreground().color();
    if (item->data(Qt::ForegroundRole).isValid() && text.isValid() && text != QColor(Qt::black))
        format.setFontColor(text);
    const QVariant bgValue = item->data(Qt::BackgroundRole);
    const QColor bg = bgValue.canConvert<QBrush>() ? qvariant_cast<QBrush>(bgValue).color() : bgValue.value<QColor>();
    if (bgValue.isValid() && bg.isValid() && bg != QColor(Qt::white))
        format.setPatternBackgroundColor(bg);
    const int a = item->data(Qt::TextAlignmentRole).toInt();
    format.setHorizontalAlignment((a & Qt::AlignHCenter) ? QXlsx::Format::AlignHCenter
                                  : (a & Qt::AlignRight) ? QXlsx::Format::AlignRight
                                                         : QXlsx::Format::AlignLeft);
    format.setVerticalAlignment((a & Qt::AlignTop) ? QXlsx::Format::AlignTop
                                : (a & Qt::AlignBottom) ? QXlsx::Format::AlignBottom
                                                        : QXlsx::Format::AlignVCenter);
    return format;
}

// A text the grid shows as a number (as its formulas read it) goes out as a number, so that the
// workbook's own formulas and sums read it too.
bool asNumber(const QString& text, double* value)
{
    bool ok = false;
    const QString t = text.trimmed();
    *value = t.toDouble(&ok);
    return ok && !t.isEmpty() && std::isfinite(*value);
}

QXlsx::ConditionalFormatting::HighlightRuleType ruleType(const QString& op)
{
    using CF = QXlsx::ConditionalFormatting;
    if (op == QLatin1String("<="))
        return CF::Highlight_LessThanOrEqual;
    if (op == QLatin1String(">="))
        return CF::Highlight_GreaterThanOrEqual;
    if (op == QLatin1String("=="))
        return CF::Highlight_Equal;
    if (op == QLatin1String("!="))
        return CF::Highlight_NotEqual;
    if (op == QLatin1String("<"))
        return CF::Highlight_LessThan;
    return CF::Highlight_GreaterThan;
}

}

namespace SheetExcel {

void importWorkbook(QTableWidget* table, const QXlsx::Document& document)
{
    QXlsx::Worksheet* sheet = document.currentWorksheet();
    if (!sheet)
        return;
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column) {
            const std::shared_ptr<QXlsx::Cell> source = sheet->cellAt(row, column);
            if (!source)
                continue;
            auto* cell = new Cell(table);
            const QString formula = source->formula().formulaText();
            if (!formula.isEmpty())
                cell->setData(Qt::EditRole, QLatin1Char('=') + FormulaSyntax::fromExcel(formula));
            else
                cell->setData(Qt::DisplayRole, textOf(*source));
            const QXlsx::Format format = source->format();
            QFont font;
            font.setWeight(format.fontBold() ? QFont::Bold : QFont::Normal);
            font.setItalic(format.fontItalic());
            if (format.fontSize() > 0)
                font.setPointSizeF(qMin(format.fontSize(), 400.0));
            cell->setFont(font);
            if (format.fontColor().isValid())
                cell->setForeground(QBrush(format.fontColor()));
            if (format.patternBackgroundColor().isValid())
                cell->setBackground(QBrush(format.patternBackgroundColor()));
            cell->setData(Qt::TextAlignmentRole, alignmentOf(format));
            table->setItem(row - 1, column - 1, cell);
        }

    qDebug() << "Excel import: total image count=" << sheet->getImageCount();
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column) {
            QImage image;
            if (!sheet->getImage(row, column, image))
                continue;
            qDebug() << "  Found image at row=" << row << "col=" << column << "size=" << image.width() << "x" << image.height();
            QTableWidgetItem* item = SheetGrid::itemAt(table, row - 1, column - 1);
            item->setData(Qt::UserRole, SheetImages::newRecord(image));
            SheetImages::placeLabel(table, image, row - 1, column - 1);
        }

    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (table->rowSpan(r, c) > 1 || table->columnSpan(r, c) > 1)
                table->setSpan(r, c, 1, 1);
    for (const QXlsx::CellRange& range : sheet->mergedCells()) {
        const int r = range.firstRow() - 1;
        const int c = range.firstColumn() - 1;
        if (r >= rows || c >= columns)
            continue;
        // Cut at the grid's edge: the view takes no span beyond its last row or column.
        table->setSpan(r, c, qMin(range.rowCount(), rows - r), qMin(range.columnCount(), columns - c));
    }
}

bool exportWorkbook(QTableWidget* table, const QList<ConditionalFormat>& formats, const QString& fileName, QString* error)
{
    QXlsx::Document document;
    QXlsx::Worksheet* sheet = document.currentWorksheet();
    if (!sheet)
        return false;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            if (!item || (item->text().isEmpty() && !SheetGrid::hasImageData(item)))
                continue;
            const QXlsx::Format format = formatOf(item);
            const auto* cell = dynamic_cast<const Cell*>(item);
            double number = 0;
            if (cell && !cell->formula.isEmpty()) {
                // The cached result is what the grid computed, as a number where it shows one.
                const QVariant result = asNumber(cell->text(), &number) ? QVariant(number) : QVariant(cell->text());
                sheet->writeFormula(r + 1, c + 1, QXlsx::CellFormula(FormulaSyntax::toExcel(cell->formula.mid(1))),
                                    format, result);
            } else if (asNumber(item->text(), &number)) {
                sheet->write(r + 1, c + 1, number, format);
            } else {
                sheet->write(r + 1, c + 1, item->text(), format);
            }
        }

    for (ResizableImageLabel* label : SheetGrid::imageLabels(table)) {
        const int column = table->columnAt(label->x());
        const int row = table->rowAt(label->y());
        if (row < 0 || column < 0)
            continue;
        const QPixmap pixmap = label->pixmap();
        if (pixmap.isNull())
            continue;
        QImage image = pixmap.toImage();
        if (image.size() != label->size())
            image = image.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        sheet->insertImage(row + 1, column + 1, image);
    }

    for (const ConditionalFormat& f : formats) {
        int row = 0, column = 0;
        if (!ConditionalFormat::reference(f.condition, &row, &column)
            || !QXlsx::Worksheet::isValidCell(row + 1, column + 1))
            continue;
        QXlsx::ConditionalFormatting formatting;
        formatting.addRange(QXlsx::CellRange(row + 1, column + 1, row + 1, column + 1));
        QXlsx::Format look;
        look.setFontColor(f.fontColor);
        look.setPatternBackgroundColor(f.bgColor);
        look.setFontBold(f.bold);
        look.setFontItalic(f.italic);
        for (const QString& op : ConditionalFormat::operators()) {
            if (!f.condition.contains(op))
                continue;
            const QStringList parts = f.condition.split(op);
            if (parts.size() == 2)
                formatting.addHighlightCellsRule(ruleType(op), parts.at(1).trimmed(), look);
            break;
        }
        sheet->addConditionalFormatting(formatting);
    }

    QSet<QString> covered;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            const int rs = table->rowSpan(r, c);
            const int cs = table->columnSpan(r, c);
            if (rs <= 1 && cs <= 1)
                continue;
            bool overlap = false;
            for (int i = r; i < r + rs && !overlap; ++i)
                for (int j = c; j < c + cs && !overlap; ++j)
                    overlap = covered.contains(QStringLiteral("%1,%2").arg(i).arg(j));
            if (overlap) {
                qDebug() << "Skip overlapping merge: row=" << r << "col=" << c << "rowSpan=" << rs << "colSpan=" << cs;
                continue;
            }
            qDebug() << "Export merge: row=" << r << "col=" << c << "rowSpan=" << rs << "colSpan=" << cs;
            for (int i = r; i < r + rs; ++i)
                for (int j = c; j < c + cs; ++j)
                    covered.insert(QStringLiteral("%1,%2").arg(i).arg(j));
            qDebug() << "  -> range:" << r + 1 << c + 1 << r + rs << c + cs;
            sheet->mergeCells(QXlsx::CellRange(r + 1, c + 1, r + rs, c + cs));
        }

    if (!document.saveAs(fileName)) {
        *error = document.saveError();
        return false;
    }
    return true;
}

}
