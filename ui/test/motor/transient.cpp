#include "ui/test/motor/transient.h"

#include "ui/test/motor/transientDrop.h"

transient::transient(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : MotorPage(MotorPageTraits::design("transient", QStringLiteral("TRANsient")), id, ip, port,
                [] { return new transientDrop; }, parent)
{
}
