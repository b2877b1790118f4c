/*
 * Shows a dialog whose text is one HTML string, built afresh by licenceNotice for each window. The
 * small helpers turn plain text into HTML pieces and escape it on the way; section takes a
 * finished HTML body and escapes only its title. Version numbers come partly from library headers
 * at build time and partly from Qt at run time.
 */
#include "app/HelpWindow.h"

#include "ui_HelpWindow.h"

#include <QFile>

#include <H5public.h>
#include <quazip/quazip_global.h>
#include <spdlog/version.h>
#include <sqlite3.h>

#include <fmt/core.h>

namespace {

// Returns the whole licence file as text. When the file cannot be opened, a sentence naming its
// usual place is returned instead, so the notice is still complete enough to show.
QString systemLicenceText(const QString& name)
{
    // Debian keeps the common licence texts here; the notice shows them rather than a copy of ours.
    QFile file(QStringLiteral("/usr/share/common-licenses/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QObject::tr("(the full text is in /usr/share/common-licenses/%1 on Debian systems)").arg(name);
    return QString::fromUtf8(file.readAll());
}

QString section(const QString& title, const QString& body)
{
    // The body goes in unescaped, so it must already be HTML, as paragraph and preformatted return
    // it. Giving both values to one arg call replaces the markers in a single pass, so a %1 inside
    // the title or body is not taken for a marker.
    return QStringLiteral("<p>****************************************************************</p>"
                          "<p style=\"margin-top:12px; margin-bottom:12px;\"><b>%1</b></p>%2")
        .arg(title.toHtmlEscaped(), body);
}

QString paragraph(const QString& text)
{
    return QStringLiteral("<p style=\"margin-top:12px; margin-bottom:12px;\">%1</p>").arg(text.toHtmlEscaped());
}

// The pre element keeps the line breaks and indentation of the licence text, which paragraph would
// run together.
QString preformatted(const QString& text)
{
    return QStringLiteral("<pre>%1</pre>").arg(text.toHtmlEscaped());
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::HelpWindow)
{
    ui->setupUi(this);
    ui->textEdit->setHtml(licenceNotice());
}

HelpWindow::~HelpWindow()
{
    delete ui;
}

QString HelpWindow::licenceNotice()
{
    QString html = QStringLiteral("<html><body style=\"font-size:9pt;\">");
    html += QStringLiteral("<h2>Third Party Software Licenses</h2>");
    html += paragraph(QObject::tr("Zantor uses software of other parties. Their licences require the following "
                                  "notices to be displayed."));

    // qVersion reports the Qt loaded at run time and QT_VERSION_STR the one compiled against; they
    // can differ, so the text names both.
    html += section(QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
                    paragraph(QObject::tr("Qt is available under the GNU General Public License version 3, the GNU "
                                          "Lesser General Public License version 3 and commercial licence terms; its "
                                          "documentation is under the GNU Free Documentation License version 1.3. "
                                          "See https://www.qt.io/licensing/.")) +
                        paragraph(QObject::tr("Zantor is built with Qt %1 (running on Qt %2) under the LGPL, without "
                                              "changes to Qt's code. The full licence text follows.")
                                      .arg(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()))) +
                        QStringLiteral("<p>----------------------------------------------------------------</p>") +
                        preformatted(systemLicenceText(QStringLiteral("LGPL-3"))) +
                        paragraph(QObject::tr("Licence: LGPL. Program: Zantor.")));

    // Each pair is a title and a licence line. The QCustomPlot and QuaZip versions are literal
    // text and do not follow the headers; FMT_VERSION is one packed integer and appears without
    // dots.
    const QString libraries[][2] = {
        {QStringLiteral("QCustomPlot 2.1"), QObject::tr("GNU General Public License version 3 (GPL-3).")},
        {QStringLiteral("HDF5 %1.%2.%3").arg(H5_VERS_MAJOR).arg(H5_VERS_MINOR).arg(H5_VERS_RELEASE),
         QObject::tr("BSD-style licence of The HDF Group.")},
        {QStringLiteral("SQLite %1").arg(QString::fromLatin1(SQLITE_VERSION)), QObject::tr("Public domain.")},
        {QStringLiteral("spdlog %1.%2.%3").arg(SPDLOG_VER_MAJOR).arg(SPDLOG_VER_MINOR).arg(SPDLOG_VER_PATCH),
         QObject::tr("MIT licence.")},
        {QStringLiteral("fmt %1").arg(FMT_VERSION), QObject::tr("MIT licence.")},
        {QStringLiteral("QuaZip 1.4"), QObject::tr("GNU Lesser General Public License version 2.1 with a static "
                                                   "linking exception.")},
        {QStringLiteral("QDarkStyleSheet"), QObject::tr("MIT licence (style sheet), CC-BY 4.0 (images).")},
    };
    for (const auto& library : libraries)
        html += section(library[0], paragraph(library[1]));

    html += QStringLiteral("</body></html>");
    return html;
}
