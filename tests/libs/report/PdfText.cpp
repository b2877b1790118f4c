/*
 * Turns the bytes of a PDF into text lines and an image count for each page. The numbered objects
 * are first collected into one hash with their streams unpacked, then the fonts' character maps
 * are decoded, and last each kid of the page tree has its resources resolved and its content
 * stream replayed. Searches run on Latin-1 copies, where one character is one byte, so offsets
 * found in the string also hold in the byte array.
 */
#include "PdfText.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>

namespace {

struct PdfObject
{
    QByteArray dict;
    QByteArray stream;
};

QByteArray inflate(const QByteArray& data)
{
    // qUncompress wants the expected size in front; it grows its buffer when the guess is short.
    QByteArray framed(4, '\0');
    // The guess is eight times the packed size but at least 1024: 100 bytes give 1024, 1000 bytes
    // give 8000. qUncompress reads it as big-endian on every machine.
    qToBigEndian<quint32>(quint32(qMax<qsizetype>(1024, data.size() * 8)), framed.data());
    framed += data;
    return qUncompress(framed);
}

QHash<int, PdfObject> readObjects(const QByteArray& pdf)
{
    QHash<int, PdfObject> objects;
    static const QRegularExpression start(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\b"));
    const QString latin = QString::fromLatin1(pdf);
    auto it = start.globalMatch(latin);
    while (it.hasNext()) {
        const auto match = it.next();
        const int id = match.captured(1).toInt();
        const qsizetype bodyStart = match.capturedEnd();
        const qsizetype end = pdf.indexOf("endobj", bodyStart);
        if (end < 0)
            break;
        PdfObject object;
        const qsizetype streamAt = pdf.indexOf("stream", bodyStart);
        // The first "stream" found may lie in a later object, hence the check against end, or be
        // the tail of "endstream", hence the look at the three bytes before it.
        if (streamAt >= 0 && streamAt < end && pdf.mid(streamAt - 3, 3) != "end") {
            object.dict = pdf.mid(bodyStart, streamAt - bodyStart);
            qsizetype dataStart = streamAt + 6;
            if (pdf.at(dataStart) == '\r')
                ++dataStart;
            if (pdf.at(dataStart) == '\n')
                ++dataStart;
            // Searching backwards from "endobj" finds the closing keyword even if the packed bytes
            // happen to contain the same word.
            const qsizetype dataEnd = pdf.lastIndexOf("endstream", end);
            QByteArray data = pdf.mid(dataStart, dataEnd - dataStart);
            object.stream = object.dict.contains("/FlateDecode") ? inflate(data) : data;
        } else {
            object.dict = pdf.mid(bodyStart, end - bodyStart);
        }
        objects.insert(id, object);
    }
    return objects;
}

// Gives the object number behind a key, so "/Contents 12 0 R" yields 12; -1 means the key is
// absent or is not followed by a generation 0 reference.
int reference(const QByteArray& dict, const char* key)
{
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+) 0 R").arg(QLatin1String(key)));
    const auto match = re.match(QString::fromLatin1(dict));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QHash<uint, QString> readCMap(const QByteArray& cmap)
{
    // Lines of bfchar ("<code> <text>") and bfrange ("<first> <last> <text>" or
    // "<first> <last> [<text> ...]") sections.
    QHash<uint, QString> map;
    auto unicode = [](const QString& hex) {
        QString s;
        // Four hex digits make one UTF-16 unit: "00480069" becomes "Hi", and a surrogate pair
        // lands as two neighbouring units.
        for (int i = 0; i + 4 <= hex.size(); i += 4)
            s += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
        return s;
    };
    static const QRegularExpression hexItem(QStringLiteral("<([0-9A-Fa-f]+)>"));
    bool inCodeSpace = false;
    for (const QByteArray& rawLine : cmap.split('\n')) {
        const QString line = QString::fromLatin1(rawLine);
        if (line.contains(QLatin1String("begincodespacerange")) || line.contains(QLatin1String("endcodespacerange"))) {
            inCodeSpace = line.contains(QLatin1String("begin"));
            continue;
        }
        // A code space line also holds two hex items and would otherwise be stored as a bfchar
        // pair.
        if (inCodeSpace)
            continue;
        QStringList hex;
        auto items = hexItem.globalMatch(line);
        while (items.hasNext())
            hex.append(items.next().captured(1));
        // The array gives one text per code, counted up from the first: "<0003> <0005> [<0041>
        // <0042> <0043>]" maps 3, 4 and 5 to A, B and C.
        if (line.contains(QLatin1Char('[')) && hex.size() >= 3) {
            uint code = hex[0].toUInt(nullptr, 16);
            for (int i = 2; i < hex.size(); ++i)
                map.insert(code++, unicode(hex[i]));
        } else if (hex.size() == 3) {
            const uint first = hex[0].toUInt(nullptr, 16);
            const uint last = hex[1].toUInt(nullptr, 16);
            const uint base = hex[2].toUInt(nullptr, 16);
            // "<0003> <0005> <0041>" maps 3, 4 and 5 to A, B and C. The second test caps the range
            // and ends the loop when last is the largest uint, which c can never exceed.
            for (uint c = first; c <= last && c - first < 65536; ++c)
                map.insert(c, QString(QChar(char16_t(base + (c - first)))));
        } else if (hex.size() == 2) {
            map.insert(hex[0].toUInt(nullptr, 16), unicode(hex[1]));
        }
    }
    return map;
}

} // namespace

QList<PdfText::Page> PdfText::readFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    return read(file.readAll(), error);
}

QList<PdfText::Page> PdfText::read(const QByteArray& pdf, QString* error)
{
    QList<Page> pages;
    if (!pdf.startsWith("%PDF-")) {
        if (error)
            *error = QStringLiteral("not a PDF file");
        return pages;
    }
    const QHash<int, PdfObject> objects = readObjects(pdf);

    QHash<int, QHash<uint, QString>> cmaps; // font object -> glyph code -> text
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const int cmapId = reference(it->dict, "ToUnicode");
        if (cmapId >= 0 && objects.contains(cmapId))
            cmaps.insert(it.key(), readCMap(objects[cmapId].stream));
    }

    int pagesId = -1;
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if (it->dict.contains("/Type /Pages"))
            pagesId = it.key();
    if (pagesId < 0) {
        if (error)
            *error = QStringLiteral("no page tree");
        return pages;
    }
    static const QRegularExpression kidsRe(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression refRe(QStringLiteral("(\\d+) 0 R"));
    const QString kids = kidsRe.match(QString::fromLatin1(objects[pagesId].dict)).captured(1);
    auto kid = refRe.globalMatch(kids);
    while (kid.hasNext()) {
        const int pageId = kid.next().captured(1).toInt();
        const PdfObject page = objects.value(pageId);
        Page out;

        // Resource names of fonts and images.
        QHash<QString, int> fonts;
        int resourcesId = reference(page.dict, "Resources");
        const QByteArray resources = resourcesId >= 0 ? objects.value(resourcesId).dict : page.dict;
        static const QRegularExpression named(QStringLiteral("/(\\w+)\\s+(\\d+) 0 R"));
        auto entry = named.globalMatch(QString::fromLatin1(resources));
        while (entry.hasNext()) {
            const auto m = entry.next();
            const int id = m.captured(2).toInt();
            const QByteArray dict = objects.value(id).dict;
            // The name alone does not tell fonts from images, so the object it points to decides.
            // Soft masks are images too and are left out of the count.
            if (dict.contains("/Type /Font"))
                fonts.insert(m.captured(1), id);
            else if (dict.contains("/Subtype /Image") && !m.captured(1).startsWith(QLatin1String("SMask")))
                ++out.imageCount;
        }

        const QString content = QString::fromLatin1(objects.value(reference(page.dict, "Contents")).stream);
        // Matches, in stream order, a font change ("/F7 9 Tf"), a hex string being shown ("<0003>
        // Tj") and the marks of a text block. BT is matched but needs no action, because line is
        // emptied at each ET.
        static const QRegularExpression token(QStringLiteral("/(\\w+)\\s+[\\d.]+\\s+Tf|<([0-9A-Fa-f]*)>\\s*Tj|\\bBT\\b|\\bET\\b"));
        QHash<uint, QString> cmap;
        QString line;
        auto t = token.globalMatch(content);
        while (t.hasNext()) {
            const auto m = t.next();
            if (!m.captured(1).isEmpty()) {
                // A font without a character map gives an empty cmap, and its glyphs then add
                // nothing to the line.
                cmap = cmaps.value(fonts.value(m.captured(1), -1));
            } else if (m.capturedLength(2) > 0 || m.captured(0).endsWith(QLatin1String("Tj"))) {
                const QString hex = m.captured(2);
                for (int i = 0; i + 4 <= hex.size(); i += 4)
                    line += cmap.value(hex.mid(i, 4).toUInt(nullptr, 16));
            } else if (m.captured(0) == QLatin1String("ET")) {
                // Each text block becomes one line, and a block that decoded to nothing adds none.
                line.replace(QLatin1Char('\t'), QLatin1Char(' '));
                if (!line.isEmpty())
                    out.lines.append(line);
                line.clear();
            }
        }
        pages.append(out);
    }
    return pages;
}
