#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <vector>

class LvrtStoreWorker;
struct PowerResult;

// A scripted LVRT recording without a device: three-phase mains on the first channels with voltage
// dips at known sample indexes, turned into the power worker's blocks (RMS over one cycle, powers,
// reactive current) and fed to a store worker, which writes "LVRT.h5" and its pyramids exactly as
// during a live test. Tests of detection, reports and exports work on the result.
//
// Sample k is k / 12800 s from the start of the recording; a block holds 64 samples.
class SyntheticRecording
{
public:
    struct Dip
    {
        qint64 start = 0;             // first sample of the dip (t0)
        qint64 end = 0;               // first sample after it, voltage back (t2)
        double residual = 0.2;        // voltage during the dip, per unit
        quint32 channelMask = 0x7;    // bit c: voltage of channel c + 1 dips
        double reactiveCurrent = 0.0; // RMS A of reactive current injected during the dip
        qint64 responseDelay = 0;     // samples from start until the reactive current flows (t1)
        qint64 powerRecovery = 0;     // samples after end until the active current is full again (t3)
        double phaseJumpDeg = 0.0;    // every voltage is this much ahead in phase while it lasts
    };

    // A voltage rise (swell) of an HVRT test: the same shape turned upside down.
    struct Rise
    {
        qint64 start = 0;             // first sample of the rise
        qint64 end = 0;               // first sample after it, voltage back
        double level = 1.3;           // voltage during the rise, per unit
        quint32 channelMask = 0x7;    // bit c: voltage of channel c + 1 rises
        double reactiveCurrent = 0.0; // RMS A of reactive current answering the rise
        qint64 responseDelay = 0;     // samples from start until the reactive current flows (t1)
        double activeDuring = 1.0;    // active current during the rise, per unit
        qint64 powerRecovery = 0;     // samples after end until the active current is full again (t3)
        double phaseJumpDeg = 0.0;    // every voltage is this much ahead in phase while it lasts
    };

    // Samples the stream lost before recorded sample `at` (frames that never arrived): from there on
    // the waveforms carry on `lostSamples` later, so the recording jumps in phase at `at`.
    struct Gap
    {
        qint64 at = 0;
        qint64 lostSamples = 0;
    };

    static constexpr int SampleRate = 12800;
    static constexpr int BlockSamples = 64;

    double frequency = 50.0;
    double voltageRms = 230.0;
    double currentRms = 10.0;
    double currentLagDeg = 0.0;
    int liveChannels = 3;
    QList<Dip> dips;
    QList<Rise> rises;
    QList<Gap> gaps;

    SyntheticRecording();
    ~SyntheticRecording();

    // The two dips the report and export tests share: 200 ms to 20 % at 1 s, 300 ms to 50 % at
    // 3 s, reactive current (30 A, then 20 A) 20 ms after the onset, power back 100 ms after the
    // voltage.
    static QList<Dip> reportDips();
    SyntheticRecording(const SyntheticRecording&) = delete;
    SyntheticRecording& operator=(const SyntheticRecording&) = delete;

    // Instantaneous values of channel c (0-based) at sample k.
    double voltageAt(int channel, qint64 k) const;
    double currentAt(int channel, qint64 k) const;
    // Voltage amplitude factor of channel c at sample k (1 outside dips).
    double voltageFactor(int channel, qint64 k) const;

    // Voltage factor of the rises alone (1 outside them).
    double riseFactor(int channel, qint64 k) const;
    // Active (per unit) and reactive (A RMS) current of the rises at sample k; false outside them.
    bool riseCurrent(int channel, qint64 k, double* active, double* reactive) const;

    // Starts the block sequence again at sample 0.
    void rewind();
    // The next block, with RMS values over the last cycle (NaN until a full cycle is in).
    void nextBlock(PowerResult& result);

    // Records `samples` samples (rounded down to whole blocks) into store: StoreInit(path), the
    // blocks, stopRecording(). Runs each step in the store's thread when it has one of its own.
    // False when the store could not create the file.
    bool recordInto(LvrtStoreWorker* store, const QString& path, qint64 samples);
    // The same into a store worker of its own; leaves a closed recording at path.
    bool writeFile(const QString& path, qint64 samples);

private:
    struct Channel;
    int samplesPerCycle() const;
    // Phase of channel c at recorded sample k, counting the samples lost in gaps before it.
    double phaseAt(int channel, qint64 k) const;
    // The phase-angle jump of the dips and rises at sample k, in radians.
    double phaseJumpAt(qint64 k) const;

    qint64 m_next = 0;
    std::vector<Channel> m_channels;
};
