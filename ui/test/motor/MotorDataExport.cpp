#include "ui/test/motor/MotorDataExport.h"

#include "app/services/OutputDirectory.h"
#include "platform/ReplacedFile.h"
#include "platform/ReplacingFile.h"
#include "toolkit/plot/PlotPicture.h"
#include "ui/test/motor/MotorCurvePoints.h"
#include "ui/test/motor/engine/MotorTableModel.h"
#include "ui/test/motor/engine/MotorTraceTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringEncoder>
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
    return QCoreApplication::translate(m_context, source);
}

QString MotorDataExport::stamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyyMMd-HHmmss"));
}

QString MotorDataExport::csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool MotorDataExport::writeText(const QString& path, const QString& text, QString* reason)
{
    QStringEncoder encode(QStringConverter::System);
    return ReplacedFile::writeBytes(path, encode(text), reason);
}

QString MotorDataExport::exportCurveImage(QCustomPlot* plot) const
{
    const QString path =
        OutputDirectory::instance().filePath(stamp(QDateTime::currentDateTime()) + QStringLiteral(".png"));
    const QString title = QCoreApplication::translate("QObject", "Export out curve");
    QString reason;
    if (!PlotPicture::savePng(plot, path, &reason)) {
        QMessageBox::warning(nullptr, title, path + text(" Export failed!") + QLatin1Char('\n') + reason);
        return QString();
    }
    QMessageBox::information(nullptr, title, path + text(" Export succeeded!"));
    return path;
}

QString MotorDataExport::exportData(const QCustomPlot* plot, double leftKey, double rightKey,
                                    const MotorTraceTable& table) const
{
    // A band dragged over itself has its keys the other way round; its range is the same.
    const double lower = std::min(leftKey, rightKey);
    const double upper = std::max(leftKey, rightKey);
    const QString path =
        OutputDirectory::instance().filePath(stamp(QDateTime::currentDateTime()) + QStringLiteral(".csv"));

    QString out = csvField(text("Time"));
    for (int g = 0; g < plot->graphCount(); ++g)
        out += QLatin1Char(',') + csvField(plot->graph(g)->name());
    out += QLatin1Char('\n');
    if (plot->graphCount() > 0) {
        const MotorCurvePoints first(plot->graph(0));
        const int end = first.findEnd(upper, true);
        for (int p = first.findBegin(lower, true); p < end && p < first.count(); ++p) {
            // Keys are table rows; the row's own time text stands for it.
            const double key = first.key(p);
            const int row = int(std::floor(key));
            out += csvField(table.text(row, 0));
            for (int g = 0; g < plot->graphCount(); ++g) {
                out += QLatin1Char(',');
                if (g == 0) {
                    out += QString::number(first.value(p), 'g', 6);
                    continue;
                }
                const MotorCurvePoints curve(plot->graph(g));
                const int at = curve.findBegin(key, false);
                if (at < curve.count() && curve.key(at) == key)
                    out += QString::number(curve.value(at), 'g', 6);
            }
            out += QLatin1Char('\n');
        }
    }

    const QString title = QCoreApplication::translate("QObject", "Export Csv");
    QString reason;
    if (!writeText(path, out, &reason)) {
        QMessageBox::warning(nullptr, title, path + text(" Export failed!") + QLatin1Char('\n') + reason);
        return QString();
    }
    QMessageBox::information(nullptr, title, path + text(" Export succeeded!"));
    return path;
}

bool MotorDataExport::exportTable(QWidget* page, const MotorTableModel& table, const QString& title) const
{
    const QString proposed = OutputDirectory::instance().filePath(title + stamp(QDateTime::currentDateTime()));
    const QString path = QFileDialog::getSaveFileName(page, text("Save File"), proposed, text("file (*.csv)"));
    if (path.isEmpty())
        return false;
    QString reason;
    const bool ok = saveTableCsv(table, path, &reason);
    QMessageBox::information(nullptr, QCoreApplication::translate("QObject", "Export"),
                             ok ? text("Success!") : text("Failed!") + QLatin1Char('\n') + reason);
    return ok;
}

bool MotorDataExport::saveTableCsv(const MotorTableModel& table, const QString& path, QString* reason)
{
    const MotorTraceTable& cells = *table.table();
    const QStringList headers = table.headerLabels();
    ReplacingFile file(path);
    if (!file.open(reason))
        return false;
    // Written a line at a time: what the export holds does not grow with the table.
    QTextStream stream(file.device());
    stream.setEncoding(QStringConverter::System);
    QString line;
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
    stream.flush();
    return file.commit(reason);
}
