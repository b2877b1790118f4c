/*
 * Parses the five test parameters from their edit texts and builds a capture condition from them.
 * The value pointers and the warnings follow the order of the texts, so a parameter that is added
 * or moved must change place in all three.
 */
#include "ui/test/lvrt/LvrtScanParameters.h"

#include "ui/test/lvrt/LvrtCaptureCondition.h"

#include <QCoreApplication>

bool LvrtScanParameters::readEdits(const QStringList& texts, QString* warning)
{
    double* const values[5] = {&injectionCurrent, &dropTo, &ratedVoltage, &ratedPower, &refFrequency};
    static const char* const warnings[5] = {
        QT_TRANSLATE_NOOP("LVRT", "Please confirm that the injection current is a valid number."),
        QT_TRANSLATE_NOOP("LVRT", "Please confirm that the voltage drop to(V) is a valid number."),
        QT_TRANSLATE_NOOP("LVRT", "Please confirm that the rated voltage is a valid number."),
        QT_TRANSLATE_NOOP("LVRT", "Please confirm that the rated power is a valid number."),
        QT_TRANSLATE_NOOP("LVRT", "Please confirm that the reference frequency is a valid number."),
    };
    // A missing text counts as invalid, as value(k) yields an empty string for it. Reading stops
    // at the first bad text: its parameter becomes 0 and those after it keep their earlier values.
    for (int k = 0; k < 5; ++k) {
        bool ok = false;
        const double v = texts.value(k).toDouble(&ok);
        *values[k] = ok ? v : 0.0;
        if (!ok) {
            if (warning)
                *warning = QCoreApplication::translate("LVRT", warnings[k]);
            return false;
        }
    }
    if (warning)
        warning->clear();
    return true;
}

LvrtCaptureCondition LvrtScanParameters::defaultCondition() const
{
    LvrtCaptureCondition c;
    c.name = QCoreApplication::translate("LVRT", "Default");
    c.Edy = dropTo;
    c.Eu = ratedVoltage;
    c.Edl = reactiveThreshold();
    c.Ep = ratedPower;
    c.Ef = refFrequency;
    c.minDurMs = 100.0;
    c.enabled = true;
    return c;
}
