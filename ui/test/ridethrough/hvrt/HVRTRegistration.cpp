#include "ui/test/ridethrough/hvrt/HVRTRegistration.h"

#include "app/services/TestPageRegistry.h"
#include "ui/test/ridethrough/hvrt/HVRT.h"

bool registerHvrtPage()
{
    return TestPageRegistry::registerPage(
        QStringLiteral("HVRT"), [](const QString& id, QString& ip, QString& port) -> QWidget* {
            return new HVRT(id, ip, port, nullptr);
        });
}

// The workspace builds an HVRT page for every test whose name holds "HVRT".
namespace {
const bool registered = registerHvrtPage();
}
