/*
 * Sends a test's address to the hook if one is set, otherwise to the main window, and drops it
 * when there is neither.
 */
#include "app/TestPageShell.h"

#include "app/MainWindow.h"

namespace TestPageShell {

namespace {
AddressHook& hook()
{
    static AddressHook h;
    return h;
}
}

void updateTestAddress(const QString& testId, const QString& ip, const QString& port)
{
    if (hook())
        hook()(testId, ip, port);
    else if (theMainWindow)
        theMainWindow->updateTestAddress(testId, ip, port);
}

void setAddressHook(AddressHook h)
{
    // An empty function removes the hook again.
    hook() = std::move(h);
}

}
