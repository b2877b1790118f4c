// Report documents on paper: pages with the report's running header and page footer, for the
// print preview and for a PDF file that is checked once written.
#include "iec/report/IecReport.h"
#include "iec/report/IecReportText.h"
#include "libs/report/PrintedPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace IecReport {

using namespace Text;

namespace {

// The size is in points, so the text keeps its printed height at any printer resolution.
QFont bandFont()
{
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPointSizeF(8);
    return f;
}
}

// Used for each PDF by printPdf(). paintPages() derives its layout from the printer's page layout,
// so this has to run before it.
void setUpPrinter(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(16, 14, 16, 14), QPageLayout::Millimeter);
}

// Cuts the laid-out document into strips of one body height and draws strip p on page p, between
// header and footer. The running header comes from two dynamic properties of the document; one
// that is not set reads as an empty text.
bool paintPages(QPrinter* printer, QTextDocument* doc)
{
    if (!printer || !doc)
        return false;
    const QString title = doc->property("iecHeadTitle").toString();
    const QString stamp = doc->property("iecHeadNumber").toString();
    const int dpi = printer->resolution();
    const QRect paint = printer->pageLayout().paintRectPixels(dpi);
    // QRect::right() is left() + width - 1, so w and h are one pixel short of the true size; the +
    // 1 further down restores it.
    const int w = paint.right() - paint.left();
    const int h = paint.bottom() - paint.top();
    if (w <= 8 || h <= 8)
        return false;
    // Device pixels per typographic point: at 600 dpi u is 8.33, so the 22 point header takes
    // about 183 pixels.
    const double u = dpi / 72.0;
    const double headerH = 22 * u;
    const double footerH = 20 * u;
    const double width = w + 1;
    const double body = (h + 1) - headerH - footerH;
    if (body < 10)
        return false;
    // The layout must measure its fonts at the printer's resolution before the page size, given in
    // printer pixels, breaks it into pages.
    doc->documentLayout()->setPaintDevice(printer);
    doc->setPageSize(QSizeF(width, body));
    QPainter painter;
    if (!painter.begin(printer)) {
        doc->documentLayout()->setPaintDevice(nullptr);
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    context.palette.setColor(QPalette::Text, Qt::black);
    const int pages = qMax(1, doc->pageCount());
    for (int p = 1; p <= pages; ++p) {
        painter.save();
        painter.setClipRect(QRectF(0, headerH, width, body));
        // On page 3 the document moves up by two bodies, so its strip from 2 * body lands just
        // below the header. The clip rectangle was set before the move and is therefore in page
        // coordinates, while context.clip is in document coordinates.
        painter.translate(0, headerH - (p - 1) * body);
        context.clip = QRectF(0, (p - 1) * body, width, body);
        doc->documentLayout()->draw(&painter, context);
        // Drops the clip and the shift, which would otherwise cut off and displace the header and
        // footer.
        painter.restore();

        if (!title.isEmpty() || !stamp.isEmpty()) {
            painter.setFont(bandFont());
            painter.setPen(QPen(Qt::black, 0.75 * u));
            const QRectF band(0, 0, width, headerH - 5 * u);
            painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, title);
            painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, stamp);
            painter.setPen(QPen(Qt::black, 0.5 * u));
            painter.drawLine(QPointF(0, headerH - 3 * u), QPointF(width, headerH - 3 * u));
        }
        painter.setFont(bandFont());
        painter.setPen(QPen(Qt::black));
        painter.drawText(QRectF(0, (h + 1) - footerH, width, footerH), Qt::AlignCenter,
                         tr("Page %1 of %2").arg(p).arg(pages));
        if (p < pages)
            printer->newPage();
    }
    painter.end();
    // The document belongs to the caller and may outlive the printer, so its layout must not keep
    // pointing at it.
    doc->documentLayout()->setPaintDevice(nullptr);
    return true;
}

bool printPdf(QTextDocument* doc, const QString& path, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (!doc || path.isEmpty())
        return fail(tr("No output file specified"));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(tr("Cannot create directory %1").arg(folder));
    // An older file of that name stays as it was unless the new one is whole.
    bool painted = true;
    QString reason;
    const bool written = PrintedPdf::write(path, QPrinter::HighResolution, [&](QPrinter& printer) {
        setUpPrinter(printer);
        printer.setDocName(QFileInfo(path).completeBaseName());
        painted = paintPages(&printer, doc);
        return painted;
    }, &reason);
    if (!painted)
        return fail(tr("Printing failed"));
    if (!written)
        return fail(tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason));
    return true;
}

QString harmonicsPdfName()
{
    // The stamp goes down to the second, so two calls within one second give the same name.
    return tr("IEC_Harmonics_%1.pdf").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

QString flickerPdfName()
{
    return tr("IEC_Flicker_%1.pdf").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

} // namespace IecReport
