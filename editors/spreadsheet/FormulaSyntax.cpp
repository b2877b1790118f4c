/*
 * Both translations are single passes from left to right that build a new string from the trimmed
 * input. Neither parses the formula, so a malformed one is passed on rather than rejected. Each
 * consumes a quoted text whole before it looks at operators, which keeps a "=" inside a text from
 * being respelled.
 */
#include "editors/spreadsheet/FormulaSyntax.h"

namespace FormulaSyntax {

QString toExcel(const QString& gridFormula)
{
    const QString f = gridFormula.trimmed();
    QString out;
    // Starting as "(" makes a "=" at the very front count as a prefix and be dropped. Blanks are
    // not recorded, so the "=" in "IF(A1>1, =SUM(B1:B3),0)" is still seen as following the comma.
    QChar lastSignificant = QLatin1Char('(');
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar ch = f.at(i);
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
            // A text without a closing mark runs to the end of the formula and is closed in the
            // output.
            const qsizetype end = f.indexOf(ch, i + 1);
            const QString text = end < 0 ? f.mid(i + 1) : f.mid(i + 1, end - i - 1);
            out += QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
            i = end < 0 ? f.size() : end;
            lastSignificant = QLatin1Char('"');
            continue;
        }
        const QChar next = i + 1 < f.size() ? f.at(i + 1) : QChar();
        if (ch == QLatin1Char('=') && next == QLatin1Char('=')) {
            out += QLatin1Char('=');
            ++i;
        } else if (ch == QLatin1Char('!') && next == QLatin1Char('=')) {
            out += QLatin1String("<>");
            ++i;
        } else if (ch == QLatin1Char('=') && (lastSignificant == QLatin1Char('(') || lastSignificant == QLatin1Char(','))) {
            // "=SUM(...)" as a branch of IF: Excel takes the function itself.
            continue;
        } else {
            out += ch;
        }
        if (!ch.isSpace())
            lastSignificant = ch;
    }
    return out;
}

QString fromExcel(const QString& excelFormula)
{
    const QString f = excelFormula.trimmed();
    QString out;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar ch = f.at(i);
        if (ch == QLatin1Char('"')) {
            // Excel doubles a quotation mark inside a text.
            qsizetype end = i + 1;
            while (end < f.size()) {
                // A mark ends the text only when no second one follows; a pair is stepped over as
                // content.
                if (f.at(end) == QLatin1Char('"') && (end + 1 >= f.size() || f.at(end + 1) != QLatin1Char('"')))
                    break;
                end += f.at(end) == QLatin1Char('"') ? 2 : 1;
            }
            out += f.mid(i, end - i + 1).replace(QLatin1String("\"\""), QLatin1String("'"));
            i = end;
            continue;
        }
        // The previous character tells a lone "=" from the end of "<=" or ">=": A1=1 becomes
        // A1==1, while A1>=1 stays as it is.
        const QChar prev = i > 0 ? f.at(i - 1) : QChar();
        const QChar next = i + 1 < f.size() ? f.at(i + 1) : QChar();
        if (ch == QLatin1Char('<') && next == QLatin1Char('>')) {
            out += QLatin1String("!=");
            ++i;
        } else if (ch == QLatin1Char('=') && prev != QLatin1Char('<') && prev != QLatin1Char('>')) {
            out += QLatin1String("==");
        } else {
            out += ch;
        }
    }
    return out;
}

}
