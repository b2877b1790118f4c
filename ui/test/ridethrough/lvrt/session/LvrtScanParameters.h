#pragma once

#include <QString>
#include <QStringList>

struct LvrtCaptureCondition;

// The five test parameters of the LVRT page as the scans use them, and the one rule that turns
// them into the "Default" capture condition, shared by the full scan and the live scan.
struct LvrtScanParameters
{
    double injectionCurrent = 50.0;  // A, "Reactive current injection(A)"
    double dropTo = 50.0;            // V, "voltage drop to(V)"
    double ratedVoltage = 230.0;     // V, "Rated Voltage(V)"
    double ratedPower = 25.0;        // kW, "Rated Power(kW)"
    double refFrequency = 50.0;      // Hz, "REF Frequency(Hz)"

    // The response counts once the reactive current reaches 90 % of the injection current.
    double reactiveThreshold() const { return 0.9 * injectionCurrent; }

    // Reads the five edit texts in the order above ("." as decimal point). Each value is stored
    // before the next is read; a text that is no number stores 0, stops and returns false with
    // that edit's warning in *warning (translated in context "LVRT").
    bool readEdits(const QStringList& texts, QString* warning = nullptr);
    // The same, keeping the defaults above for texts that are no number (the live scan's reading
    // of the edits while a test runs).
    static LvrtScanParameters fromEditsOrDefaults(const QStringList& texts);

    // The condition a scan uses when the page has none: Edy, Eu, Edl, Ep, Ef from the
    // parameters (Edl = reactiveThreshold()), 100 ms, enabled, named "Default".
    LvrtCaptureCondition defaultCondition() const;
};
