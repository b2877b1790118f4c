#include "ui/test/motor/MotorPageRegistration.h"

#include "app/services/TestPageRegistry.h"
#include "ui/test/motor/RecWave.h"
#include "ui/test/motor/Rlocked.h"
#include "ui/test/motor/Startup.h"
#include "ui/test/motor/datRecord.h"
#include "ui/test/motor/transient.h"
#include "ui/test/motor/volStore.h"

namespace {

template <class Page> TestPageRegistry::Factory motorPage()
{
    return [](const QString& id, QString& ip, QString& port) -> QWidget* { return new Page(id, ip, port, nullptr); };
}

}

bool registerMotorPages()
{
    bool all = true;
    all &= TestPageRegistry::registerPage(QStringLiteral("datRecord"), motorPage<datRecord>());
    all &= TestPageRegistry::registerPage(QStringLiteral("transient"), motorPage<transient>());
    all &= TestPageRegistry::registerPage(QStringLiteral("volStore"), motorPage<volStore>());
    all &= TestPageRegistry::registerPage(QStringLiteral("RecWave"), motorPage<RecWave>());
    all &= TestPageRegistry::registerPage(QStringLiteral("Rlocked"), motorPage<Rlocked>());
    all &= TestPageRegistry::registerPage(QStringLiteral("Startup"), motorPage<Startup>());
    return all;
}

// The workspace builds a motor page for every test whose name holds the page's key ("DatRecord",
// "TRANsient", "VolStore", "RecWave", "Rlocked", "Startup").
namespace {
const bool registered = registerMotorPages();
}
