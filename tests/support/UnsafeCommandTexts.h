#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Texts that must never reach an analyser's command line, as a user pastes them into a field or a
// file brings them: a value, the separator or control character under test, and a command of its
// own. Whatever road they take, the analyser must receive none of the command: tests look for
// kMarker in the bytes the fake analyser received. `reason` is how the guard names what the text
// holds.
struct UnsafeCommandText
{
    const char* name;
    QString text;
    QString reason;
};

inline const QByteArray kUnsafeMarker = QByteArrayLiteral("SYST:INJ");

inline QList<UnsafeCommandText> unsafeCommandTexts()
{
    const QString command = QStringLiteral(":SYST:INJ");
    const auto with = [&](char16_t c) { return QStringLiteral("1") + QChar(c) + command; };
    const auto control = [](const char* code) { return QStringLiteral("the control character U+%1").arg(QLatin1String(code)); };
    const auto wide = [](const char* code) {
        return QStringLiteral("U+%1, which the analyser's Latin-1 text cannot carry").arg(QLatin1String(code));
    };
    return {
        {"semicolon", with(u';'), QStringLiteral("\";\"")},
        {"carriage return", with(u'\r'), control("000D")},
        {"line feed", with(u'\n'), control("000A")},
        {"NUL", with(u'\0'), control("0000")},
        {"tab", with(u'\t'), control("0009")},
        {"vertical tab", with(u'\v'), control("000B")},
        {"form feed", with(u'\f'), control("000C")},
        {"escape", with(0x1b), control("001B")},
        {"delete", with(0x7f), control("007F")},
        {"next line U+0085 (byte 0x85 on the wire)", with(0x85), control("0085")},
        {"line separator U+2028", with(0x2028), wide("2028")},
        {"paragraph separator U+2029", with(0x2029), wide("2029")},
        {"fullwidth semicolon U+FF1B", with(0xff1b), wide("FF1B")},
        {"Greek question mark U+037E", with(0x037e), wide("037E")},
    };
}
