// The harmonics test report: overview, live waveform, harmonic content charts, power parameters,
// harmonic summary and the voltage and current detail tables.
#include "iec/report/IecReport.h"
#include "iec/report/IecReportText.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <cmath>

namespace IecReport {

using namespace Text;

namespace {



// Turns one harmonics test record into the HTML body of its report and, through the shared
// pagination, into a finished text document. The builder draws the chart images once, then hands
// paginate a body callback and a document callback; the body is generated again for every layout
// pass with the latest page breaks. The harmonic lists are read by fixed positions: voltage orders
// 1 to 40 at 0 to 39, voltage totals at 40 to 42, and the same pattern for current from 43. Fixed
// row tables pair labels with such positions, while the detail tables compute them.
struct Row
{
    // Source text, translated only when valueTable passes it to tr; the row tables mark it with
    // QT_TRANSLATE_NOOP so that it can be collected for translation.
    const char* label;
    const char* unit; // null: none
    // One position serves the live, average and maximum lists, so the three must share the same
    // layout.
    int index;
    int decimals;
};


// A three-value table (live, average, maximum) of the given rows.
template <typename T>
QString valueTable(const char* firstTitle, const Row* rows, int count, const QList<T>& live, const QList<T>& avg,
                   const QList<T>& max)
{
    QString html = tableOpen();
    // Rules value 3 combines 1 and 2: a thick line above the header and a thin one below it.
    html += QStringLiteral("<thead><tr>") + cell(tr(firstTitle), QStringLiteral("th hl"), 3)
            + cell(tr("Unit"), QStringLiteral("th h"), 3) + cell(tr("Live"), QStringLiteral("th hn"), 3)
            + cell(tr("Average"), QStringLiteral("th hn"), 3) + cell(tr("Maximum"), QStringLiteral("th hn"), 3)
            + QStringLiteral("</tr></thead>");
    for (int r = 0; r < count; ++r) {
        const Row& row = rows[r];
        // Value 4 draws the closing line under the last row. The count must equal the length of
        // the row array: a larger one reads past its end, a smaller one drops rows.
        const int rule = r == count - 1 ? 4 : 0;
        html += QStringLiteral("<tr>") + cell(tr(row.label), QString(), rule)
                + cell(row.unit ? QString::fromUtf8(row.unit) : dash(), QStringLiteral("c"), rule)
                + cell(numberText(at(live, row.index), row.decimals), QStringLiteral("n"), rule)
                + cell(numberText(at(avg, row.index), row.decimals), QStringLiteral("n"), rule)
                + cell(numberText(at(max, row.index), row.decimals), QStringLiteral("n"), rule) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// Builds the 40 rows from the average and maximum lists. Breaks holds zero-based row positions
// that start a new page. With single set, the rows stay in one table so that the layout can be
// measured; otherwise each break closes the table and opens another with its own header.
QString harmonicDetailTable(const IecReportData& d, bool current, const QList<int>& breaks, bool single)
{
    const int b = current ? 43 : 0;
    const QString unit = current ? QStringLiteral("A") : QStringLiteral("V");
    // The fundamental's average is the base of the content rate.
    const double f = at(d.harmAvg, b);
    const QString start = tableOpen() + QStringLiteral("<thead><tr>")
                          + cell(tr("Harmonic order"), QStringLiteral("th h"), 3)
                          + cell(tr("Average content (%1)").arg(unit), QStringLiteral("th hn"), 3)
                          + cell(tr("Maximum content (%1)").arg(unit), QStringLiteral("th hn"), 3)
                          + cell(tr("Harmonic content rate (%)"), QStringLiteral("th hn"), 3) + QStringLiteral("</tr></thead>");
    QString html;
    for (int j = 0; j < 40; ++j) {
        // With breaks at 22, order 22 (j = 21) ends the first table and order 23 (j = 22) starts
        // the next. A break at 0 has no effect, as the table has just been opened.
        if (j == 0)
            html += start;
        else if (!single && breaks.contains(j))
            html += QStringLiteral("</table>") + start;
        // The row before a break gets the closing line even in the single table, so the measured
        // layout contains the same lines as the split one.
        const int rule = (j == 39 || breaks.contains(j + 1)) ? 4 : 0;
        const QString order = j == 0 ? tr("<b>1 (fundamental)</b>") : QString::number(j + 1);
        const double avg = at(d.harmAvg, b + j);
        // With a fundamental of 230 and an average of 2.3 the rate is 1.00; the first row gives
        // 100.00. A zero or NaN fundamental fails the comparison and shows a dash instead of a
        // division result.
        const QString rate = std::fabs(f) > 1e-12 ? numberText(avg / f * 100.0, 2) : dash();
        html += QStringLiteral("<tr>") + cell(order, QStringLiteral("c"), rule)
                + cell(numberText(avg, 4), QStringLiteral("n"), rule)
                + cell(numberText(at(d.harmMax, b + j), 4), QStringLiteral("n"), rule)
                + cell(rate, QStringLiteral("n"), rule) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// Produces the same content for measuring and for the final document; only the detail tables
// depend on breaks and single. Cells take ready HTML, so the texts from the record are escaped
// here before they go in.
QString harmonicsBody(const IecReportData& d, const BreakLists& breaks, bool single)
{
    QString html = tr("<h1>IEC Harmonic Test Report</h1>");
    QString note;
    // The first matching state wins: a record without a test is never described as partial, and
    // the early stop with its two durations is mentioned only when neither earlier state applies.
    if (d.noTest)
        note = tr("No test data: the meter holds no harmonics test (it was reset or has run none); no value below is a "
                  "test result.");
    else if (d.partial)
        note = tr("Partial test: the values below were read before the test ended; they are not the test's final "
                  "result.");
    else if (d.endedEarly)
        note = tr("Partial test: the test was stopped after %1 of its %2; the values below are not those of the whole "
                  "test.")
                   .arg(d.durationText, d.setDurationText);
    if (!note.isEmpty())
        html += QStringLiteral("<p class=\"sub\">%1</p>").arg(note.toHtmlEscaped());
    html += sectionHeading(QStringLiteral("1"), tr("Test overview"), false);
    html += tableCaption(QStringLiteral("1-1"), tr("Test overview"));
    html += tableOpen();
    html += QStringLiteral("<tr>") + cell(tr("Mains frequency"), QStringLiteral("th"), 1)
            + cell(d.frequencyText.toHtmlEscaped(), QString(), 1) + cell(tr("Duration"), QStringLiteral("th"), 1)
            + cell(d.durationText.toHtmlEscaped(), QString(), 1) + QStringLiteral("</tr>");
    html += QStringLiteral("<tr>") + cell(tr("Start time"), QStringLiteral("th"), 4)
            + cell(d.startText.toHtmlEscaped(), QString(), 4) + cell(tr("End time"), QStringLiteral("th"), 4)
            + cell(d.endText.toHtmlEscaped(), QString(), 4) + QStringLiteral("</tr>");
    html += QStringLiteral("</table>");

    html += sectionHeading(QStringLiteral("2"), tr("Live waveform"), false);
    // The image addresses must match the resource names registered by makeDocument, and the sizes
    // are the display sizes the charts are drawn for.
    html += QStringLiteral("<p class=\"img\"><img src=\"iecreport:wave\" width=\"%1\" height=\"%2\"></p>").arg(660).arg(470);
    html += figureCaption(QStringLiteral("2-1"), tr("Live waveform"));

    html += sectionHeading(QStringLiteral("3"), tr("Harmonic content distribution"), true);
    html += QStringLiteral("<p class=\"img\"><img src=\"iecreport:harmU\" width=\"660\" height=\"300\"></p>");
    // The bar charts start at order 2, so the caption is where the fundamental's average appears.
    html += figureCaption(QStringLiteral("3-1"), tr("Voltage harmonic average content distribution (fundamental average %1 V)")
                                                     .arg(numberText(at(d.harmAvg, 0), 4)));
    html += QStringLiteral("<p class=\"img\"><img src=\"iecreport:harmI\" width=\"660\" height=\"300\"></p>");
    html += figureCaption(QStringLiteral("3-2"), tr("Current harmonic average content distribution (fundamental average %1 A)")
                                                     .arg(numberText(at(d.harmAvg, 43), 4)));

    // Rows are in display order, not list order: the current peak reads position 3 and is placed
    // before active power at position 2.
    static const Row power[] = {
        {QT_TRANSLATE_NOOP("IecReport", "Voltage RMS (U_RMS)"), "V", 0, 3},
        {QT_TRANSLATE_NOOP("IecReport", "Current RMS (I_RMS)"), "A", 1, 4},
        {QT_TRANSLATE_NOOP("IecReport", "Current peak (I_pk)"), "A", 3, 4},
        {QT_TRANSLATE_NOOP("IecReport", "Active power (P)"), "W", 2, 3},
        {QT_TRANSLATE_NOOP("IecReport", "Apparent power (S)"), "VA", 4, 3},
        {QT_TRANSLATE_NOOP("IecReport", "Power factor (PF)"), nullptr, 5, 4},
        {QT_TRANSLATE_NOOP("IecReport", "Voltage frequency (f_U)"), "Hz", 6, 3},
        {QT_TRANSLATE_NOOP("IecReport", "Current frequency (f_I)"), "Hz", 7, 3},
    };
    html += sectionHeading(QStringLiteral("4"), tr("Power parameters during the test"), true);
    html += tableCaption(QStringLiteral("4-1"), tr("Power parameters during the test"));
    html += valueTable("Parameter", power, 8, d.powerLive, d.powerAvg, d.powerMax);

    static const Row summary[] = {
        {QT_TRANSLATE_NOOP("IecReport", "Total harmonic distortion (voltage THD-U)"), "%", 40, 2},
        {QT_TRANSLATE_NOOP("IecReport", "Total harmonic content (voltage THC-U)"), "V", 41, 4},
        {QT_TRANSLATE_NOOP("IecReport", "Partial odd harmonic content (voltage POHC-U)"), "V", 42, 4},
        {QT_TRANSLATE_NOOP("IecReport", "Total harmonic distortion (current THD-I)"), "%", 83, 2},
        {QT_TRANSLATE_NOOP("IecReport", "Total harmonic content (current THC-I)"), "A", 84, 4},
        {QT_TRANSLATE_NOOP("IecReport", "Partial odd harmonic content (current POHC-I)"), "A", 85, 4},
    };
    html += sectionHeading(QStringLiteral("5"), tr("Harmonic summary"), false);
    html += tableCaption(QStringLiteral("5-1"), tr("Harmonic summary"));
    html += valueTable("Item", summary, 6, d.harmLive, d.harmAvg, d.harmMax);

    html += sectionHeading(QStringLiteral("6"), tr("Voltage harmonic details (average / maximum)"), false);
    html += tableCaption(QStringLiteral("6-1"), tr("Voltage harmonic details"));
    // Breaks are numbered by long tables only, those with more than 19 rows including the header.
    // The overview, power and summary tables are too short to count, so voltage is entry 0 and
    // current entry 1. Another long table placed earlier would shift both. A missing entry yields
    // an empty list and no split.
    html += harmonicDetailTable(d, false, breaks.value(0), single);
    html += sectionHeading(QStringLiteral("7"), tr("Current harmonic details (average / maximum)"), true);
    html += tableCaption(QStringLiteral("7-1"), tr("Current harmonic details"));
    html += harmonicDetailTable(d, true, breaks.value(1), single);
    return html;
}

// The caller owns the returned document.
QTextDocument* buildHarmonicsDoc(const IecReportData& d)
{
    IecReportImages images;
    images.wave = waveformChart(d);
    images.harmU = harmonicChart(d, false);
    images.harmI = harmonicChart(d, true);
    // The charts do not depend on page breaks, so every pass reuses the same images. The callbacks
    // capture locals by reference, which holds because paginate calls them before it returns.
    QTextDocument* doc = paginate([&](const BreakLists& breaks, bool single) { return harmonicsBody(d, breaks, single); },
                                  [&](const QString& html) { return makeDocument(images, html); });
    // Set on the final document only, since the ones built for measuring are deleted inside
    // paginate.
    setHead(doc, tr("IEC Harmonic Test Report"));
    return doc;
}

} // namespace IecReport
