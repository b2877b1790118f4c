/*
 * Turns the chart, the curves in the selection band and the data table into files, and tells the
 * user the result in a message box. Both CSV exports pass a callback that produces the lines to
 * writeLines, which alone opens, encodes, flushes and commits the file. Failures travel back as
 * false plus a reason text, which the export methods append to their message. Nothing is kept
 * between calls but the translation context.
 */
#include "ui/test/motor/MotorDataExport.h"

#include "app/services/OutputDirectory.h"
#include "platform/ReplacingFile.h"
#include "toolkit/plot/PlotPicture.h"
#include "ui/test/shared/session/PageText.h"
#include "ui/test/motor/MotorCurvePoints.h"
#include "ui/test/motor/engine/MotorTableModel.h"
#include "ui/test/motor/engine/MotorTraceTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTextStream>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

MotorDataExport::MotorDataExport(const char* context)
    : m_context(context)
{
}

QString MotorDataExport::text(const char* source) const
{
    return pageText(m_context, "MotorPage", source);
}

// The day has no leading zero, so the length varies: 5 March 2024 at 14:07:09 gives
// "2024035-140709", the 15th "20240315-140709".
QString MotorDataExport::stamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyyMMd-HHmmss"));
}

// A field without a special character comes back unchanged. Otherwise a"b,c becomes "a""b,c".
QString MotorDataExport::csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the enclosing pair is added, or that pair would be doubled
    // too.
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// When the file can't be opened, lines is never called. The callback returns nothing, so the
// result after that point is commit's.
bool MotorDataExport::writeLines(const QString& path, const std::function<void(QTextStream&)>& lines,
                                 QString* reason)
{
    ReplacingFile file(path);
    if (!file.open(reason))
        return false;
    // Written a line at a time: what an export holds does not grow with its file.
    QTextStream stream(file.device());
    stream.setEncoding(QStringConverter::System);
    lines(stream);
    // The stream buffers its text; without the flush, commit could run while the last lines are
    // still in the buffer.
    stream.flush();
    return file.commit(reason);
}

QString MotorDataExport::exportCurveImage(QCustomPlot* plot) const
{
    const QString path =
        OutputDirectory::instance().filePath(stamp(QDateTime::currentDateTime()) + QStringLiteral(".png"));
    const QString title = QCoreApplication::translate("QObject", "Export out curve");
    QString reason;
    if (!PlotPicture::savePng(plot, path, &reason)) {
        QMessageBox::warning(nullptr, title, path + text(QT_TRANSLATE_NOOP("MotorPage", " Export failed!")) + QLatin1Char('\n') + reason);
        return QString();
    }
    QMessageBox::information(nullptr, title, path + text(QT_TRANSLATE_NOOP("MotorPage", " Export succeeded!")));
    return path;
}

QString MotorDataExport::exportData(const QCustomPlot* plot, double leftKey, double rightKey,
                                    const MotorTraceTable& table) const
{
    // A band dragged over itself has its keys the other way round; its range is the same.
    const double lower = std::min(leftKey, rightKey);
    // With leftKey 9 and rightKey 4 the exported range is still 4 to 9.
    const double upper = std::max(leftKey, rightKey);
    const QString path =
        OutputDirectory::instance().filePath(stamp(QDateTime::currentDateTime()) + QStringLiteral(".csv"));

    // Captures by reference are fine here because writeLines runs the callback before it returns,
    // while path, plot and table are still in scope.
    const auto lines = [&](QTextStream& stream) {
        QString line = csvField(text(QT_TRANSLATE_NOOP("MotorPage", "Time")));
        for (int g = 0; g < plot->graphCount(); ++g)
            line += QLatin1Char(',') + csvField(plot->graph(g)->name());
        stream << line << '\n';
        // Without curves there are no points to walk, so the file holds just the "Time" heading.
        if (plot->graphCount() == 0)
            return;
        const MotorCurvePoints first(plot->graph(0));
        // Both searches widen the range by one point. With keys 0, 1, 2 and so on and a band from
        // 2.4 to 5.6, the loop writes rows 2 to 6.
        const int end = first.findEnd(upper, true);
        for (int p = first.findBegin(lower, true); p < end && p < first.count(); ++p) {
            // A failed write, such as on a full disk, ends the loop instead of formatting the
            // remaining rows for nothing.
            if (stream.status() != QTextStream::Ok)
                return;
            // Keys are table rows; the row's own time text stands for it.
            const double key = first.key(p);
            const int row = int(std::floor(key));
            line = csvField(table.text(row, 0));
            for (int g = 0; g < plot->graphCount(); ++g) {
                line += QLatin1Char(',');
                if (g == 0) {
                    // QString::number ignores the locale and writes a point as decimal sign, so
                    // the value needs no quoting. Six significant digits turn 1234.5678 into
                    // 1234.57.
                    line += QString::number(first.value(p), 'g', 6);
                    continue;
                }
                const MotorCurvePoints curve(plot->graph(g));
                // Curves may lack points in some rows, so the same index can mean different rows
                // in two curves; each curve is searched by key. The search gives the first point
                // not below key, hence the test for equality, which is exact for whole row
                // numbers.
                const int at = curve.findBegin(key, false);
                if (at < curve.count() && curve.key(at) == key)
                    line += QString::number(curve.value(at), 'g', 6);
            }
            line += QLatin1Char('\n');
            stream << line;
        }
    };

    const QString title = QCoreApplication::translate("QObject", "Export Csv");
    QString reason;
    if (!writeLines(path, lines, &reason)) {
        QMessageBox::warning(nullptr, title, path + text(QT_TRANSLATE_NOOP("MotorPage", " Export failed!")) + QLatin1Char('\n') + reason);
        return QString();
    }
    QMessageBox::information(nullptr, title, path + text(QT_TRANSLATE_NOOP("MotorPage", " Export succeeded!")));
    return path;
}

bool MotorDataExport::exportTable(QWidget* page, const MotorTableModel& table, const QString& title) const
{
    const QString proposed = OutputDirectory::instance().filePath(title + stamp(QDateTime::currentDateTime()));
    const QString path = QFileDialog::getSaveFileName(page, text(QT_TRANSLATE_NOOP("MotorPage", "Save File")), proposed, text(QT_TRANSLATE_NOOP("MotorPage", "file (*.csv)")));
    // An empty path means the dialog was cancelled, which ends the export without a message.
    if (path.isEmpty())
        return false;
    QString reason;
    const bool ok = saveTableCsv(table, path, &reason);
    // The reason belongs to the failure branch alone, since + binds tighter than the conditional
    // operator.
    QMessageBox::information(nullptr, QCoreApplication::translate("QObject", "Export"),
                             ok ? text(QT_TRANSLATE_NOOP("MotorPage", "Success!")) : text(QT_TRANSLATE_NOOP("MotorPage", "Failed!")) + QLatin1Char('\n') + reason);
    return ok;
}

// The model must have a trace table behind it. Cells are read from that table and only the
// headings from the model.
bool MotorDataExport::saveTableCsv(const MotorTableModel& table, const QString& path, QString* reason)
{
    const MotorTraceTable& cells = *table.table();
    const QStringList headers = table.headerLabels();
    return writeLines(
        path,
        [&](QTextStream& stream) {
            QString line;
            // The size test keeps at() inside the list when there are fewer headings than columns;
            // surplus headings are left out.
            for (int c = 0; c < cells.columnCount(); ++c)
                if (c < headers.size())
                    line += csvField(headers.at(c)) + QLatin1Char(',');
            stream << line << '\n';
            const int columns = cells.columnCount();
            for (int r = 0; r < cells.rowCount() && stream.status() == QTextStream::Ok; ++r) {
                line.clear();
                for (int c = 0; c < columns; ++c) {
                    line += csvField(cells.text(r, c));
                    line += QLatin1Char(',');
                }
                line += QLatin1Char('\n');
                stream << line;
            }
        },
        reason);
}
