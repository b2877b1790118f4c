#pragma once

#include <QString>

struct ReportDocument;

// Writes a laid-out report as one self-contained HTML file: every page a box of its size, every
// band and field placed where the printed report has it (template units are CSS pixels), images
// embedded as PNG data.
class ReportHtmlWriter
{
public:
    static QString toHtml(const ReportDocument& document);
    static bool write(const ReportDocument& document, const QString& path, QString* error);
};
