#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The Z512 settings form's per-element input settings: synchronisation source, line and frequency
// filters (cut-offs in kHz) and the four scaling factors, for all elements ("ALL") and each of the
// four; the readers of their replies and the builders of their commands. Element numbers run from
// 1 to 4, 0 standing for "ALL".
class Z512Inputs
{
public:
    static constexpr int Elements = 4;

    enum class Factor { VtRatio, CtRatio, ScalingFactor, SensorRatio };

    Z512Inputs();

    // The combo key of a synchronisation source as the analyser names it: "U" or "I" with the
    // element number, or "OFF".
    static QString normaliseSyncSource(const QString& text, int element);
    static bool parseFilterReply(const QString& token, bool frequency, int* element, bool* on, double* kHz);

    // Readers; the bool ones say whether they applied anything.
    void applySyncReply(const QString& item);
    bool applyInputReplyToken(const QString& token, const QString& currentQuery);
    bool applyIndexedInputReply(const QString& value, const QString& query);
    // Scaling factors and sensor ratios; gives the scaling state when the reply carried one.
    std::optional<bool> applyScalingReply(const QString& reply);

    // Commands; each remembers what it sets for its element (or for "ALL").
    QString syncCommand(int element, const QString& source);
    QString filterCommand(bool frequency, int element, bool on, double kHz);
    QString scalingCommand(Factor factor, int element, const QString& typed);

    // The twelve per-element queries (synchronisation, line filter, frequency filter, each for
    // elements 1 to 4), and the three of one element.
    static QString inputQuery(int index);
    static QStringList allInputQueries();
    static QStringList elementQueries(int element);

    static QString filterText(double kHz);
    double* factorValues(Factor factor);

    QString syncSource[Elements];
    bool lineFilterAllOn = false;
    double lineFilterAllFreq = 1.0;
    bool lineFilterOn[Elements] {};
    double lineFilterFreq[Elements];
    bool freqFilterAllOn = false;
    double freqFilterAllFreq = 1.0;
    bool freqFilterOn[Elements] {};
    double freqFilterFreq[Elements];
    double vtRatio[Elements];
    double ctRatio[Elements];
    double sfValue[Elements];
    double sensorRatio[Elements];
};
