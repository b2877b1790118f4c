#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the application object (widgets on the offscreen platform),
// silence (a fuzzer runs millions of inputs), and a working folder below the current one for the
// targets whose input is a file.
namespace FuzzSupport {

// Called once before the first input, by libFuzzer and by the replay program alike.
void start(int* argc, char*** argv);

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input written to a file in the working folder; the same path every time.
QString writeInput(const uint8_t* data, size_t size, const QString& suffix = QString());

// A folder for one input, emptied first.
QString freshFolder(const QString& name);

}
