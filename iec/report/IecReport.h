#pragma once

#include "iec/report/IecFlickReportData.h"
#include "iec/report/IecReportData.h"
#include "iec/report/IecReportImages.h"

#include <QFont>
#include <QList>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QRectF;
class QTextDocument;

// The IEC test reports as free functions: a record becomes a self-contained QTextDocument (HTML
// with a fixed style sheet and embedded chart images) whose long tables are split at page ends,
// painted page by page with a running header and footer for the preview, or printed to a checked
// PDF file. Texts are translated in the context "IecReport". Nothing keeps state between calls.
namespace IecReport {

using BreakLists = QList<QList<int>>;

// Building blocks of both reports.
QString styleSheet();
QString numberText(double value, int decimals);
QString cell(const QString& text, const QString& classes, int rules);
QString tableOpen();
QString sectionHeading(const QString& number, const QString& title, bool newPage);
QString tableCaption(const QString& number, const QString& title);
QString figureCaption(const QString& number, const QString& title);
QTextDocument* makeDocument(const IecReportImages& images, const QString& html);
void setHead(QTextDocument* doc, const QString& title);
BreakLists tableBreaks(QTextDocument* doc);
// Lays the body out until its page breaks settle, then builds it split at them.
QTextDocument* paginate(const std::function<QString(const BreakLists&, bool single)>& body,
                        const std::function<QTextDocument*(const QString& html)>& make);

// The harmonics report.
QTextDocument* buildHarmonicsDoc(const IecReportData& data);
QString harmonicsBody(const IecReportData& data, const BreakLists& breaks, bool single);
QString harmonicDetailTable(const IecReportData& data, bool current, const QList<int>& breaks, bool single);

// The flicker report.
QTextDocument* buildFlickerDoc(const IecFlickReportData& data);
QString flickerBody(const IecFlickReportData& data, const BreakLists& breaks, bool single);
QString flickerRecordTable(const IecFlickReportData& data, QString* note, const QList<int>& breaks, bool single);
QString stateText(int state);
QString centerCell(const QString& text, bool bottomRule);
QString numberCell(const QString& text, bool bottomRule);
QString headCell(const QString& text, int width, bool numeric, int headerRow);

// Charts.
double niceStep(double range, int divisions);
int decimalsFor(double step);
QFont chartFont();
void drawAxisTitle(QPainter& painter, const QRectF& plot, const QString& text);
QImage waveformChart(const IecReportData& data);
QImage harmonicChart(const IecReportData& data, bool current);

// Output.
void setUpPrinter(QPrinter& printer);
bool paintPages(QPrinter* printer, QTextDocument* doc);
bool printPdf(QTextDocument* doc, const QString& path, QString* error);
QString harmonicsPdfName();
QString flickerPdfName();

} // namespace IecReport
