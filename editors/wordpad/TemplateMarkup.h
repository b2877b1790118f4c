#pragma once

#include <QImage>
#include <QMap>
#include <QString>

class QCustomPlot;
class QTextCharFormat;
class QTextCursor;

// The marks of report templates inside word-pad documents: field placeholders (a name in braces,
// replaced by a value when the template is filled) and chart blocks (an opening marker
// "[CHART:name:width:height]", a box with the chart's label and a placeholder picture, a closing
// marker "[/CHART:name]", replaced by a rendered plot).
namespace TemplateMarkup {

// The look of a placeholder: red (#d9534f) and bold.
QTextCharFormat placeholderFormat();
// The placeholder picture of a chart block at its size.
QImage makeChartPlaceholderImage(int width, int height);
// The three paragraphs of a chart block, as HTML.
QString openingMarkerHtml(const QString& name, int width, int height);
QString chartBoxHtml(const QString& name, const QString& pngBase64, int width, int height);
QString closingMarkerHtml(const QString& name);

// The chart an image belongs to: its own name when that starts with "chart_", else the label in
// braces or the opening marker of the image's paragraph, else the image's name.
QString chartNameOf(const QString& imageName, const QTextCursor& paragraph);
// The largest chart number among the braced labels {chart_N} of a text (0 when there are none).
int chartCounterFrom(const QString& plainText);

// The template with its chart blocks replaced by the plots given for them and then its fields by
// their values (keys in ascending order, case-sensitive).
QString fillTemplate(const QString& html, const QMap<QString, QString>& values, const QMap<QString, QCustomPlot*>& charts);
QString chartToBase64Png(QCustomPlot* plot, int width, int height);
QString addPlaceholderStyle(QString html);

}
