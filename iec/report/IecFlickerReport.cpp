// The flicker test report: the meter's flicker settings, a result summary per quantity with the
// overall verdict, and every record with its values and the meter's states.
#include "iec/report/IecReport.h"
#include "iec/report/IecReportText.h"

#include <QCoreApplication>
#include <QTextDocument>

namespace IecReport {

using namespace Text;

namespace {



// Describes one judged quantity through member pointers, so that a single loop can count and print
// all of them without a branch per quantity.
struct Quantity
{
    const char* name;
    double IecFlickRecord::*value;
    qint32 IecFlickRecord::*state;
    double IecFlickReportData::*limit;
    const char* unit; // null: none
    int decimals;
};

// The position is the index used in Counts::over, and flickerBody treats index 4 as Plt, so the
// order must not change on its own.
const Quantity quantities[5] = {
    {"dc", &IecFlickRecord::dc, &IecFlickRecord::dcState, &IecFlickReportData::dcLimit, "%", 2},
    {"dmax", &IecFlickRecord::dmax, &IecFlickRecord::dmaxState, &IecFlickReportData::dmaxLimit, "%", 2},
    {"Tmax", &IecFlickRecord::tmax, &IecFlickRecord::tmaxState, &IecFlickReportData::tmaxLimit, "mS", 1},
    {"Pst", &IecFlickRecord::pst, &IecFlickRecord::pstState, &IecFlickReportData::pstLimit, nullptr, 2},
    {"Plt", &IecFlickRecord::plt, &IecFlickRecord::pltState, &IecFlickReportData::pltLimit, nullptr, 2},
};

// over counts failures per quantity, while failedRecords counts a record once however many of its
// quantities failed.
struct Counts
{
    int over[5] = {0, 0, 0, 0, 0};
    int failedRecords = 0;
};

// The meter's states decide once it gave any verdict; otherwise the values are held against
// the limits that are known.
Counts countOverLimits(const IecFlickReportData& d)
{
    Counts c;
    // One state of 1 or 2 anywhere sets this for the whole test. The values are then not compared
    // at all, not even for records whose own states are open.
    bool verdict = false;
    for (const IecFlickRecord& r : d.records) {
        bool failed = false;
        for (int k = 0; k < 5; ++k) {
            const qint32 s = r.*(quantities[k].state);
            if (s == 2) {
                ++c.over[k];
                failed = true;
                verdict = true;
            } else if (s == 1) {
                verdict = true;
            }
        }
        if (failed)
            ++c.failedRecords;
    }
    if (!d.records.isEmpty() && !verdict) {
        for (const IecFlickRecord& r : d.records) {
            bool failed = false;
            for (int k = 0; k < 5; ++k) {
                const double limit = d.*(quantities[k].limit);
                // The value must exceed the limit: with a limit of 4, a value of 4 is not over. An
                // unknown limit of 0 or less cannot fail anything.
                if (limit > 0 && r.*(quantities[k].value) > limit) {
                    ++c.over[k];
                    failed = true;
                }
            }
            if (failed)
                ++c.failedRecords;
        }
    }
    return c;
}

// Still running, fewer records read than the meter holds, or ended before its set record count.
bool isPartial(const IecFlickReportData& d)
{
    // With 12 records set and 10 held the test is partial even if all 10 were read. A setting of 0
    // or less is not compared.
    return d.partial || d.recordCount > d.records.size() || (d.recordSetting > 0 && d.recordCount < d.recordSetting);
}

// Plt is formed from pltCount Pst values: a test of fewer records has none.
bool pltMissing(const IecFlickReportData& d)
{
    // With a pltCount of 12, eight records give no Plt and twelve do. A pltCount of 0 turns the
    // test off.
    return d.pltCount > 0 && d.records.size() < d.pltCount;
}

} // namespace

// The result is HTML, not plain text, so it has to go into a cell unescaped.
QString stateText(int state)
{
    if (state == 1)
        return QStringLiteral("Pass");
    if (state == 2)
        return QStringLiteral("<b>Fail</b>");
    return QStringLiteral("----");
}

// text is inserted as markup. bottomRule adds the class "bl", which the record table sets on the
// last row of each part.
QString centerCell(const QString& text, bool bottomRule)
{
    return QStringLiteral("<td class=\"c sm%1\">%2</td>").arg(bottomRule ? QStringLiteral(" bl") : QString(), text);
}

QString numberCell(const QString& text, bool bottomRule)
{
    return QStringLiteral("<td class=\"n sm%1\">%2</td>").arg(bottomRule ? QStringLiteral(" bl") : QString(), text);
}

// The two header rows differ in class: row 1 gets "tl", the other "hd".
QString headCell(const QString& text, int width, bool numeric, int headerRow)
{
    return QStringLiteral("<td class=\"th %1 sm%2%3\" width=\"%4\">%5</td>")
        .arg(numeric ? QStringLiteral("hn") : QStringLiteral("h"), headerRow == 1 ? QStringLiteral(" tl") : QString(),
             headerRow == 1 ? QString() : QStringLiteral(" hd"), QString::number(width), text);
}

// breaks holds the record indexes at which a new table starts, each with its own copy of the
// header. With single set the table is not split, though the rows before a break still get their
// rule. note may be null.
QString flickerRecordTable(const IecFlickReportData& d, QString* note, const QList<int>& breaks, bool single)
{
    const int n = int(d.records.size());
    if (note) {
        if (n == 0 && d.recordCount == 0) {
            *note = tr("The meter holds no records.");
        } else {
            *note = d.recordCount > n ? tr("Meter recorded %1 entries, %2 read").arg(d.recordCount).arg(n)
                                      : tr("%1 entries in total").arg(n);
            *note += tr(", all listed.");
        }
    }
    struct Column
    {
        QString top;
        QString bottom;
        int width;
        bool numeric;
    };
    // The order must match the cells appended for each record below. The widths add up to 665.
    const Column columns[11] = {
        {tr("No."), dash(), 46, false},          {QStringLiteral("dc"), QStringLiteral("%"), 46, true},
        {tr("dc status"), dash(), 66, false},    {QStringLiteral("dmax"), QStringLiteral("%"), 53, true},
        {tr("dmax status"), dash(), 86, false},  {QStringLiteral("Tmax"), QStringLiteral("mS"), 56, true},
        {tr("Tmax status"), dash(), 85, false},  {QStringLiteral("Pst"), dash(), 46, true},
        {tr("Pst status"), dash(), 69, false},   {QStringLiteral("Plt"), dash(), 46, true},
        {tr("Plt status"), dash(), 66, false},
    };
    QString header = QStringLiteral("<tr>");
    for (const Column& c : columns)
        header += headCell(c.top, c.width, c.numeric, 1);
    header += QStringLiteral("</tr><tr>");
    for (const Column& c : columns)
        header += headCell(c.bottom, c.width, c.numeric, 2);
    header += QStringLiteral("</tr>");
    const QString start = tableOpen() + QStringLiteral("<thead>") + header + QStringLiteral("</thead>");

    QString html;
    for (int i = 0; i < n; ++i) {
        // Record 0 opens the first table, so a break at 0 has no effect. A break at 20 closes the
        // table after record No. 20 and opens the next with No. 21.
        if (i == 0)
            html += start;
        else if (!single && breaks.contains(i))
            html += QStringLiteral("</table>") + start;
        // Marks the last record and the one just before a break, so each part ends with a closing
        // line.
        const bool rule = i == n - 1 || breaks.contains(i + 1);
        const IecFlickRecord& r = d.records.at(i);
        html += QStringLiteral("<tr>") + centerCell(QString::number(i + 1), rule)
                + numberCell(numberText(r.dc, 2), rule) + centerCell(stateText(r.dcState), rule)
                + numberCell(numberText(r.dmax, 2), rule) + centerCell(stateText(r.dmaxState), rule)
                + numberCell(numberText(r.tmax, 1), rule) + centerCell(stateText(r.tmaxState), rule)
                + numberCell(numberText(r.pst, 2), rule) + centerCell(stateText(r.pstState), rule)
                + numberCell(numberText(r.plt, 2), rule) + centerCell(stateText(r.pltState), rule) + QStringLiteral("</tr>");
    }
    // Without records no table was opened, so none is closed and the result is empty.
    if (n > 0)
        html += QStringLiteral("</table>");
    return html;
}

// Builds the whole page body for one set of breaks. It changes nothing outside itself, so it can
// be called again with other breaks.
QString flickerBody(const IecFlickReportData& d, const BreakLists& breaks, bool single)
{
    const bool partial = isPartial(d);
    const bool none = d.records.isEmpty();
    const bool noPlt = pltMissing(d);
    const Counts counts = countOverLimits(d);
    QString html = tr("<h1>IEC Flicker Test Report</h1>");
    // The "of" figure is the largest of the three counts: 10 read, 10 held and 12 set give "10 of
    // 12". An empty test has its own wording further down and gets no such line.
    if (partial && !none)
        html += QStringLiteral("<p class=\"sub\">%1</p>")
                    .arg(tr("Partial test: %1 of %2 records read; the results below are not a complete verdict.")
                             .arg(d.records.size())
                             .arg(qMax<qsizetype>(qMax(d.recordCount, d.recordSetting), d.records.size())));
    html += sectionHeading(QStringLiteral("1"), tr("Test overview"), false);
    html += tableCaption(QStringLiteral("1-1"), tr("Test overview"));
    html += tableOpen();
    // Texts taken from the data are escaped before they are joined into the HTML; the numbers are
    // formatted here and need no escaping.
    html += QStringLiteral("<tr>") + cell(tr("Mains frequency"), QStringLiteral("th"), 1)
            + cell(d.frequencyText.toHtmlEscaped(), QString(), 1) + cell(tr("Mains voltage"), QStringLiteral("th"), 1)
            + cell(d.voltageText.toHtmlEscaped(), QString(), 1) + QStringLiteral("</tr>");
    // Zero or less means the value is not known, and a dash is shown in place of a misleading 0.
    const QString rated = d.ratedVoltage > 0 ? numberText(d.ratedVoltage, 1) + QStringLiteral(" V") : dash();
    const QString interval = d.pstInterval > 0 ? tr("%1 min").arg(numberText(d.pstInterval, 1)) : dash();
    html += QStringLiteral("<tr>") + cell(tr("Rated voltage Un"), QStringLiteral("th"), 0) + cell(rated, QString(), 0)
            + cell(tr("Pst interval"), QStringLiteral("th"), 0) + cell(interval, QString(), 0) + QStringLiteral("</tr>");
    html += QStringLiteral("<tr>") + cell(tr("Record count"), QStringLiteral("th"), 4)
            + cell(tr("%1").arg(d.recordCount), QString(), 4) + cell(tr("Duration"), QStringLiteral("th"), 4)
            + cell(d.durationText.toHtmlEscaped(), QString(), 4) + QStringLiteral("</tr>");
    html += QStringLiteral("</table>");

    html += sectionHeading(QStringLiteral("2"), tr("Result summary"), false);
    html += tableCaption(QStringLiteral("2-1"), tr("Result summary"));
    html += tableOpen();
    html += QStringLiteral("<thead><tr>") + cell(tr("Item"), QStringLiteral("th hl"), 3)
            + cell(tr("Limit"), QStringLiteral("th hn"), 3) + cell(tr("Unit"), QStringLiteral("th h"), 3)
            + cell(tr("Over-limit count"), QStringLiteral("th hn"), 3) + cell(tr("Verdict"), QStringLiteral("th h"), 3)
            + QStringLiteral("</tr></thead>");
    QStringList failedNames;
    for (int k = 0; k < 5; ++k) {
        const Quantity& q = quantities[k];
        const double limit = d.*(q.limit);
        // A quantity over its limit has failed even in a partial test; one that has not is still
        // open until the test is complete, and one without a value is not judged at all.
        QString verdict;
        // The order of the cases is the rule: a counted failure outranks everything, then come
        // missing records, the missing Plt and the partial test. "Pass" is what remains.
        if (counts.over[k] > 0)
            verdict = tr("<b>Fail</b>");
        else if (none)
            verdict = tr("No records");
        else if (k == 4 && noPlt)
            verdict = tr("No value");
        else if (partial)
            verdict = tr("Not complete");
        else
            verdict = tr("Pass");
        // Collected in table order for the conclusion, which joins the names.
        if (counts.over[k] > 0)
            failedNames << QString::fromLatin1(q.name);
        // The limit is printed with the quantity's own decimals, so Tmax shows one and the others
        // two.
        html += QStringLiteral("<tr>") + cell(QString::fromLatin1(q.name), QString(), 0)
                + cell(limit > 0 ? numberText(limit, q.decimals) : dash(), QStringLiteral("n"), 0)
                + cell(q.unit ? QString::fromLatin1(q.unit) : dash(), QStringLiteral("c"), 0)
                + cell(QString::number(counts.over[k]), QStringLiteral("n"), 0) + cell(verdict, QStringLiteral("c"), 0)
                + QStringLiteral("</tr>");
    }
    // An overall conclusion needs every value it judges: a test that holds no record, is partial
    // or has no Plt gets none (unless something has already failed).
    QString conclusion;
    // In a complete test a failure is tested before the missing Plt, since a failed quantity
    // settles the result without it. Eight records without a failure, where Plt needs twelve, give
    // no overall conclusion.
    if (none)
        conclusion = tr("<b>No overall conclusion</b> (the meter holds no flicker records)");
    else if (partial && counts.failedRecords > 0)
        conclusion = tr("<b>Partial test, failed so far</b> (%1 over the limit, %2 entries; not a complete verdict)")
                         .arg(failedNames.join(tr(", ")))
                         .arg(counts.failedRecords);
    else if (partial)
        conclusion = tr("<b>Partial test: no overall conclusion</b> (none over the limit in the records read)");
    else if (counts.failedRecords > 0)
        conclusion = tr("<b>Overall conclusion: Fail</b> (%1 over the limit, %2 entries)")
                         .arg(failedNames.join(tr(", ")))
                         .arg(counts.failedRecords);
    else if (noPlt)
        conclusion = tr("<b>No overall conclusion</b> (Plt has no value: it needs %1 records, the test has %2)")
                         .arg(d.pltCount)
                         .arg(d.records.size());
    else
        conclusion = tr("<b>Overall conclusion: Pass</b>");
    // The conclusion spans the five columns of the summary header; a column added there has to be
    // counted here.
    html += QStringLiteral("<tr><td class=\"bl\" colspan=\"5\">%1</td></tr>").arg(conclusion);
    html += QStringLiteral("</table>");

    html += sectionHeading(QStringLiteral("3"), tr("Record details"), false);
    html += tableCaption(QStringLiteral("3-1"), tr("Record details"));
    QString note;
    // The record table is the one table here that can be split, and it uses the first break list.
    // value(0) yields an empty list when there is none, which leaves the table whole.
    const QString table = flickerRecordTable(d, &note, breaks.value(0), single);
    // Unlike the state texts, the note is plain text and is escaped here.
    html += QStringLiteral("<p class=\"sub\">%1</p>").arg(note.toHtmlEscaped());
    html += table;
    return html;
}

// Hands paginate one callback that renders the body for given breaks and one that turns HTML into
// a document. The data is captured by reference, so the callbacks must not outlive this call. The
// documents are created without a parent, so the caller has to take care of the returned one.
QTextDocument* buildFlickerDoc(const IecFlickReportData& d)
{
    QTextDocument* doc = paginate([&](const BreakLists& breaks, bool single) { return flickerBody(d, breaks, single); },
                                  [](const QString& html) {
                                      auto* doc = new QTextDocument;
                                      // The style sheet has to be set before setHtml, because
                                      // QTextDocument applies it while the HTML is being read; set
                                      // later, it would not affect this content.
                                      doc->setDefaultStyleSheet(styleSheet());
                                      doc->setHtml(html);
                                      return doc;
                                  });
    setHead(doc, tr("IEC Flicker Test Report"));
    return doc;
}

} // namespace IecReport
