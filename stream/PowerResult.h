#pragma once

#include <QMetaType>
#include <QtGlobal>

// One processed block of 64 samples for six channels, [channel][sample]. Trivially copyable; it
// travels from the power worker to the store worker and the pages by queued signals.
struct PowerResult
{
    static constexpr int Channels = 6;
    static constexpr int Samples = 64;

    double u[Channels][Samples];     // raw voltage, V
    double i[Channels][Samples];     // raw current, A
    double urms[Channels][Samples];  // RMS voltage over one period, V (NaN until the window is full)
    double irms[Channels][Samples];  // RMS current, A
    double p[Channels][Samples];     // active power, W
    double q[Channels][Samples];     // reactive power, var
    double iq[Channels][Samples];    // reactive current q / urms, A (NaN without a valid voltage)
    double s[Channels][Samples];     // apparent power, VA
    double pf[Channels][Samples];    // power factor
    double freq[Channels][Samples];  // frequency, Hz
    quint8 flags[Channels];          // status per channel, always 0
    qint64 reserved[3];              // always 0

    // Registers the type under the name "PowerResult" for queued connections; safe to call often.
    static void registerMetaType();
};

Q_DECLARE_METATYPE(PowerResult)
