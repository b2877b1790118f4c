#include "ui/test/motor/MotorPageRegistration.h"

#include "app/services/TestPageRegistry.h"
#include "ui/test/motor/transient.h"

bool registerMotorPages()
{
    return TestPageRegistry::registerPage(
        QStringLiteral("transient"), [](const QString& id, QString& ip, QString& port) -> QWidget* {
            return new transient(id, ip, port, nullptr);
        });
}

// The workspace builds a motor page for every test whose name holds the page's key ("TRANsient").
namespace {
const bool registered = registerMotorPages();
}
