#include "ui/test/fast/FastPageRegistration.h"

#include "app/services/TestPageRegistry.h"
#include "ui/test/fast/FastSampling.h"
#include "ui/test/fast/ZeviR512.h"

namespace {

template <class Page>
bool registerFastPage(const QString& pageClass)
{
    return TestPageRegistry::registerPage(pageClass, [](const QString& id, QString& ip, QString& port) -> QWidget* {
        return new Page(id, ip, port, nullptr);
    });
}

} // namespace

bool registerZeviR512Page()
{
    return registerFastPage<ZeviR512>(QStringLiteral("ZeviR512"));
}

bool registerFastSamplingPage()
{
    return registerFastPage<FastSampling>(QStringLiteral("FastSampling"));
}

// The workspace builds a Z512 fast-curve page for every test whose name holds "D512O-Vedo", and a
// fast-sampling page for every one whose name holds "FastSampling".
namespace {
const bool z512Registered = registerZeviR512Page();
const bool fastSamplingRegistered = registerFastSamplingPage();
}
