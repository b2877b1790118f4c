#include "iec/panel/PanelIecRegistration.h"

#include "app/services/TestPageRegistry.h"
#include "iec/panel/PanelIec.h"

bool registerPanelIecPage()
{
    return TestPageRegistry::registerPage(QStringLiteral("PanelIec"),
                                          [](const QString& id, QString& ip, QString& port) -> QWidget* {
                                              return new PanelIec(id, ip, port, nullptr);
                                          });
}

// The workspace builds the IEC test panel for every test whose name marks it as an IEC test.
namespace {
const bool panelIecRegistered = registerPanelIecPage();
}
