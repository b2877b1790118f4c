/*
 * Turns the five edit texts into scan parameters, either strictly with a warning or leniently with
 * defaults, and builds the fallback capture condition from them. Texts, target pointers and
 * warnings are matched purely by position, so the three orders must change together.
 */
#include "ui/test/ridethrough/lvrt/session/LvrtScanParameters.h"

#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/session/RideThroughConditionText.h"
#include "ui/test/ridethrough/session/RideThroughEdits.h"

#include <QCoreApplication>

bool LvrtScanParameters::readEdits(const QStringList& texts, QString* warning)
{
    double* const values[5] = {&injectionCurrent, &dropTo, &ratedVoltage, &ratedPower, &refFrequency};
    // The macro only marks these texts for translation; the context passed to read below has to
    // match the one named here.
    static const char* const warnings[5] = {
        QT_TRANSLATE_NOOP("LVRT", "Please confirm that the injection current is a valid number."),
        QT_TRANSLATE_NOOP("LVRT", "Please confirm that the voltage drop to(V) is a valid number."),
        QT_TRANSLATE_NOOP("LVRT", "Please confirm that the rated voltage is a valid number."),
        QT_TRANSLATE_NOOP("LVRT", "Please confirm that the rated power is a valid number."),
        QT_TRANSLATE_NOOP("LVRT", "Please confirm that the reference frequency is a valid number."),
    };
    return RideThroughEdits::read(texts, values, warnings, 5, "LVRT", warning);
}

LvrtScanParameters LvrtScanParameters::fromEditsOrDefaults(const QStringList& texts)
{
    LvrtScanParameters p;
    double* const values[5] = {&p.injectionCurrent, &p.dropTo, &p.ratedVoltage, &p.ratedPower, &p.refFrequency};
    RideThroughEdits::readOr(texts, values, 5);
    return p;
}

LvrtCaptureCondition LvrtScanParameters::defaultCondition() const
{
    const QString name = QCoreApplication::translate("LVRT", "Default");
    // The numbers follow LvrtCaptureCondition::kNumberFields. An injection current of 50 A yields
    // a reactive threshold of 45 A.
    return RideThroughConditionText::fromItem<LvrtCaptureCondition>({name, {dropTo, ratedVoltage, reactiveThreshold(), ratedPower, refFrequency, 100.0}, true});
}
