/*
 * Turns the grid into output without changing it. printTable paints it on a paged device,
 * exportToPdf runs the same painting on a PDF writer, and exportToHtml and exportToCsv build their
 * whole text in memory before ReplacedFile writes it. Printing depends on its order: used rows,
 * merged regions and used columns are found first, the shrink factor follows from the column
 * widths, and then come the rows and lastly the pictures. Layout carries these measures to
 * drawHeader and the row loop. What counts as content differs: printing looks at texts and image
 * records, HTML at texts and labels, CSV at texts alone.
 */
#include "editors/spreadsheet/SheetPrinter.h"

#include "editors/shared/EmbeddedImage.h"
#include "editors/shared/ReplacedFile.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/SheetGrid.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHeaderView>
#include <QPainter>
#include <QPdfWriter>
#include <QMultiHash>
#include <QSet>
#include <QTableWidget>
#include <QTextStream>

namespace {

QString columnName(QTableWidget* table, int c)
{
    if (QTableWidgetItem* header = table->horizontalHeaderItem(c))
        return header->text();
    return QString(QChar(65 + c));
}

bool rowUsed(QTableWidget* table, int r)
{
    // An image record is enough, so a row that holds only a picture still extends the printed
    // area.
    for (int c = 0; c < table->columnCount(); ++c)
        if (SheetGrid::isUsed(table->item(r, c)))
            return true;
    return false;
}

QString escapeHtml(QString text)
{
    // The ampersand must be replaced first; later it would also hit the ampersands of the entities
    // produced for the other characters and escape them twice.
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return text;
}

// One rendering: the quantities of the page and the grid, in device units.
struct Layout
{
    // v is the number of device units per screen pixel at 96 dpi, and S the factor that shrinks
    // the sheet to the page width. L, T and B are the left, top and bottom limits in device units,
    // and hh is the header row's height with v and S already applied.
    double v = 1, S = 1, L = 0, T = 0, B = 0, hh = 0;
    // Column widths have v applied but not S, because S is computed from their sum. Every use must
    // therefore multiply by S.
    QList<double> cw;
    double x(int c) const
    {
        // The 50 pixels are the row number column, which lies before column 0.
        double x = L + 50 * v * S;
        for (int k = 0; k < c; ++k)
            x += cw[k] * S;
        return x;
    }
    double rowHeight(QTableWidget* table, int r) const
    {
        const int h = table->rowHeight(r);
        return (h > 0 ? h : 25) * v * S;
    }
};

QRect cut(double x, double y, double w, double h)
{
    return QRect(int(x), int(y), int(w), int(h));
}

void drawHeader(QPainter& p, QTableWidget* table, const Layout& l, int lastColumn)
{
    // The function leaves its own pen and bold font set on the painter, so the row loop sets both
    // again before it draws.
    const QPen frame(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QColor fill(240, 240, 240);
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setWeight(QFont::Bold);
    font.setPointSizeF(9 * l.S);
    p.setFont(font);
    p.setPen(frame);
    const QRect corner = cut(l.L, l.T, 50 * l.v * l.S, l.hh);
    // The fill comes before the outline, which it would otherwise partly cover.
    p.fillRect(corner, fill);
    p.drawRect(corner);
    for (int c = 0; c <= lastColumn; ++c) {
        const QRect r = cut(l.x(c), l.T, l.cw[c] * l.S, l.hh);
        p.fillRect(r, fill);
        p.drawRect(r);
        p.drawText(r, Qt::AlignCenter, columnName(table, c));
    }
}

} // namespace

namespace SheetPrinter {

bool printTable(QTableWidget* table, QPagedPaintDevice* printer)
{
    // Page size and orientation are set before painting begins because the viewport read below
    // depends on them.
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(printer))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    Layout l;
    // Grid sizes are in screen pixels: at 1200 dpi v is 12.5, so a column of 80 pixels becomes
    // 1000 units wide.
    l.v = printer->logicalDpiX() / 96.0;
    const QRect area = p.viewport();
    l.L = area.x() + 40;
    l.T = area.y() + 40;
    const double A = area.width() - 80;
    l.B = area.height() - 40;

    // Printed rows: up to the last used row, whatever gaps lie before it.
    int N = -1;
    for (int r = 0; r < table->rowCount(); ++r)
        if (rowUsed(table, r))
            N = r + 1;
    // A sheet without content still prints as an empty grid of up to 10 rows.
    if (N < 0)
        N = qMin(table->rowCount(), 10);

    // Merged regions met at their top-left cell; their other cells are followers.
    QSet<QPair<int, int>> covered;
    QSet<QPair<int, int>> followers;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            // Qt reports the full span for every cell of a merged region, not just the top-left
            // one. The covered set filters out the repeats: for a 2 x 2 region at (1, 1), cell (1,
            // 2) also reports 2 x 2 but is already covered, so it is skipped and stays a follower.
            const int rs = table->rowSpan(r, c);
            const int cs = table->columnSpan(r, c);
            if (rs <= 1 && cs <= 1)
                continue;
            qDebug() << "Print merge found: row=" << r << "col=" << c << "rowSpan=" << rs << "colSpan=" << cs;
            const int lastRow = qMin(N, r + rs) - 1;
            const int lastColumn = c + cs - 1;
            bool overlap = false;
            for (int i = r; i <= lastRow && !overlap; ++i)
                for (int j = c; j <= lastColumn && !overlap; ++j)
                    if (covered.contains({i, j})) {
                        qDebug() << "  Overlap detected at:" << i << j << "- skipping";
                        overlap = true;
                    }
            if (overlap)
                continue;
            for (int i = r; i <= lastRow; ++i)
                for (int j = c; j <= lastColumn; ++j) {
                    covered.insert({i, j});
                    if (i != r || j != c) {
                        followers.insert({i, j});
                        qDebug() << "  Child cell:" << i << j;
                    }
                }
        }

    // K is the last used column, so unused columns before it are printed too. An empty sheet gets
    // up to three columns.
    int K = -1;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (SheetGrid::isUsed(table->item(r, c)))
                K = qMax(K, c);
    if (K < 0)
        K = qMin(2, table->columnCount() - 1);

    double sum = 0;
    for (int c = 0; c <= K; ++c) {
        const int w = table->columnWidth(c);
        l.cw << (w > 0 ? w : 100) * l.v;
        sum += l.cw.last();
    }
    // The sheet is only ever shrunk, never enlarged. With v at 1, 720 units available and ten
    // columns of 80, the need is 850 with the row numbers, so S is about 0.85.
    l.S = sum + 50 * l.v > A ? A / (sum + 50 * l.v) : 1.0;
    const int headerHeight = table->horizontalHeader()->height();
    l.hh = headerHeight > 0 ? headerHeight * l.v * l.S : 25 * l.v * l.S;
    p.save();

    const QPen frame(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    drawHeader(p, table, l, K);
    double y = int(l.T + l.hh);
    QFont numberFont(QStringLiteral("Microsoft YaHei"));
    numberFont.setPointSizeF(9 * l.S);
    for (int r = 0; r < N; ++r) {
        const double rh = l.rowHeight(table, r);
        // A row that would cross the bottom limit moves to a new page as a whole, under a repeated
        // header.
        if (y + rh > l.B) {
            printer->newPage();
            drawHeader(p, table, l, K);
            y = int(l.T + l.hh);
        }
        p.setPen(frame);
        p.setFont(numberFont);
        const QRect numberCell = cut(l.L, y, 50 * l.v * l.S, rh);
        p.drawRect(numberCell);
        p.drawText(numberCell, Qt::AlignCenter, QString::number(r + 1));
        for (int c = 0; c <= K; ++c) {
            // Followers are left out, or their borders and fill would be drawn over the merged
            // cell that was painted from its top-left position.
            if (followers.contains({r, c}))
                continue;
            double width = l.cw[c] * l.S;
            double height = rh;
            const int cs = table->columnSpan(r, c);
            const int rs = table->rowSpan(r, c);
            // A merged cell takes the sizes of the columns and rows it spans, but only up to the
            // last printed ones: a region over columns 1 to 4 with K at 2 is as wide as columns 1
            // and 2.
            if (cs > 1 && c < K)
                for (int k = c + 1; k <= qMin(c + cs - 1, K); ++k)
                    width += l.cw[k] * l.S;
            if (rs > 1 && r + 1 < N)
                for (int k = r + 1; k <= qMin(r + rs - 1, N - 1); ++k)
                    height += l.rowHeight(table, k);
            const QRect box = cut(l.x(c), y, width, height);
            QTableWidgetItem* item = table->item(r, c);
            if (item) {
                const QVariant bgValue = item->data(Qt::BackgroundRole);
                // The background role can hold a brush or a plain color, so both are read. White
                // is not painted, as it equals the paper.
                const QColor bg = bgValue.canConvert<QBrush>() ? qvariant_cast<QBrush>(bgValue).color()
                                                               : bgValue.value<QColor>();
                if (bgValue.isValid() && bg.isValid() && bg != QColor(Qt::white))
                    p.fillRect(box, bg);
            }
            p.setPen(frame);
            p.drawRect(box);
            if (item && !item->text().isEmpty()) {
                QFont font = item->font();
                if (font.family().isEmpty())
                    font.setFamily(QStringLiteral("Microsoft YaHei"));
                // Point sizes already follow the device's resolution, so only S is applied, not v.
                // A font set in pixels reports no positive point size and gets 9.
                font.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * l.S : 9 * l.S);
                p.setFont(font);
                const QColor text = item->foreground().color();
                p.setPen(item->data(Qt::ForegroundRole).isValid() && text.isValid() ? text : QColor(Qt::black));
                const int a = item->data(Qt::TextAlignmentRole).toInt();
                // An item without an alignment gives 0, which ends up left-aligned and vertically
                // centered.
                int flags = (a & Qt::AlignHCenter) ? Qt::AlignHCenter : (a & Qt::AlignRight) ? Qt::AlignRight : Qt::AlignLeft;
                flags |= (a & Qt::AlignTop) ? Qt::AlignTop : (a & Qt::AlignBottom) ? Qt::AlignBottom : Qt::AlignVCenter;
                p.drawText(cut(l.x(c) + 3 * l.S, y, width - 6 * l.S, height), flags | Qt::TextWordWrap, item->text());
                p.setPen(frame);
            }
        }
        // Truncating y keeps each row's top on the whole unit where the previous row's box ended,
        // so neighboring borders coincide.
        y = int(y + rh);
    }

    // Pictures are drawn after the cells so that they lie on top, as on screen. Label positions
    // count from the grid's viewport, hence the added row number column and header height.
    for (ResizableImageLabel* label : SheetGrid::imageLabels(table)) {
        const QPixmap pixmap = label->pixmap();
        if (pixmap.isNull())
            continue;
        const QRectF target(l.L + 50 * l.v * l.S + label->x() * l.v * l.S, l.T + l.hh + label->y() * l.v * l.S,
                            label->width() * l.v * l.S, label->height() * l.v * l.S);
        p.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    }
    p.restore();
    return p.end();
}

bool exportToPdf(QTableWidget* table, const QString& fileName, QString* error)
{
    // At the resolution and page layout a PDF printer has (1200 dots per inch, A4 with 10 pt margins).
    return ReplacedFile::writePdf(fileName, [table](QPdfWriter& writer) { return printTable(table, &writer); }, error);
}

bool exportToHtml(QTableWidget* table, const QString& fileName, QString* error)
{
    QString page;
    QTextStream out(&page);
    out << "<!DOCTYPE html>\n" << "<html>\n<head>\n" << "<meta charset=\"UTF-8\">\n"
        << "<title>VeVedu Spreadsheet</title>\n" << "<style>\n" << "table { border-collapse: collapse; }\n"
        << "th, td { border: 1px solid #ccc; padding: 4px 8px; text-align: left; }\n"
        << "th { background-color: #f0f0f0; }\n" << "</style>\n" << "</head>\n<body>\n" << "<table>\n";
    out << "<tr>\n" << "<th></th>\n";
    for (int c = 0; c < table->columnCount(); ++c)
        out << "<th>" << escapeHtml(columnName(table, c)) << "</th>\n";
    out << "</tr>\n";
    // The pictures go into the cells they belong to, as they are shown, embedded as PNG.
    QMultiHash<QPair<int, int>, QString> pictures;
    for (ResizableImageLabel* label : SheetGrid::imageLabels(table)) {
        const QPixmap pixmap = label->pixmap();
        int r = label->row, c = label->col;
        // A label not bound to a cell belongs to the one under its top-left corner; outside the
        // cells this stays negative and the picture is left out.
        if (r < 0 || c < 0) {
            r = table->rowAt(label->y());
            c = table->columnAt(label->x());
        }
        if (pixmap.isNull() || r < 0 || c < 0)
            continue;
        QImage image = pixmap.toImage();
        if (image.size() != label->size())
            image = image.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pictures.insert({r, c}, QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                                    .arg(EmbeddedImage::toPngDataUri(image)).arg(image.width()).arg(image.height()));
    }
    // Rows without text or picture are dropped, but the row number is written from the grid: with
    // rows 1 and 5 used, the table shows 1 and 5.
    for (int r = 0; r < table->rowCount(); ++r) {
        bool used = false;
        for (int c = 0; c < table->columnCount() && !used; ++c)
            used = (table->item(r, c) && !table->item(r, c)->text().isEmpty()) || pictures.contains({r, c});
        if (!used)
            continue;
        out << "<tr>\n" << "<th>" << r + 1 << "</th>\n";
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            out << "<td>" << escapeHtml(item ? item->text() : QString());
            for (const QString& img : pictures.values({r, c}))
                out << img;
            out << "</td>\n";
        }
        out << "</tr>\n";
    }
    out << "</table>\n" << "</body>\n</html>\n";
    out.flush();
    return ReplacedFile::writeText(fileName, page.toUtf8(), error);
}

bool exportToCsv(QTableWidget* table, const QString& fileName, QString* error)
{
    QString csv;
    QTextStream out(&csv);
    // Both limits start at 0, so a sheet without text gives a single empty line. Empty rows and
    // columns before the limits are kept, which preserves the cells' positions.
    int lastRow = 0, lastColumn = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->item(r, c) && !table->item(r, c)->text().isEmpty()) {
                lastRow = qMax(lastRow, r);
                lastColumn = qMax(lastColumn, c);
            }
    for (int r = 0; r <= lastRow; ++r) {
        QStringList fields;
        for (int c = 0; c <= lastColumn; ++c) {
            QString text = table->item(r, c) ? table->item(r, c)->text() : QString();
            // A comma, quote or line break would split the field, so such a text is put in quotes
            // with its own quotes doubled: 5" wide, red becomes "5"" wide, red".
            if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')))
                text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
            fields << text;
        }
        out << fields.join(QLatin1Char(',')) << "\n";
    }
    out.flush();
    // With a byte order mark, which tells spreadsheet programs the text is UTF-8.
    return ReplacedFile::writeText(fileName, "\xEF\xBB\xBF" + csv.toUtf8(), error);
}

}
