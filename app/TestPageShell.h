#pragma once

#include <QString>

#include <functional>

// What a test page needs of the main window, without including it: recording the address a test
// ran against. Goes to the main window when there is one, to a hook when a test sets it.
namespace TestPageShell {

void updateTestAddress(const QString& testId, const QString& ip, const QString& port);

using AddressHook = std::function<void(const QString& testId, const QString& ip, const QString& port)>;
void setAddressHook(AddressHook hook);

}
