/*
 * Runs pdftotext with its text sent to standard output and cuts that into pages.
 */
#include "PdfToText.h"

#include <QProcess>
#include <QtTest>

namespace PdfToText {

QStringList pages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << "pdftotext failed:" << p.readAllStandardError();
        return {};
    }
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so the split leaves one empty entry.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace PdfToText
