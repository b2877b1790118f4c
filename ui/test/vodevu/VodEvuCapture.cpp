// Range capture of the fault recorder: the range band's stretch of the recording, the series the
// user picks, into a capture window of its own.
#include "ui/test/vodevu/VodEvu.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/vodevu/VodEvuCaptureDialog.h"
#include "ui/test/vodevu/VodEvuCaptureWindow.h"
#include "ui/test/vodevu/VodEvudrop.h"

#include <QMessageBox>

#include <cmath>

// Returns the opened window, or null when there is nothing to capture, a precondition fails or the
// user backs out.
VodEvuCaptureWindow* VodEvu::captureRange()
{
    if (!plotPanel || !plotPanel->plotQh || !plotPanel->plotQh->plot())
        return nullptr;
    QCustomPlot* plot = plotPanel->plotQh->plot();
    const QString title = tr("Range capture");
    if (plot->graphCount() == 0) {
        QMessageBox::information(this, title, tr("No data to capture."));
        return nullptr;
    }
    if (refuseOnCsvTable(title))
        return nullptr;
    if (!selectRange || !zoomWindowOn) {
        QMessageBox::information(this, title, tr("Turn on the zoom window (range bar) first."));
        return nullptr;
    }
    // Keys become whole sample numbers by cutting the fraction, and anything at or below zero
    // becomes 0: 12.9 gives 12, -3.5 gives 0.
    auto sampleOf = [](double key) { return key > 0 ? qint64(std::trunc(key)) : qint64(0); };
    const qint64 a = sampleOf(selectRange->leftKey);
    const qint64 b = sampleOf(selectRange->rightKey);
    // The band's two edges may have crossed, so they are put in order here. Edges within one
    // sample, such as 100.2 and 100.9, both give 100 and count as empty.
    const qint64 lo = qMin(a, b);
    const qint64 hi = qMax(a, b);
    if (lo >= hi) {
        QMessageBox::information(this, title, tr("Selected range is empty."));
        return nullptr;
    }
    // 0.078125 ms is one sample at 12800 Hz: samples 1280 to 2560 read "100.0 ~ 200.0 ms [100.0
    // ms]".
    const QString name = QStringLiteral("%1 ~ %2 ms [%3 ms]")
                             .arg(lo * 0.078125, 0, 'f', 1)
                             .arg(hi * 0.078125, 0, 'f', 1)
                             .arg((hi - lo) * 0.078125, 0, 'f', 1);
    VodEvuCaptureDialog dialog(plot, m_session ? m_session->store() : nullptr, lo, hi, name, this);
    // The dialog reads the series before it accepts, so result is already filled when exec()
    // returns.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // Accepting with no box ticked, or with reads that gave no samples, also ends here.
    if (dialog.result.isEmpty()) {
        QMessageBox::warning(this, title,
                             tr("No data in the selected range.\n(Detail needs an HDF5 file - import an H5 file, or "
                                "record with storage enabled.)"));
        return nullptr;
    }
    // The window takes its limits in seconds, hence the division by 1000: sample 1280 becomes 0.1.
    auto* window = new VodEvuCaptureWindow(name, lo * 0.078125 / 1000.0, hi * 0.078125 / 1000.0, this);
    window->setReferenceFrequency(refFrequency);
    window->setChannels(dialog.result);
    window->showMaximized();
    window->raise();
    window->activateWindow();
    return window;
}
