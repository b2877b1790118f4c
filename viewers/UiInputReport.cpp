/*
 * Turns the current plots and marks into a printable report: HTML tables built from the mark
 * labels and tracers, set below pictures of the plots in the document of reportEditor. The preview
 * dialog and the PDF export both go through printPreview(), which gets its tables from
 * buildReportHtml() and prints the finished document. To take the pictures it changes the live
 * canvas for a moment and puts it back before printing. The shortcuts of the preview dialog copy
 * what reportEditor holds, so they rely on a rendering having filled it. The header and footer
 * bands are drawn by painter helpers of their own.
 */
#include "viewers/UiInput.h"

#include "app/services/OutputDirectory.h"
#include "libs/report/PrintedPdf.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "viewers/ReportPictures.h"
#include "viewers/UiInputDrop.h"

#include "editors/shared/EmbeddedImage.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
// A label may be broken over several lines, but in a table cell its text runs on one. replace()
// works in place, hence the copy.
QString spaced(const QString& text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Text that is no number counts as 0, so a difference can still be formed when one side is blank:
// nothing on the right against "2.5" on the left gives -2.5.
double numberOr0(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

// The label is found as the QObject parent of its line. A null line, or a parent of another type,
// gives null, which the callers take as a reason to skip the mark.
QCPItemText* labelOf(QCPItemLine* line)
{
    return line ? qobject_cast<QCPItemText*>(line->parent()) : nullptr;
}

QList<XyTracer*> tracersOf(const UiInputDrop* canvas, QCPItemLine* line)
{
    for (const auto& entry : canvas->markTracers)
        if (entry.first == line)
            return entry.second;
    return {};
}

// Goes from a list of tracers back to its line by comparing the pointers in order. An empty list
// matches nothing; without that test it would equal the first mark that has no tracers either.
QCPItemLine* lineOfTracers(const UiInputDrop* canvas, const QList<XyTracer*>& tracers)
{
    for (const auto& entry : canvas->markTracers)
        if (!tracers.isEmpty() && entry.second == tracers)
            return entry.first;
    return nullptr;
}

void insertPicture(QTextCursor& cursor, QTextDocument* document, const QString& url, int width, int height)
{
    // The data URI serves as the name of the resource too. It must be the same string that
    // setName() gets below, or the document would not find the picture.
    document->addResource(QTextDocument::ImageResource, QUrl(url), EmbeddedImage::fromDataUri(url));
    QTextImageFormat format;
    format.setName(url);
    format.setWidth(width);
    format.setHeight(height);
    cursor.insertImage(format);
}
} // namespace

QString UiInput::reportHtml() const
{
    return buildReportHtml();
}

// An empty result means that no mark has a visible label; printPreview() chooses the chart height
// and the spacing by it. The window tables are then left out as well, because the function returns
// before it reaches them.
QString UiInput::buildReportHtml() const
{
    QCustomPlot* plot = canvas->plotQh->plot();
    QStringList names;
    for (int i = 0; i < plot->graphCount(); ++i)
        names << plot->graph(i)->name();
    if (canvas->markLines.isEmpty())
        return {};
    struct Kept
    {
        QString letter;
        QCPItemText* label;
        QList<XyTracer*> tracers;
    };
    QList<Kept> kept;
    // The two lists are paired by index: the letter comes from markLines, the label and the
    // tracers from markTracers. Stopping at the shorter one keeps both reads in bounds.
    for (int m = 0; m < canvas->markLines.size() && m < canvas->markTracers.size(); ++m) {
        const XyTraceLine* marker = canvas->markLines[m].second;
        const QString letter = marker && marker->label() ? marker->label()->text() : QString();
        QCPItemLine* line = canvas->markTracers[m].first;
        QCPItemText* label = labelOf(line);
        // A mark whose label is hidden on the plot does not appear among the rows of the report.
        if (!line || !label || !label->visible())
            continue;
        kept.append({letter, label, canvas->markTracers[m].second});
    }
    if (kept.isEmpty())
        return {};
    QString html = "<table  width: 100%;min-width: 280mm;border-collapse: collapse;table-layout: fixed; border='0' "
                   "bordercolor='#666666' align='left'  cellspacing='0' cellpadding='0' style='font-size:8pt;'>";
    for (const Kept& mark : kept) {
        html += "<tr><td width= 190>" + mark.letter + tr("Time") + " : " + spaced(mark.label->text()) + "</td>";
        int j = 0;
        for (XyTracer* tracer : mark.tracers) {
            if (!tracer)
                continue;
            // A row takes eight values. With ten tracers, j = 0 to 7 follow the time cell, j = 8
            // closes the row and opens one with an empty cell under the time, and j = 9 goes on
            // there. The test j >= 8 keeps j = 0, which also divides by 8, from breaking the row
            // at once.
            html += (j >= 8 && j % 8 == 0) ? "</tr><tr><td></td><td width= 100>" : "<td width= 100>";
            html += names.value(j) + " : " + tracer->text() + "</td>";
            ++j;
        }
        html += "</tr>";
    }
    html += "</table><br>";
    for (const UiInputDrop::WindowAnnotation& record : canvas->windowAnnotations) {
        // The annotation knows its sides by their tracers, so the lines are looked up anew. When
        // no current mark has these tracers, the label is null and the table is skipped.
        QCPItemText* left = labelOf(lineOfTracers(canvas, record.leftTracers));
        QCPItemText* right = labelOf(lineOfTracers(canvas, record.rightTracers));
        if (!left || !right)
            continue;
        html += "<table width=96% border='1' bordercolor='#666666' align='center' frame='border' cellspacing='0' "
                "cellpadding='0' rules='all' style='font-size:10pt;'>";
        html += "<tr><td align='center'>" + tr("Name") + "</td><td align='center'>" + tr("Value") + record.leftLetter
            + "</td><td align='center'>" + tr("Value") + record.rightLetter + "</td><td align='center'>" + tr("Value")
            + " Δ</td>";
        // The last cell repeats the text of the bracket as drawn instead of computing the time
        // difference again; without a bracket it stays empty.
        html += "<tr><td align='center'>" + tr("Time") + "</td><td align='center'>" + spaced(left->text())
            + "</td><td align='center'>" + spaced(right->text()) + "</td><td align='center'>"
            + (record.bracketText ? record.bracketText->text() : QString()) + "</td>";
        // The left side decides the number of rows. Where the right list is shorter, value(u)
        // gives null and its text is empty. The difference is right minus left, taken from the
        // displayed texts and so with their rounding: "2.5" and "4" give 1.5.
        for (int u = 0; u < record.leftTracers.size(); ++u) {
            html += "<tr><td align='center'>" + names.value(u) + "</td>";
            // Without a left tracer the row keeps the curve's name and gets no value cells.
            if (XyTracer* a = record.leftTracers[u]) {
                const XyTracer* b = record.rightTracers.value(u);
                const QString bText = b ? b->text() : QString();
                html += "<td align='center'>" + a->text() + "</td><td align='center'>" + bText
                    + "</td><td align='center'>" + QStringLiteral("%0").arg(numberOr0(bText) - numberOr0(a->text()), 0, 'g', 6)
                    + "</td>";
            }
            html += "</tr>";
        }
        html += "</table><br>";
    }
    return html;
}

// The preview dialog can ask for this again and again, so each run has to start from an empty
// editor and end with the canvas as the user had it on screen.
void UiInput::printPreview(QPrinter* printer)
{
    const QString html = buildReportHtml();
    QFont font(QStringLiteral("Arial"), 8);
    // The pixel size replaces the 8 points given to the constructor.
    font.setPixelSize(8);
    reportEditor->clear();
    QTextDocument* document = reportEditor->document();
    document->setDocumentMargin(28.3);
    reportEditor->setLineWrapMode(QTextEdit::WidgetWidth);
    reportEditor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Size, orientation and margins are forced here whatever the printer was set to; the white
    // border comes from the document margin above. They must be set before pageRect() is read at
    // the end.
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QTextCursor cursor = reportEditor->textCursor();
    QTextCharFormat format;
    format.setFontPointSize(10);
    format.setFontWeight(QFont::Normal);
    format.setForeground(QBrush(Qt::black));
    cursor.setCharFormat(format);
    QString title = tr("Report") + QLatin1Char('(') + windowTitle() + QLatin1Char(')');
    // Pads the title to 170 characters, and the last argument cuts a longer one there, so the date
    // follows after the same number of characters: a title of 20 gets 150 spaces.
    title = title.leftJustified(170, QLatin1Char(' '), true);
    cursor.insertText(title + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    cursor.insertBlock();
    cursor.insertBlock();
    document->setDefaultFont(font);

    QCustomPlot* chart = canvas->plotQh->plot();
    QCustomPlot* strip = canvas->widget_axis;
    QList<QCPAbstractItem*> bandItems = {selectBand->startLabel.data(), selectBand->startLine.data(), selectBand->endLabel.data(),
                                         selectBand->endLine.data(), selectBand->bracketLine.data(), selectBand->widthLabel.data()};
    // The same flag guards the hiding here and the showing after the pictures, so a report made
    // with the zoom window off does not bring the band onto the plot.
    if (zoomWindowOn) {
        canvas->plotQh->setSelectRangeVisible(false);
        for (QCPAbstractItem* item : bandItems)
            if (item)
                item->setVisible(false);
    }
    // Selected items are drawn in their selected style, which is how the pictures show them; they
    // are deselected once the pictures are taken.
    for (int i = 0; i < strip->itemCount(); ++i)
        strip->item(i)->setSelected(true);
    QTextBlockFormat pageBreak = cursor.blockFormat();
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
    // The live cursor is hidden for the pictures and given back as it was.
    const bool trackersWereVisible = canvas->trackersVisible;
    // Both states have to be read before anything is hidden, since they are what is given back
    // afterwards.
    const bool labelWasVisible = canvas->cursorLabel && canvas->cursorLabel->visible();
    const bool lineWasVisible = canvas->cursorLine && canvas->cursorLine->visible();
    canvas->setTrackersVisible(false);
    if (canvas->cursorLabel)
        canvas->cursorLabel->setVisible(false);
    if (canvas->cursorLine)
        canvas->cursorLine->setVisible(false);
    chart->setBackground(Qt::white);
    strip->setBackground(Qt::white);
    chart->plotLayout()->setMargins(QMargins(17, 0, 0, 0));
    strip->plotLayout()->setMargins(QMargins(0, 0, 0, 0));

    int height = 400;
    if (!html.isEmpty()) {
        // The chart gets 100 per curve within limits when tables follow: two curves give 300, five
        // give 500, seven give 620. Without tables it keeps 400.
        const int n = 100 * chart->graphCount();
        height = n < 300 ? 300 : (n <= 600 ? n : 620);
    }
    insertPlotPicture(cursor, chart, 1000, height);
    cursor.insertBlock();
    insertPlotPicture(cursor, strip, 1000, 50);
    cursor.insertBlock();

    // These are fixed values, not ones saved before the pictures. Margins or backgrounds set for
    // the two plots elsewhere must agree with them, or the first report changes the look of the
    // screen.
    chart->plotLayout()->setMargins(QMargins(0, 0, 0, 0));
    strip->plotLayout()->setMargins(QMargins(135, 0, 0, 0));
    chart->setBackground(QBrush(Qt::transparent));
    strip->setBackground(QBrush(Qt::transparent));
    canvas->setTrackersVisible(trackersWereVisible);
    if (canvas->cursorLabel)
        canvas->cursorLabel->setVisible(labelWasVisible);
    if (canvas->cursorLine)
        canvas->cursorLine->setVisible(lineWasVisible);
    if (zoomWindowOn) {
        canvas->plotQh->setSelectRangeVisible(true);
        for (QCPAbstractItem* item : bandItems)
            if (item)
                item->setVisible(true);
    }
    for (int i = 0; i < strip->itemCount(); ++i)
        strip->item(i)->setSelected(false);

    QCustomPlot* plotM = canvas->plotM;
    // The picture of plotM is added only if it has curves; its background is white just for the
    // rendering.
    if (plotM->graphCount() > 0) {
        plotM->setBackground(Qt::white);
        insertPlotPicture(cursor, plotM, 1000, 210);
        plotM->setBackground(QBrush(Qt::transparent));
        cursor.insertBlock();
    } else if (html.isEmpty()) {
        cursor.insertBlock();
    } else if (height > 500) {
        // Reached with tables but no curves in plotM. Up to five curves (height 500) the tables
        // follow the chart directly; from six (600) a block with a page break after it comes
        // between.
        cursor.insertBlock(pageBreak);
    }
    cursor.insertHtml(html);
    reportEditor->setTextCursor(cursor);
    // Gives the document pages of the printer's size to lay itself out on, in the printer's
    // pixels.
    document->setPageSize(printer->pageRect(QPrinter::DevicePixel).size());
    reportEditor->adjustSize();
    document->print(printer);
}

QString UiInput::previewTitle() const
{
    return tr("Print") + QStringLiteral(" Ctrl+C (Copy To Clipboard) Or Ctrl+D (To Word)");
}

void UiInput::insertPlotPicture(QTextCursor& cursor, QCustomPlot* plot, int width, int height)
{
    // Rendering and document get the same width and height, so the picture is not stretched when
    // it is placed.
    insertPicture(cursor, cursor.document(), plotToDataUrl(plot, width, height), width, height);
}

void UiInput::showReportPreview()
{
    if (canvas->plotQh->plot()->graphCount() == 0) {
        showAutoCloseMessage(tr("Prompt"), tr("No data to issue report!"));
        return;
    }
    // Screen resolution keeps the printer's pixels near those of the screen, the scale in which
    // the picture sizes such as 1000 by 400 are chosen.
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog dialog(&printer);
    // Key presses of the dialog thereby reach eventFilter(), which handles the shortcuts named in
    // the title.
    dialog.installEventFilter(this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &UiInput::printPreview);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowMinMaxButtonsHint);
    dialog.setWindowTitle(previewTitle());
    // Modal from the moment it shows: exec() on a dialog already shown would leave it modeless.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.showMaximized();
    dialog.exec();
}

void UiInput::exportReportPdf()
{
    if (canvas->plotQh->plot()->graphCount() == 0) {
        showAutoCloseMessage(tr("Prompt"), tr("No data to issue report!"));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save File"),
                                                      OutputDirectory::instance().filePath(QStringLiteral("report.pdf")),
                                                      QStringLiteral("*.pdf"));
    // The path is empty when the user cancels the file dialog.
    if (path.isEmpty())
        return;
    // A PDF that could not be written is said so, not handed to the desktop as if it were there;
    // an earlier file of that name stays as it was.
    PrintedPdf::writeAndOpen(this, path, [this](QPrinter& printer) { printPreview(&printer); });
}

bool UiInput::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be Ctrl alone: Ctrl+Shift+C goes on to the base class. Returning true
        // ends the handling of the key, so the dialog does not see it.
        if (key->modifiers() == Qt::ControlModifier) {
            if (key->key() == Qt::Key_C) {
                qDebug() << "Ctrl+C captured in QPrintPreviewDialog";
                copyReportToClipboard(reportEditor);
                return true;
            }
            if (key->key() == Qt::Key_D) {
                copyReportAsPicture(reportEditor);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Fills a band of the given height at the top of the page, with a line along its lower edge.
// save() and restore() keep the pen and font from leaking into what is painted next.
void UiInput::drawHeader(QPainter* painter, const QRectF& pageRect, double height, int)
{
    painter->save();
    const QRectF bandRect(pageRect.x(), pageRect.y(), pageRect.width(), height);
    painter->fillRect(bandRect, QColor(240, 240, 240));
    painter->setPen(QPen(QColor(200, 200, 200), 1));
    painter->drawLine(bandRect.bottomLeft(), bandRect.bottomRight());
    painter->setFont(QFont(QStringLiteral("Arial"), 10));
    painter->setPen(Qt::black);
    painter->drawText(bandRect, Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
    painter->drawText(bandRect, Qt::AlignRight | Qt::AlignVCenter,
                      tr("  Print time: ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    painter->restore();
}

void UiInput::drawFooter(QPainter* painter, const QRectF& pageRect, double height, int)
{
    painter->save();
    // The band is measured up from the bottom of the page: on a page from 0 to 800, a height of 40
    // puts its top at 760.
    const QRectF bandRect(pageRect.x(), pageRect.y() + pageRect.height() - height, pageRect.width(), height);
    painter->fillRect(bandRect, QColor(240, 240, 240));
    painter->setPen(QPen(QColor(200, 200, 200), 1));
    painter->drawLine(bandRect.topLeft(), bandRect.topRight());
    painter->setFont(QFont(QStringLiteral("Arial"), 10));
    painter->setPen(Qt::darkGray);
    painter->drawText(bandRect, Qt::AlignLeft | Qt::AlignVCenter,
                      tr("  Print time: ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    painter->drawText(bandRect, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Zantor"));
    // pageCount is read as it stands, so it has to hold the total before the footer is painted.
    painter->drawText(bandRect, Qt::AlignRight | Qt::AlignVCenter, tr("%1 page(s)").arg(pageCount));
    painter->restore();
}
