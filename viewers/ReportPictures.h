#pragma once

#include <QString>

class QCustomPlot;
class QTextEdit;

// Pictures of a viewer report: a plot as a PNG data URL, the report's HTML with every picture
// embedded as one, and the report on the clipboard as HTML and plain text.
QString plotToDataUrl(QCustomPlot* plot, int width, int height);
QString htmlWithEmbeddedImages(QTextEdit* editor);
void copyReportToClipboard(QTextEdit* editor);
// The report's document drawn on white, as a picture on the clipboard.
void copyReportAsPicture(QTextEdit* editor);
