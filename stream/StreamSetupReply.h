#pragma once

#include <QByteArray>
#include <QString>

// What an analyser answered to the stream set-up exchange (":WAVeform:MODE?" and the set-up line
// ending in "*IDN?"), and the channel count it implies. The option part of the identification
// (e.g. "T537C1-50A3-5A3") names the current inputs; each input pair is one voltage and one
// current channel of the stream.
struct StreamSetupReply
{
    enum Status {
        Ok,
        MissingModelPrefix, // no "T5" anywhere in the reply
        MissingCommaParts   // fewer than two comma-separated parts
    };

    // The usual analyser: six input pairs, twelve channels. A reply whose option part names no
    // usable input (or, on the ride-through links, more pairs than a frame carries) is taken as
    // that; analysers in the field rely on it, and a real mismatch shows up as frames not found.
    static constexpr int DefaultPairs = 6;
    static constexpr int MaxPairs = 6;
    // The fast-sampling link takes any count; beyond this one the frame size stops being sane.
    static constexpr int MaxFastPairs = 64;

    Status status = MissingModelPrefix;
    QString text;          // the reply decoded as UTF-8
    QString modeLine;      // the first reply line when the reply has two or more, else the previous one
    QString optionPart;    // the second comma-separated part
    int pairs = 0;         // channel pairs P (valid when status is Ok)
    bool assumedPairs = false; // Ok, but the option part gave no usable count: pairs is DefaultPairs

    bool ok() const { return status == Ok; }
    int channels() const { return 2 * pairs; }

    // Ride-through links: every "<rating>[munpf]A<count>" token with rating >= 1 adds count pairs;
    // a total outside 1..MaxPairs gives DefaultPairs.
    static StreamSetupReply parse(const QByteArray& reply, const QString& previousModeLine);
    // As parse, for links whose analysers do not all carry "T5" in their identification: the model
    // check passes when the reply holds "T5" in any case, or when its model field names at least
    // one current input ("Z512H-20A3-5A3"). Only a reply that is no identification is refused.
    static StreamSetupReply parseIdentification(const QByteArray& reply, const QString& previousModeLine);
    // Fast-sampling link: the last "5A<n>" and the last "50A<n>" token add up to the pair count;
    // none gives DefaultPairs.
    static StreamSetupReply parseFast(const QByteArray& reply, const QString& previousModeLine);

    // First 200 bytes as Latin-1 with control characters shown as '.', for the log.
    static QString preview(const QByteArray& reply);
};
