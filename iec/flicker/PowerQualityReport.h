#pragma once

class QTableWidget;
class QTextDocument;

// The power-quality page's report: the rows of its result table as a document with the IEC
// reports' style, head and page breaks, printed by the IEC report painter.
class PowerQualityReport
{
public:
    static QTextDocument* build(const QTableWidget* table);
};
