#pragma once

#include <QTcpSocket> // fftTest.h holds the link by a guarded pointer

#include "tests/support/WhenModal.h"
#include "ui/test/fft/fftTest.h"
#include "ui/test/shared/ProcessingMessage.h"

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>

// What the FFT page benchmarks share: waiting for the page without a fixed sleep, and the twelve
// channel curves made through the page's own "Import" of a two-line table in folder, so that a
// benchmark can then fill them with as many samples as it measures.
namespace FftBenchPage {

inline void waitUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
}

inline void makeCurves(fftTest& page, const QString& folder)
{
    const QString seed = folder + QStringLiteral("/fftTest-seed.csv");
    QFile file(seed);
    file.open(QIODevice::WriteOnly);
    file.write("Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n0.000,1,1,1,1,1,1,1,1,1,1,1,1\n"
               "0.078,1,1,1,1,1,1,1,1,1,1,1,1\n");
    file.close();
    whenModal<QFileDialog>([seed](QFileDialog* d) {
        // Typed into the name field: the dialog's view may not list the file yet.
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(seed);
        else
            d->selectFile(seed);
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    });
    page.findChild<QAction*>(QStringLiteral("Import"))->trigger();
    waitUntil([] { return !g_processingShown; });
}

}
