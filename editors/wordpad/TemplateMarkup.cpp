/*
 * Writes the marks of a report template as HTML, finds them again in a document and fills them in.
 * A chart block carries its name in three places, the opening marker, the braced label and the
 * closing marker, and the searches rely on the spelling the writing functions give them. Filling
 * turns chart blocks into pictures first and puts in the field values afterwards. The functions
 * keep no state between calls.
 */
#include "editors/wordpad/TemplateMarkup.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <qcustomplot.h>

#include <algorithm>

namespace TemplateMarkup {

QTextCharFormat placeholderFormat()
{
    QTextCharFormat format;
    format.setForeground(QBrush(QColor(QStringLiteral("#d9534f"))));
    format.setFontWeight(QFont::Bold);
    return format;
}

QImage makeChartPlaceholderImage(int width, int height)
{
    // At least one pixel each way, since a painter cannot begin on an empty image.
    QImage image(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    image.fill(QColor(QStringLiteral("#f8f9fa")));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(QStringLiteral("#dee2e6")), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawRect(2, 2, width - 4, height - 4);
    QPainterPath curve;
    // The curve scales with the picture: at 800 by 400 it runs from (80, 280) by way of (240,
    // 200), (400, 240) and (560, 120) to (720, 160).
    curve.moveTo(0.1 * width, 0.7 * height);
    curve.lineTo(0.3 * width, 0.5 * height);
    curve.lineTo(0.5 * width, 0.6 * height);
    curve.lineTo(0.7 * width, 0.3 * height);
    curve.lineTo(0.9 * width, 0.4 * height);
    p.setPen(QPen(QColor(QStringLiteral("#adb5bd")), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(QColor(QStringLiteral("#6c757d")));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(14);
    p.setFont(font);
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter,
               QCoreApplication::translate("wordPad", "Chart placeholder\nreplaced with real data at runtime"));
    return image;
}

QString openingMarkerHtml(const QString& name, int width, int height)
{
    return QStringLiteral("<p style=\"margin:0;line-height:0;font-size:0;\">[CHART:%1:%2:%3]</p>").arg(name).arg(width).arg(height);
}

QString chartBoxHtml(const QString& name, const QString& pngBase64, int width, int height)
{
    // The label and the picture share one paragraph, with just a line break between them, which
    // lets chartNameOf() find the label from the image.
    return QStringLiteral(
               "<div style=\"text-align:center;margin:10px 0;padding:10px;background:#f8f9fa;\"><span style=\"background:#ff6b6b;"
               "color:white;padding:4px 12px;font-weight:bold;font-size:12px;border-radius:4px;\">{%1}</span><br/><img "
               "src=\"data:image/png;base64,%2\" width=\"%3\" height=\"%4\" style=\"border:3px dashed #ff6b6b;margin-top:8px;\"/></div>")
        .arg(name, pngBase64)
        .arg(width)
        .arg(height);
}

QString closingMarkerHtml(const QString& name)
{
    return QStringLiteral("<p style=\"margin:0;line-height:0;font-size:0;\">[/CHART:%1]</p>").arg(name);
}

QString chartNameOf(const QString& imageName, const QTextCursor& paragraph)
{
    if (imageName.startsWith(QLatin1String("chart_")))
        return imageName;
    // The whole paragraph is selected and searched as HTML. A style rule such as { white-space:
    // pre-wrap; } in that HTML is no label, as the pattern allows no space, colon or hyphen
    // between the braces.
    QTextCursor block(paragraph.block());
    block.movePosition(QTextCursor::StartOfBlock);
    block.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    const QString html = block.selection().toHtml();
    static const QRegularExpression label(QStringLiteral("\\{([a-zA-Z0-9_]+)\\}"));
    static const QRegularExpression marker(QStringLiteral("\\[CHART:([a-zA-Z0-9_]+):\\d+:\\d+\\]"));
    QRegularExpressionMatch m = label.match(html);
    if (m.hasMatch())
        return m.captured(1);
    m = marker.match(html);
    if (m.hasMatch())
        return m.captured(1);
    return imageName;
}

int chartCounterFrom(const QString& plainText)
{
    static const QRegularExpression re(QStringLiteral("\\{(chart_[a-zA-Z0-9_]*)\\}"));
    int counter = 0;
    auto it = re.globalMatch(plainText);
    // mid(6) cuts off "chart_": {chart_2} and {chart_7} give 7, while {chart_total} reads as 0 and
    // changes nothing.
    while (it.hasNext())
        counter = std::max(counter, it.next().captured(1).mid(6).toInt());
    return counter;
}

QString chartToBase64Png(QCustomPlot* plot, int width, int height)
{
    const QPixmap pixmap = plot->toPixmap(width, height, 1.0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

QString fillTemplate(const QString& html, const QMap<QString, QString>& values, const QMap<QString, QCustomPlot*>& charts)
{
    QString out = html;
    // The closing marker has to repeat the opening one's name, and the shortest match ends a block
    // at the first such marker.
    static const QRegularExpression block(
        QStringLiteral("\\[CHART:([a-zA-Z0-9_]+):(\\d+):(\\d+)\\](.*?)\\[/CHART:\\1\\]"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<QRegularExpressionMatch> matches;
    auto it = block.globalMatch(html);
    while (it.hasNext())
        matches << it.next();
    // Last match first, because the offsets belong to the unfilled html. With blocks at 100 and
    // 500, filling the one at 500 leaves the offset 100 right, while the other order would shift
    // 500.
    for (qsizetype i = matches.size() - 1; i >= 0; --i) {
        const QRegularExpressionMatch& m = matches.at(i);
        const QString name = m.captured(1);
        if (!charts.contains(name) || !charts.value(name))
            continue;
        const int w = m.captured(2).toInt();
        const int h = m.captured(3).toInt();
        const QString picture = QStringLiteral("<div style=\"text-align:left;margin:10px 0;\"><img src=\"data:image/png;base64,%1\" "
                                               "width=\"%2\" height=\"%3\"/></div>")
                                    .arg(chartToBase64Png(charts.value(name), w, h))
                                    .arg(w)
                                    .arg(h);
        out.replace(m.capturedStart(), m.capturedLength(), picture);
    }
    // Runs after the charts; base64 holds no braces, so the pictures stay whole. A value is
    // searched too by the keys after its own: with a = "{b}", the key b fills that in.
    for (auto v = values.begin(); v != values.end(); ++v)
        out.replace(QLatin1Char('{') + v.key() + QLatin1Char('}'), v.value());
    return out;
}

QString addPlaceholderStyle(QString html)
{
    if (html.contains(QLatin1String("<head>")))
        return html;
    const qsizetype at = html.indexOf(QLatin1String("<html>"));
    if (at < 0)
        return html;
    // 6 is the length of the opening html tag, so the head lands right behind it. A second call
    // finds that head and changes nothing.
    html.insert(at + 6, QStringLiteral("<head><style>.placeholder{background:#ffe066;color:#d9534f;font-weight:bold;}"
                                       "body{font-family:Microsoft YaHei;}</style></head>"));
    return html;
}

}
