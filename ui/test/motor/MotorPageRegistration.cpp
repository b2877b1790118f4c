#include "ui/test/motor/MotorPageRegistration.h"

#include "app/services/TestPageRegistry.h"
#include "ui/test/motor/Startup.h"
#include "ui/test/motor/transient.h"

bool registerMotorPages()
{
    const bool transientPage = TestPageRegistry::registerPage(
        QStringLiteral("transient"), [](const QString& id, QString& ip, QString& port) -> QWidget* {
            return new transient(id, ip, port, nullptr);
        });
    const bool startupPage = TestPageRegistry::registerPage(
        QStringLiteral("Startup"), [](const QString& id, QString& ip, QString& port) -> QWidget* {
            return new Startup(id, ip, port, nullptr);
        });
    return transientPage && startupPage;
}

// The workspace builds a motor page for every test whose name holds the page's key ("TRANsient",
// "Startup").
namespace {
const bool registered = registerMotorPages();
}
