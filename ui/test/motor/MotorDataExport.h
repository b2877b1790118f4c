#pragma once

#include <QString>

#include <functional>

class MotorTableModel;
class MotorTraceTable;
class QCustomPlot;
class QDateTime;
class QTextStream;
class QWidget;

// The three exports of a motor test page, written once for every motor page: the chart as a
// 1920 x 1080 PNG picture, the curves inside the selection band as CSV, and the whole data table
// as CSV to a file the user chooses. File names carry the click's local time "yyyyMMd-HHmmss".
// CSV files are in the system's 8-bit encoding, lines end in "\n"; a field holding a comma, a
// quote or a line break is quoted (quotes doubled), an empty cell stays an empty field. Each
// export tells the user how it went; a file that could not be written is never reported written.
class MotorDataExport
{
public:
    // context: the page's class name (its texts' translation context).
    explicit MotorDataExport(const char* context);

    static QString stamp(const QDateTime& time);
    static QString csvField(const QString& text);

    // "Export out curve": the plot into the output directory; the written path, or empty.
    QString exportCurveImage(QCustomPlot* plot) const;
    // "Export out data": "Time" (the row's time text of the table's column 0) and every curve's
    // value at each of the first curve's points from the last one below the band's lower key
    // through the first one above its upper key; a curve without a point there gives an empty
    // field. The written path, or empty.
    QString exportData(const QCustomPlot* plot, double leftKey, double rightKey, const MotorTraceTable& table) const;
    // "Export": the table to the file chosen in the "Save File" dialog, proposed as title followed
    // by the stamp in the output directory. False when cancelled or not written.
    bool exportTable(QWidget* page, const MotorTableModel& table, const QString& title) const;
    // The table file: the header texts, then every row, each field followed by ","; false with the
    // system's reason in *reason (when not null) when it could not be written (an earlier file
    // then stays as it was).
    static bool saveTableCsv(const MotorTableModel& table, const QString& path, QString* reason = nullptr);

private:
    QString text(const char* source) const;
    // The file written through the platform's writer, the lines given to a stream over it as they
    // are made; false with the system's reason when it could not be (an earlier file then stays).
    static bool writeLines(const QString& path, const std::function<void(QTextStream&)>& lines, QString* reason);

    const char* m_context;
};
