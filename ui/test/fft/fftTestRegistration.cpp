#include "app/services/TestPageRegistry.h"
#include "ui/test/fft/fftTest.h"
#include "ui/test/fft/fftTestRegistration.h"

bool registerFftTestPage()
{
    return TestPageRegistry::registerPage(
        QStringLiteral("fftTest"), [](const QString& id, QString& ip, QString& port) -> QWidget* {
            return new fftTest(id, ip, port, nullptr);
        });
}

// The workspace builds an FFT test page for every test whose name holds "FFT".
namespace {
const bool registered = registerFftTestPage();
}
