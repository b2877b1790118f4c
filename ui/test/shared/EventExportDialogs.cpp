/*
 * Supplies the shared parts of the event export dialogs: input fields, buttons, size warnings and
 * the closing report. The two confirm functions belong before an export: they refuse an empty one
 * and ask only when the estimate passes a limit. oneFileText() belongs after it, since it reads
 * the size of the finished file from disk.
 */
#include "ui/test/shared/EventExportDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QMessageBox>
#include <QSpinBox>

QSpinBox* EventExportDialogs::timeSpin(int minimum, int value, const QString& tip)
{
    auto* spin = new QSpinBox;
    // The range, up to ten minutes, has to come before the value: a new spin box ends at 99 and
    // would cut 500 down to that.
    spin->setRange(minimum, 600000);
    spin->setValue(value);
    spin->setSuffix(QStringLiteral(" ms"));
    spin->setToolTip(tip);
    return spin;
}

void EventExportDialogs::addButtons(QDialog& dialog, QFormLayout* form)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The row is appended, so the buttons end up below the fields only if this is called after
    // those are added.
    form->addRow(buttons);
}

QString EventExportDialogs::failureBlock(const QString& header, const QStringList& failures)
{
    if (failures.isEmpty())
        return QString();
    // The header needs a %1 for the full count, while only the first ten failures are listed. With
    // 13 failures it says 13, shows ten lines and adds that 3 more are omitted. The header is
    // filled before the failures are joined on, so a percent sign in their texts is left alone.
    QString text = header.arg(failures.size()) + failures.mid(0, 10).join(QLatin1Char('\n'));
    if (failures.size() > 10)
        text += tr("\n...(%1 more omitted)").arg(failures.size() - 10);
    return text;
}

namespace {

bool someWindow(QWidget* parent, const QString& title, qint64 samples)
{
    // Zero samples means there is nothing to write; the user is told here, so callers just return
    // false.
    if (samples > 0)
        return true;
    QMessageBox::warning(parent, title,
                         EventExportDialogs::tr("With the current before/after settings every event window is "
                                                "empty; nothing to export."));
    return false;
}

} // namespace

bool EventExportDialogs::confirmCsvSize(QWidget* parent, const QString& title, qint64 totalSamples, qint64 events)
{
    if (!someWindow(parent, title, totalSamples))
        return false;
    // Estimates 407 bytes per sample over all channels. 2,000,000 samples give about 776 MB and
    // bring up the question; up to 500 MB the export goes ahead unasked.
    const double mb = double(totalSamples) * 407.0 / 1048576.0;
    return mb <= 500.0 ||
           QMessageBox::question(parent, title,
                                 tr("CSV is a text format; this export is estimated at about %1 MB (%2 events, %3 "
                                    "samples in total x 36 channels).\n\nIf the size looks too large, reduce the "
                                    "\"Before/After event\" times first, or switch to a binary format such as "
                                    "COMTRADE / MATLAB.\nContinue?")
                                     .arg(mb, 0, 'f', 0)
                                     .arg(events)
                                     .arg(totalSamples),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool EventExportDialogs::confirmMemory(QWidget* parent, const QString& title, qint64 totalSamples, qint64 longest,
                                       qint64 events)
{
    // The longest window decides whether there is anything to export: if even that one is empty,
    // all are.
    if (!someWindow(parent, title, longest))
        return false;
    // 36 channels of 4 bytes make 144 bytes per sample. 100 events of 128,000 samples come to
    // about 1758 MB, above the limit of 1500, so the user is asked. The longest window appears in
    // the question but does not enter this figure.
    const double memMB = double(totalSamples) * 36.0 * 4.0 / 1048576.0;
    return memMB <= 1500.0 ||
           QMessageBox::question(parent, title,
                                 tr("This export keeps the waveforms of all events in memory at the same time; "
                                    "estimated about %1 MB.\n(%2 events x about %3 points/event x 36 channels x 4 "
                                    "bytes)\n\nConsider reducing the \"Before/After event\" times or exporting in "
                                    "batches. Continue?")
                                     .arg(memMB, 0, 'f', 0)
                                     .arg(events)
                                     .arg(longest),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

double EventExportDialogs::oneFileEstimateMb(qint64 longest, qint64 events)
{
    // Each event counts with the length of the longest one: 144 bytes per point for the channels
    // plus 8 more, 152 in all. With 10,000 points and 50 events that is about 72.5 MB. Converting
    // to double first keeps the products from overflowing an integer.
    return (double(longest) * 36.0 * double(events) * 4.0 + double(longest) * double(events) * 8.0) / 1048576.0;
}

QString EventExportDialogs::oneFileText(bool mat, qint64 events, qint64 good, const QString& path, qint64 elapsedMs,
                                        bool scriptWritten, const QString& scriptPath, const QString& scriptError,
                                        const QStringList& failures)
{
    // The file must be completely written by now; a missing file would show as 0.00 MB.
    const QString sizeMb = QString::number(double(QFileInfo(path).size()) / 1048576.0, 'f', 2);
    QString text;
    if (mat) {
        text = tr("Export finished: %1 events (%2 with complete waveforms)\nFile: %3\nSize: %4 MB\nElapsed %5 ms\n\n"
                  "After load in MATLAB:\n  evSeq / evType / evTimeStr / evSeverity ... are the event list\n"
                  "  data(:,:,k) is the waveform of the k-th event ([samples x 36 channels])\n"
                  "  tRelMs(:,k) is the matching time axis relative to the trigger point (ms)\n"
                  "  chNames / chUnits are the channel names and units")
                   .arg(events).arg(good).arg(path, sizeMb).arg(elapsedMs);
        // Only the file name is shown, without its folder.
        const QString script = QFileInfo(scriptPath).fileName();
        if (scriptWritten)
            text += tr("\n\nViewer script generated: %1\n(run plot_events in MATLAB to pick an event from the list "
                       "and plot it)")
                        .arg(script);
        else
            text += tr("\n\n(Note: the companion script %1 could not be generated: %2)").arg(script, scriptError);
        // The block is empty when nothing failed, so a clean run ends with the text above.
        return text + failureBlock(
                          tr("\n\n%1 events failed to read (marked evValid=0 in the file, waveform is NaN):\n"),
                          failures);
    }
    // The script arguments are used only in the MATLAB text; here they are ignored.
    text = tr("Export finished: %1 events (%2 with complete waveforms)\nFile: %3\nSize: %4 MB\nElapsed %5 ms\n\n"
              "Read it back with h5py / pandas / HDFView:\n"
              "  data[k]          is the waveform of the k-th event ([samples x 36 channels])\n"
              "  tRelMs[k]        is the matching time axis relative to the trigger point (ms)\n"
              "  event_* datasets are the event list (type / start / end / severity / ...)\n"
              "  chNames / chUnits are the channel names and units")
               .arg(events).arg(good).arg(path, sizeMb).arg(elapsedMs);
    return text + failureBlock(tr("\n\n%1 events failed to read (marked event_valid=0 in the file, waveform is "
                                  "NaN):\n"),
                               failures);
}
