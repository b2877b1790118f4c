// A saved dock layout (kept compressed in the project's document) restored over three docks.
#include "libs/docking/DockManager.h"
#include "libs/docking/DockStateSerializer.h"
#include "libs/docking/DockWidget.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QCoreApplication>
#include <QLabel>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray state = FuzzSupport::bytes(data, size);
    QWidget window;
    auto* manager = new ads::CDockManager(&window);
    const char* names[] = {"devices", "chart", "events"};
    for (const char* name : names) {
        auto* dock = new ads::CDockWidget(QString::fromLatin1(name));
        dock->setObjectName(QString::fromLatin1(name));
        dock->setWidget(new QLabel(QString::fromLatin1(name)));
        manager->addDockWidget(ads::RightDockWidgetArea, dock);
    }
    // As the document loads it: the limits first, then the restore.
    if (ads::CDockStateSerializer::checkLimits(state))
        manager->restoreState(state);
    manager->saveState();
    delete manager;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
