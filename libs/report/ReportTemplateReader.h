#pragma once

#include "libs/report/ReportTemplate.h"

#include <optional>

class QXmlStreamReader;

// Reads our XML report templates:
//
//   <report name="...">
//     <page width="794" height="1123" margin="38" dataset="events">   (margin-left/-top/... too)
//       <band type="title|header|data|footer" height="120">
//         <text name="..." left="0" top="0" width="200" height="20" size="10" bold="true"
//               italic="false" font="Sans" align="left|center|right top|middle|bottom"
//               color="#000" background="#eee" border="#000" border-width="1" decimals="2"
//               wrap="true">Rated voltage [Ur] V</text>
//         <image name="plot_main" left="0" top="30" width="718" height="400" border="#000"/>
//         <line x1="0" y1="0" x2="718" y2="0" width="1" color="#000"/>
//         <rect left="0" top="0" width="718" height="100" border="#000" border-width="1" fill="#fff"/>
//       </band>
//     </page>
//   </report>
//
// Lengths are template units of 1/96 inch; positions are relative to the band. The title band is
// printed once at the start, the header at the top of every page (below the title on the first),
// the data band once per record and the footer at the bottom of every page. A page has at most
// one band of each type. In texts, [name] asks the report's owner for a value; [#page], [#pages]
// and [#record] are the page number, the page count and the 1-based record number.
class ReportTemplateReader
{
public:
    // What a template's numbers are clamped to when it is read: lengths and positions (about 26 m),
    // line widths, font sizes in points, and the decimals of a value (those of a double at most).
    static constexpr double kMaxLength = 100000.0;
    static constexpr double kMaxLineWidth = 1000.0;
    static constexpr double kMaxFontSize = 1000.0;
    static constexpr int kMaxDecimals = 17;

    std::optional<ReportTemplate> readFile(const QString& path);
    std::optional<ReportTemplate> readData(const QByteArray& xml);

    QString errorString() const { return m_error; }

private:
    std::optional<ReportTemplate> read(QXmlStreamReader& xml);
    bool readPage(QXmlStreamReader& xml, ReportPageTemplate& page);
    bool readBand(QXmlStreamReader& xml, ReportBand& band);
    bool readItem(QXmlStreamReader& xml, ReportItem& item);
    // Reads a number attribute (the fallback when it is absent and not required) and clamps it to
    // [lowest, highest]; lengths by default.
    bool number(QXmlStreamReader& xml, const QString& attribute, double fallback, double& out,
                bool required = false, double lowest = -kMaxLength, double highest = kMaxLength);
    bool colour(QXmlStreamReader& xml, const QString& attribute, QColor& out);
    bool flag(QXmlStreamReader& xml, const QString& attribute, bool& out);
    bool fail(QXmlStreamReader& xml, const QString& message);

    QString m_error;
};
