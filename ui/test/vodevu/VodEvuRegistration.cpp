#include "ui/test/vodevu/VodEvuRegistration.h"

#include "app/services/TestPageRegistry.h"
#include "ui/test/vodevu/VodEvu.h"

bool registerVodEvuPage()
{
    return TestPageRegistry::registerPage(
        QStringLiteral("VodEvu"), [](const QString& id, QString& ip, QString& port) -> QWidget* {
            return new VodEvu(id, ip, port, nullptr);
        });
}

// The workspace builds a fault recorder page for every test whose name holds "FastExtraction".
namespace {
const bool registered = registerVodEvuPage();
}
