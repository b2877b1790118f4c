/*
 * Fills the five parameters from the edit texts and builds the default capture condition from
 * them. Both readers pass an array of pointers to the members, so a text's position alone decides
 * which member it sets.
 */
#include "ui/test/ridethrough/hvrt/session/HvrtScanParameters.h"

#include "ui/test/ridethrough/hvrt/session/HvrtCaptureCondition.h"
#include "ui/test/ridethrough/session/RideThroughConditionText.h"
#include "ui/test/ridethrough/session/RideThroughEdits.h"

#include <QCoreApplication>

bool HvrtScanParameters::readEdits(const QStringList& texts, QString* warning)
{
    // The order must match both the edits and the warnings below; swapping two entries would store
    // a value in the wrong member without any error.
    double* const values[5] = {&injectionCurrent, &riseTo, &ratedVoltage, &ratedPower, &refFrequency};
    // The macro only marks the texts for translation, so the table can be static and still follow
    // the language in use later.
    static const char* const warnings[5] = {
        QT_TRANSLATE_NOOP("HVRT", "Please confirm that the injection current is a valid number."),
        QT_TRANSLATE_NOOP("HVRT", "Please confirm that the voltage rise to(V) is a valid number."),
        QT_TRANSLATE_NOOP("HVRT", "Please confirm that the rated voltage is a valid number."),
        QT_TRANSLATE_NOOP("HVRT", "Please confirm that the rated power is a valid number."),
        QT_TRANSLATE_NOOP("HVRT", "Please confirm that the reference frequency is a valid number."),
    };
    return RideThroughEdits::read(texts, values, warnings, 5, "HVRT", warning);
}

HvrtScanParameters HvrtScanParameters::fromEditsOrDefaults(const QStringList& texts)
{
    HvrtScanParameters p;
    double* const values[5] = {&p.injectionCurrent, &p.riseTo, &p.ratedVoltage, &p.ratedPower, &p.refFrequency};
    RideThroughEdits::readOr(texts, values, 5);
    return p;
}

HvrtCaptureCondition HvrtScanParameters::defaultCondition() const
{
    const QString name = QCoreApplication::translate("HVRT", "Default");
    // The numbers are matched by position. The default parameters give 253, 230, 45 (0.9 x 50),
    // 25, 50 and 100.
    return RideThroughConditionText::fromItem<HvrtCaptureCondition>({name, {riseTo, ratedVoltage, reactiveThreshold(), ratedPower, refFrequency, 100.0}, true});
}
