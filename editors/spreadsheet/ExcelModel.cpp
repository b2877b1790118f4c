/*
 * Reads one worksheet of an xlsx workbook into a grid of ExcelCell records and offers it to Qt
 * views as a read-only table. loadXlsx converts values, formats and merges once, so data() answers
 * from the records and no longer needs the workbook. Row and column 0 of the model are the first
 * used row and column of the sheet, not necessarily A1. m_cells holds m_rowCount rows of
 * m_columnCount cells, and the three change together inside a model reset. The kind found at
 * loading steers the text, alignment and colour that data() returns, with formatNumber rendering
 * numbers that carry a number format.
 */
#include "editors/spreadsheet/ExcelModel.h"

#include "libs/xlsx/Document.h"
#include "libs/xlsx/Worksheet.h"

#include <QBrush>
#include <QDateTime>
#include <QDebug>
#include <QLocale>

#include <cmath>

namespace {

// Maps the workbook's alignment to Qt flags. An unmapped horizontal value adds no flag, and has is
// set when the vertical value is in 0 to 4 or some horizontal flag was found: horizontal 3 with
// vertical 1 gives right plus vertical centre.
int alignmentOf(const QXlsx::Format& format, bool* has)
{
    int flags = 0;
    switch (int(format.horizontalAlignment())) {
    case 1: flags = Qt::AlignLeft; break;
    case 2: flags = Qt::AlignHCenter; break;
    case 3: flags = Qt::AlignRight; break;
    case 5:
    case 7: flags = Qt::AlignJustify; break;
    default: break;
    }
    const int v = int(format.verticalAlignment());
    switch (v) {
    case 0: flags |= Qt::AlignTop; break;
    case 1:
    case 3:
    case 4: flags |= Qt::AlignVCenter; break;
    case 2: flags |= Qt::AlignBottom; break;
    default: break;
    }
    *has = !(v < 0 || v > 4) || flags != 0;
    return flags;
}

QString kindName(ExcelCellKind kind)
{
    switch (kind) {
    case ExcelCellKind::Empty: return QStringLiteral("Empty");
    case ExcelCellKind::Number: return QStringLiteral("Number");
    case ExcelCellKind::DateTime: return QStringLiteral("Date/Time");
    case ExcelCellKind::String: return QStringLiteral("String");
    case ExcelCellKind::Boolean: return QStringLiteral("Boolean");
    default: return QStringLiteral("Other");
    }
}

}

ExcelModel::ExcelModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// A failed load returns before the reset begins, so the earlier contents stay; a sheet without
// used cells counts as success and leaves an empty model.
bool ExcelModel::loadXlsx(const QString& filePath, const QString& sheetName)
{
    QXlsx::Document document(filePath);
    if (!document.isLoadPackage()) {
        qWarning() << "Failed to load xlsx:" << filePath << document.errorString();
        return false;
    }
    if (!sheetName.isEmpty() && !document.selectSheet(sheetName)) {
        qWarning() << "Failed to select sheet:" << sheetName;
        return false;
    }
    const QXlsx::CellRange range = document.dimension();
    QXlsx::Worksheet* sheet = document.currentWorksheet();
    if (!sheet || (range.firstRow() == 0 && range.firstColumn() == 0 && range.lastRow() == 0 && range.lastColumn() == 0)) {
        beginResetModel();
        m_rowCount = m_columnCount = 0;
        m_cells.clear();
        m_merges.clear();
        endResetModel();
        return true;
    }
    // The product is taken in 64 bits: a range of 1048576 rows and 16384 columns has 17179869184
    // cells, more than a 32-bit int can hold.
    if (qint64(range.rowCount()) * range.columnCount() > maxCells) {
        qWarning() << "Failed to load xlsx:" << filePath << "the used range" << range.toString() << "is too large";
        return false;
    }
    beginResetModel();
    m_rowCount = range.rowCount();
    m_columnCount = range.columnCount();
    m_cells.clear();
    m_cells.resize(m_rowCount);
    m_merges.clear();
    for (int r = 0; r < m_rowCount; ++r) {
        QList<ExcelCell>& row = m_cells[r];
        row.resize(m_columnCount);
        for (int c = 0; c < m_columnCount; ++c) {
            ExcelCell& cell = row[c];
            // Model indexes are shifted to the sheet's 1-based numbers: with a used range starting
            // at C5, model row 2 and column 1 read row 7 and column 4, that is D7.
            const int wr = range.firstRow() + r;
            const int wc = range.firstColumn() + c;
            const std::shared_ptr<QXlsx::Cell> source = sheet->cellAt(wr, wc);
            QXlsx::Format format;
            if (source) {
                cell.value = source->readValue();
                format = source->format();
            } else {
                // Without a cell object there is no format to take either, so format stays empty
                // and the styling below is skipped.
                cell.value = document.read(wr, wc);
            }
            cell.kind = classifyValue(cell.value);
            if (!format.isEmpty()) {
                cell.numberFormat = format.numberFormat();
                cell.numberFormatIndex = format.numberFormatIndex();
                // Either the index or the code is enough, since one may be present without the
                // other.
                cell.hasNumberFormat = cell.numberFormatIndex >= 0 || !cell.numberFormat.isEmpty();
                cell.font = format.font();
                cell.hasFont = true;
                if (format.fontColor().isValid()) {
                    cell.fontColor = format.fontColor();
                    cell.hasFontColor = true;
                }
                // Only one colour can be kept; the pattern's background wins and its foreground is
                // the fallback.
                if (format.patternBackgroundColor().isValid()) {
                    cell.background = format.patternBackgroundColor();
                    cell.hasBackground = true;
                } else if (format.patternForegroundColor().isValid()) {
                    cell.background = format.patternForegroundColor();
                    cell.hasBackground = true;
                }
                cell.alignment = alignmentOf(format, &cell.hasAlignment);
            }
        }
    }
    for (const QXlsx::CellRange& merged : sheet->mergedCells()) {
        // Merges are shifted by the same origin. One whose top left cell lies outside the grid is
        // dropped; the spans are kept as read.
        const int r = merged.firstRow() - range.firstRow();
        const int c = merged.firstColumn() - range.firstColumn();
        if (r >= 0 && r < m_rowCount && c >= 0 && c < m_columnCount)
            m_merges.append({r, c, merged.rowCount(), merged.columnCount()});
    }
    endResetModel();
    return true;
}

int ExcelModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int ExcelModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

Qt::ItemFlags ExcelModel::flags(const QModelIndex& index) const
{
    // Leaving out ItemIsEditable keeps views from opening an editor.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

ExcelCellKind ExcelModel::classifyValue(const QVariant& value)
{
    // A null value can still carry a type, so this comes before the switch on it.
    if (!value.isValid() || value.isNull())
        return ExcelCellKind::Empty;
    switch (value.typeId()) {
    case QMetaType::Bool: return ExcelCellKind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return ExcelCellKind::Number;
    case QMetaType::QString: return ExcelCellKind::String;
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: return ExcelCellKind::DateTime;
    default: return ExcelCellKind::Other;
    }
}

// Renders a number by a simplified reading of its format: the code and index pick percent,
// scientific, currency or plain, tested in that order, then decimals and parentheses are applied.
// With the code "0.00;(0.00)" the value -3.5 gets two decimals and a negative section with
// parentheses, hence "(3.50)".
QString ExcelModel::formatNumber(const ExcelCell& cell) const
{
    bool ok = false;
    const double value = cell.value.toDouble(&ok);
    if (!ok)
        return cell.value.toString();
    // Only the currency branch uses the locale; QString::number writes a point as the decimal
    // separator whatever the locale.
    const QLocale locale;
    const QString code = cell.numberFormat;
    const QStringList sections = code.split(QLatin1Char(';'));
    // value() returns an empty string for a section the code lacks, so a single-section code has
    // neither parentheses nor a zero case.
    const QString negative = sections.value(1);
    const QString zero = sections.value(2);
    const int id = cell.numberFormatIndex;
    bool parentheses = negative.contains(QLatin1Char('(')) || negative.contains(QLatin1Char(')'));
    bool percent = code.contains(QLatin1Char('%'));
    bool scientific = code.contains(QLatin1Char('E')) || code.contains(QLatin1Char('e'));
    bool currency = code.contains(QChar(0x24)) || code.contains(QChar(0x20AC)) || code.contains(QChar(0xA5))
        || code.contains(QChar(0x20A9));
    // The index is consulted too because the code text can be empty.
    if ((id >= 5 && id <= 8) || (id >= 37 && id <= 40))
        currency = true;
    if (id == 9 || id == 10)
        percent = true;
    if (id == 11 || id == 48)
        scientific = true;
    int decimals = -1;
    const qsizetype dot = code.indexOf(QLatin1Char('.'));
    if (!code.isEmpty() && dot >= 0 && dot < code.size() - 1) {
        int n = 0;
        // Both 0 and # count as a decimal place, and the first other character ends the count:
        // "0.0#%" gives 2.
        for (qsizetype i = dot + 1; i < code.size() && (code.at(i) == QLatin1Char('0') || code.at(i) == QLatin1Char('#')); ++i)
            ++n;
        if (n > 0)
            decimals = n;
    }
    // With no digits after a point in the code, four indexes mean whole numbers and the rest get
    // two decimals: index 9 shows 0.25 as "25%".
    if (decimals < 0)
        decimals = (id == 0 || id == 1 || id == 3 || id == 9) ? 0 : 2;
    // Tested before negated in each branch, so with a zero section present -1e-13 appears as zero,
    // without parentheses or a minus sign.
    const bool zeroCase = std::abs(value) <= 1e-12 && !zero.isEmpty();
    const bool negated = value < 0 && parentheses;
    if (percent) {
        QString s;
        if (zeroCase)
            s = QString::number(0.0, 'f', decimals);
        else if (negated)
            s = QLatin1Char('(') + QString::number(-value * 100, 'f', decimals) + QLatin1Char(')');
        else
            s = QString::number(value * 100, 'f', decimals);
        return s + QLatin1Char('%');
    }
    if (scientific) {
        if (zeroCase)
            return QString::number(0.0, 'e', decimals);
        if (negated)
            return QLatin1Char('(') + QString::number(-value, 'e', decimals) + QLatin1Char(')');
        return QString::number(value, 'e', decimals);
    }
    if (currency) {
        if (zeroCase)
            return locale.toCurrencyString(0.0, QString(), decimals);
        if (negated)
            return QLatin1Char('(') + locale.toCurrencyString(-value, QString(), decimals) + QLatin1Char(')');
        return locale.toCurrencyString(value, QString(), decimals);
    }
    if (zeroCase)
        return QString::number(0.0, 'f', decimals);
    if (negated)
        return QLatin1Char('(') + QString::number(-value, 'f', decimals) + QLatin1Char(')');
    return QString::number(value, 'f', decimals);
}

QVariant ExcelModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rowCount || index.column() < 0
        || index.column() >= m_columnCount)
        return {};
    const ExcelCell& cell = m_cells.at(index.row()).at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        switch (cell.kind) {
        case ExcelCellKind::Number:
            return cell.hasNumberFormat ? formatNumber(cell) : cell.value.toString();
        case ExcelCellKind::String:
        case ExcelCellKind::Other:
            return cell.value.toString();
        case ExcelCellKind::DateTime:
            if (cell.value.typeId() == QMetaType::QDate)
                return cell.value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
            if (cell.value.typeId() == QMetaType::QTime)
                return cell.value.toTime().toString(QStringLiteral("HH:mm:ss"));
            return cell.value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case ExcelCellKind::Boolean:
            return cell.value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        default:
            return {};
        }
    case Qt::ToolTipRole: {
        QString extra;
        if (cell.hasNumberFormat)
            extra = QStringLiteral("\nNumber format: %1 (index=%2)")
                        .arg(cell.numberFormat.isEmpty() ? QStringLiteral("<built-in>") : cell.numberFormat)
                        .arg(cell.numberFormatIndex);
        // The three texts go in through a single arg call, so a cell value such as "50%1" is not
        // itself taken for a placeholder.
        return QStringLiteral("Type: %1\nRaw Value: %2%3").arg(kindName(cell.kind), cell.value.toString(), extra);
    }
    case Qt::FontRole:
        return cell.hasFont ? QVariant(cell.font) : QVariant();
    case Qt::TextAlignmentRole:
        // An alignment from the workbook replaces the default by kind completely, the vertical
        // part included.
        if (cell.hasAlignment)
            return cell.alignment;
        switch (cell.kind) {
        case ExcelCellKind::Number: return int(Qt::AlignRight | Qt::AlignVCenter);
        case ExcelCellKind::DateTime:
        case ExcelCellKind::Boolean: return int(Qt::AlignHCenter | Qt::AlignVCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    case Qt::BackgroundRole:
        return cell.hasBackground ? QVariant(QBrush(cell.background)) : QVariant();
    // The first match decides: the colour tag of the negative section, then the cell's font
    // colour, then a tint by kind. With "0;[Red]-0" the value -3 is red even if the font colour is
    // blue, while 3 takes the font colour.
    case Qt::ForegroundRole: {
        if (cell.hasNumberFormat && cell.kind == ExcelCellKind::Number) {
            const QString negative = cell.numberFormat.split(QLatin1Char(';')).value(1);
            bool ok = false;
            const double v = cell.value.toDouble(&ok);
            if ((negative.contains(QLatin1String("[Red]"), Qt::CaseInsensitive)
                 || negative.contains(QLatin1String("[Color"), Qt::CaseInsensitive))
                && ok && v < 0)
                return QBrush(Qt::red);
        }
        if (cell.hasFontColor)
            return QBrush(cell.fontColor);
        if (cell.kind == ExcelCellKind::Number)
            return QBrush(QColor(0, 100, 0));
        if (cell.kind == ExcelCellKind::DateTime)
            return QBrush(QColor(0, 0, 160));
        return {};
    }
    default:
        return {};
    }
}
