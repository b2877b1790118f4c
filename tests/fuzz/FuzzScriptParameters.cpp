// The scripts of the configuration view's parameters, as a template or the user brings them: each
// runs in an engine of its own with a device value bound, and ends within its limits with a
// number or with what went wrong.
#include "tests/fuzz/FuzzSupport.h"
#include "views/configuration/ScriptRunner.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ScriptRunner runner;
    runner.setVariable(QStringLiteral("U"), QStringLiteral("230.125"));
    runner.setVariable(QStringLiteral("I"), QStringLiteral("5.250"));
    const ScriptRunner::Result result = runner.evaluate(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    if (result.ok ? !std::isfinite(result.value) || !result.error.isEmpty() : result.error.isEmpty())
        std::abort();
    // The engine goes on after whatever the script did.
    const ScriptRunner::Result next = runner.evaluate(QStringLiteral("Number(Js.U) * 2"));
    if (!next.ok && next.error.isEmpty())
        std::abort();
    return 0;
}
