/*
 * Cuts the rows past a limit out of a sheet's XML by scanning bytes. next() drives the work: it
 * pulls input through fill(), splits it at '<' into text and constructs, and hands each complete
 * construct to construct(), which tracks nesting and appends what is kept to m_output. m_rowDepth
 * and m_keepRow carry the decision made on a row's start tag over to its text, cells and end tag.
 * The caller repeats next() until it returns false, then asks failed() whether that was an error.
 */
#include "libs/xlsx/SheetRowFilter.h"

#include "libs/xlsx/SheetStreamReader.h"

#include <QIODevice>

#include <cstring>

namespace {

// The local part of a tag's name ("x:row" -> "row") and where the name ends.
QByteArrayView localName(QByteArrayView tag, qsizetype* nameEnd)
{
    qsizetype i = 0;
    while (i < tag.size() && tag[i] != ' ' && tag[i] != '\t' && tag[i] != '\r' && tag[i] != '\n' && tag[i] != '/'
           && tag[i] != '>')
        ++i;
    *nameEnd = i;
    const QByteArrayView name = tag.first(i);
    const qsizetype colon = name.lastIndexOf(':');
    return colon < 0 ? name : name.sliced(colon + 1);
}

// The value of an attribute (without a prefix) in a start tag's text after its name.
QByteArrayView attribute(QByteArrayView tag, const char* name)
{
    // The result is a view into tag with entities left undecoded. It is empty when the attribute
    // is absent or its value unquoted, which the callers' number parsing then rejects.
    const qsizetype length = qsizetype(std::strlen(name));
    qsizetype i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\r' || tag[i] == '\n'))
            ++i;
        const qsizetype start = i;
        while (i < tag.size() && tag[i] != '=' && tag[i] != ' ' && tag[i] != '>' && tag[i] != '/')
            ++i;
        const QByteArrayView key = tag.sliced(start, i - start);
        while (i < tag.size() && tag[i] == ' ')
            ++i;
        // A key without '=' is no attribute. The extra step also gets past a closing '/' or '>',
        // where the key is empty and i would otherwise stand still.
        if (i >= tag.size() || tag[i] != '=') {
            ++i;
            continue;
        }
        ++i;
        while (i < tag.size() && tag[i] == ' ')
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            return {};
        const char quote = tag[i++];
        const qsizetype valueStart = i;
        while (i < tag.size() && tag[i] != quote)
            ++i;
        // The length test keeps r from matching a longer name such as ref.
        if (key.size() == length && std::memcmp(key.data(), name, size_t(length)) == 0)
            return tag.sliced(valueStart, i - valueStart);
        ++i;
    }
    return {};
}

}

// The filter does not own part, which must be open for reading and outlive it. cellLeftOut is
// called without a test, so it has to hold a callable.
SheetRowFilter::SheetRowFilter(QIODevice* part, int maxRows, std::function<void(int row, int column)> cellLeftOut)
    : m_part(part)
    , m_maxRows(maxRows)
    , m_cellLeftOut(std::move(cellLeftOut))
{
}

bool SheetRowFilter::fill()
{
    if (m_atEnd)
        return false;
    char buffer[256 * 1024];
    const qint64 n = m_part->read(buffer, sizeof buffer);
    // A negative count is an error and zero is the end; both set m_atEnd, so the device is not
    // read again.
    if (n < 0) {
        m_failed = true;
        m_atEnd = true;
        return false;
    }
    if (n == 0) {
        m_atEnd = true;
        return false;
    }
    m_input.append(buffer, n);
    return true;
}

// One construct of the part, m_input[begin, end): a tag, comment, instruction or declaration.
void SheetRowFilter::construct(qsizetype begin, qsizetype end)
{
    const QByteArrayView text = QByteArrayView(m_input).sliced(begin, end - begin);
    const bool keep = m_rowDepth < 0 || m_keepRow;
    if (text.size() >= 2 && (text[1] == '!' || text[1] == '?')) {
        if (keep)
            m_output += text;
        return;
    }
    const bool closing = text[1] == '/';
    const bool empty = !closing && text.endsWith("/>");
    qsizetype nameEnd = 0;
    const QByteArrayView body = text.sliced(closing ? 2 : 1);
    const QByteArrayView name = localName(body, &nameEnd);
    if (closing) {
        // A start tag's depth is noted before it is raised, so after this decrement an end tag
        // stands at its start tag's number. With the root at 0, sheetData gets 1 and its rows 2.
        --m_depth;
        if (m_rowDepth >= 0 && m_depth == m_rowDepth) {
            m_rowDepth = -1;
            if (m_keepRow) {
                m_output += text;
                m_rowDone = true;
            }
            m_keepRow = true;
            return;
        }
        if (m_sheetDataDepth >= 0 && m_depth == m_sheetDataDepth && name == "sheetData")
            m_sheetDataDepth = -1;
        if (keep)
            m_output += text;
        return;
    }
    // Only a direct child of sheetData is a row; an element of that name elsewhere gets no row
    // number.
    if (m_sheetDataDepth >= 0 && m_rowDepth < 0 && m_depth == m_sheetDataDepth + 1 && name == "row") {
        bool ok = false;
        const int r = attribute(body.sliced(nameEnd), "r").toInt(&ok);
        // A row without a usable r follows the one before it: after r="5" it is row 6.
        m_lastRow = ok && r > 0 ? r : m_lastRow + 1;
        m_keepRow = m_lastRow <= m_maxRows;
        // A self-closing row has no end tag to undo any state, so it is settled here and
        // m_rowDepth stays -1.
        if (empty) {
            if (m_keepRow)
                m_output += text;
            m_keepRow = true;
            return;
        }
        // Set for dropped rows too, since this is what keeps their content and end tag out of the
        // output.
        m_rowDepth = m_depth;
        ++m_depth;
        if (m_keepRow)
            m_output += text;
        return;
    } else if (m_rowDepth >= 0 && !m_keepRow && name == "c") {
        int row = 0, column = 0;
        // A cell whose reference cannot be read is left out without being reported.
        if (parseCellReference(QString::fromLatin1(attribute(body.sliced(nameEnd), "r")), &row, &column))
            m_cellLeftOut(row, column);
    } else if (m_sheetDataDepth < 0 && name == "sheetData" && !empty) {
        m_sheetDataDepth = m_depth;
    }
    if (!empty)
        ++m_depth;
    if (keep)
        m_output += text;
}

// Once no further row is kept, nothing ends a piece early, so a single call then runs to the end
// of the part.
bool SheetRowFilter::next(QByteArray* piece)
{
    qsizetype at = 0;
    while (true) {
        // Text up to the next construct goes with the row (or part) it lies in.
        const qsizetype open = m_input.indexOf('<', at);
        const qsizetype textEnd = open < 0 ? m_input.size() : open;
        if (m_rowDepth < 0 || m_keepRow)
            m_output.append(m_input.constData() + at, textEnd - at);
        at = textEnd;
        if (open >= 0) {
            const QByteArrayView rest = QByteArrayView(m_input).sliced(open);
            const char* terminator = rest.startsWith("<!--") ? "-->"
                : rest.startsWith("<![CDATA[")                ? "]]>"
                : rest.startsWith("<?")                       ? "?>"
                                                              : nullptr;
            // A comment opener cut short by the end of the input has no '>' yet, so end stays -1
            // and the construct is scanned again from its '<' once more has been read.
            qsizetype end = -1;
            if (terminator) {
                const qsizetype found = m_input.indexOf(terminator, open + 2);
                end = found < 0 ? -1 : found + qsizetype(std::strlen(terminator));
            } else {
                // A tag ends at the first '>' outside quotation marks.
                char quote = 0;
                for (qsizetype i = open + 1; i < m_input.size(); ++i) {
                    const char ch = m_input.at(i);
                    if (quote) {
                        if (ch == quote)
                            quote = 0;
                    } else if (ch == '"' || ch == '\'') {
                        quote = ch;
                    } else if (ch == '>') {
                        end = i + 1;
                        break;
                    }
                }
            }
            if (end >= 0) {
                construct(open, end);
                at = end;
                // Pieces are cut only after a kept row, so in a well-formed part the XML reader
                // does not run dry inside a cell, where walk() takes element text in one go.
                if (m_rowDone) {
                    m_rowDone = false;
                    if (m_output.size() >= 64 * 1024)
                        break;
                }
                continue;
            }
            // Tested only while the construct's end is not in sight, which bounds how far m_input
            // grows on a tag that is never closed.
            if (m_input.size() - open > maxConstruct) {
                m_failed = true;
                return false;
            }
        }
        // Need more: keep what is not scanned yet.
        m_input.remove(0, at);
        at = 0;
        if (!fill()) {
            if (m_failed)
                return false;
            m_output += m_input; // a construct the part does not end: the reader says so
            m_input.clear();
            break;
        }
    }
    // Bytes already scanned go, and the rest waits for the next call. At the end of the part, at
    // is 0 and m_input is already empty.
    m_input.remove(0, at);
    *piece = std::move(m_output);
    m_output.clear();
    return !piece->isEmpty() || !m_atEnd;
}
