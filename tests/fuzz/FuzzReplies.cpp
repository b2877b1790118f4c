// What instruments answer: the stream set-up reply and the SCPI text replies of the instrument
// page, taken apart by the functions that read them.
#include "instrument/ScpiReply.h"
#include "stream/StreamSetupReply.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply = FuzzSupport::bytes(data, size);
    const StreamSetupReply setup = StreamSetupReply::parse(reply, QStringLiteral(":WAVEFORM:MODE MODE1"));
    if (setup.ok() && (setup.pairs < 1 || setup.pairs > StreamSetupReply::MaxPairs))
        std::abort();
    const StreamSetupReply fast = StreamSetupReply::parseFast(reply, QString());
    if (fast.ok() && fast.pairs < 1)
        std::abort();
    StreamSetupReply::preview(reply);

    const QString text = QString::fromUtf8(reply);
    for (const QString& field : ScpiReply::fields(text)) {
        ScpiReply::cellText(ScpiReply::value(field));
        ScpiReply::recordedText(field);
    }
    ScpiReply::readbackFields(text);
    ScpiReply::detectedModel(text);
    ScpiReply::normalItemCount(text);
    return 0;
}
