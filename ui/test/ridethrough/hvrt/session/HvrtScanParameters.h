#pragma once

#include <QString>
#include <QStringList>

struct HvrtCaptureCondition;

// The five test parameters of the HVRT page as the scans use them, and the one rule that turns
// them into the "Default" capture condition, shared by the full scan and the live scan.
struct HvrtScanParameters
{
    double injectionCurrent = 50.0;  // A, "Reactive current injection(A)"
    double riseTo = 253.0;           // V, "voltage rise to(V)": 1.1 x 230 V
    double ratedVoltage = 230.0;     // V, "Rated Voltage(V)"
    double ratedPower = 25.0;        // kW, "Rated Power(kW)"
    double refFrequency = 50.0;      // Hz, "REF Frequency(Hz)"

    // The response counts once the reactive current reaches 90 % of the injection current.
    double reactiveThreshold() const { return 0.9 * injectionCurrent; }

    // Reads the five edit texts in the order above ("." as decimal point). Each value is stored
    // before the next is read; a text that is no number stores 0, stops and returns false with
    // that edit's warning in *warning (translated in context "HVRT").
    bool readEdits(const QStringList& texts, QString* warning = nullptr);
    // The same, keeping the defaults above for texts that are no number (the live scan's reading
    // of the edits while a test runs).
    static HvrtScanParameters fromEditsOrDefaults(const QStringList& texts);

    // The condition a scan uses when the page has none: riseTo, ratedU, reactiveI, ratedP, freq
    // from the parameters (reactiveI = reactiveThreshold()), 100 ms, enabled, named "Default".
    HvrtCaptureCondition defaultCondition() const;
};
