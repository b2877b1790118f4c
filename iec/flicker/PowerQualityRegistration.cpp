#include "iec/flicker/PowerQualityRegistration.h"

#include "app/services/TestPageRegistry.h"
#include "iec/flicker/PowerQuality.h"

bool registerPowerQualityPage()
{
    return TestPageRegistry::registerPage(QStringLiteral("PowerQuality"),
                                          [](const QString&, QString& ip, QString& port) -> QWidget* {
                                              return new PowerQuality(ip, port, nullptr);
                                          });
}

// The workspace builds a power-quality page for every test whose name holds "PowerQuality".
namespace {
const bool powerQualityRegistered = registerPowerQualityPage();
}
