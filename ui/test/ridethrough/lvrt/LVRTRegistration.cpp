#include "app/services/TestPageRegistry.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"

// The workspace builds an LVRT page for every test whose name holds "LVRT".
namespace {
const bool registered = TestPageRegistry::registerPage(
    QStringLiteral("LVRT"), [](const QString& id, QString& ip, QString& port) -> QWidget* {
        return new LVRT(id, ip, port, nullptr);
    });
}
