#include "iec/flicker/PowerQualityReport.h"

#include "iec/report/IecReport.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <QTextDocument>

namespace {
}

QTextDocument* PowerQualityReport::build(const QTableWidget* table)
{
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    QString head = QStringLiteral("<tr>");
    for (int c = 0; c < columns; ++c) {
        const QTableWidgetItem* item = table->horizontalHeaderItem(c);
        // The arrival time needs the room of a date and a time of day on one line.
        const int width = c == 0 ? 20 : c == 1 ? 7 : 73 / qMax(1, columns - 2);
        head += QStringLiteral("<td class=\"h sm tl hd\" width=\"%1%\">%2</td>")
                    .arg(width)
                    .arg(item ? item->text().toHtmlEscaped() : QString());
    }
    head += QStringLiteral("</tr>");
    const QString start = IecReport::tableOpen() + QStringLiteral("<thead>") + head + QStringLiteral("</thead>");

    auto body = [&](const IecReport::BreakLists& breaks, bool single) {
        const QList<int> at = breaks.value(0);
        QString html = QCoreApplication::translate("PowerQuality", "<h1>Power quality test report</h1>");
        html += QStringLiteral("<p class=\"sub\">%1</p>").arg(QCoreApplication::translate("PowerQuality", "%1 results received").arg(rows));
        for (int r = 0; r < rows; ++r) {
            if (r == 0)
                html += start;
            else if (!single && at.contains(r))
                html += QStringLiteral("</table>") + start;
            const int rule = (r == rows - 1 || at.contains(r + 1)) ? 4 : 0;
            html += QStringLiteral("<tr>");
            for (int c = 0; c < columns; ++c) {
                const QTableWidgetItem* item = table->item(r, c);
                const QString text = item ? item->text().toHtmlEscaped() : QString();
                html += c == 0 ? QStringLiteral("<td class=\"c sm\" style=\"white-space:nowrap;%1\">%2</td>")
                                     .arg(rule ? QStringLiteral(" border-bottom:2px solid #000000;") : QString(), text)
                               : IecReport::cell(text, c == 1 ? QStringLiteral("c sm") : QStringLiteral("n sm"), rule);
            }
            html += QStringLiteral("</tr>");
        }
        if (rows > 0)
            html += QStringLiteral("</table>");
        return html;
    };
    QTextDocument* doc = IecReport::paginate(body, [](const QString& html) {
        auto* doc = new QTextDocument;
        doc->setDefaultStyleSheet(IecReport::styleSheet());
        doc->setHtml(html);
        return doc;
    });
    IecReport::setHead(doc, QCoreApplication::translate("PowerQuality", "Power quality test report"));
    return doc;
}
