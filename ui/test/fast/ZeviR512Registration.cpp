#include "ui/test/fast/ZeviR512Registration.h"

#include "app/services/TestPageRegistry.h"
#include "ui/test/fast/ZeviR512.h"

bool registerZeviR512Page()
{
    return TestPageRegistry::registerPage(
        QStringLiteral("ZeviR512"), [](const QString& id, QString& ip, QString& port) -> QWidget* {
            return new ZeviR512(id, ip, port, nullptr);
        });
}

// The workspace builds a Z512 fast-curve page for every test whose name holds "D512O-Vedo".
namespace {
const bool registered = registerZeviR512Page();
}
