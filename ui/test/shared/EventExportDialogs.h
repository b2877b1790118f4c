#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QDialog;
class QFormLayout;
class QSpinBox;
class QWidget;

// What the event exports of the test pages ask and report alike: the time fields and buttons of
// their option dialogs, the questions about large exports and the texts of their results.
class EventExportDialogs
{
    Q_DECLARE_TR_FUNCTIONS(EventExportDialogs)

public:
    // A " ms" field from minimum to 600000.
    static QSpinBox* timeSpin(int minimum, int value, const QString& tip);
    // OK and Cancel at the foot of the form, accepting and rejecting the dialog.
    static void addButtons(QDialog& dialog, QFormLayout* form);
    // header (with the failure count) and the first ten failure lines, then the count of the others.
    static QString failureBlock(const QString& header, const QStringList& failures);

    // False, after saying why, when every window is empty or the user declines a CSV export of
    // that many samples (about 407 bytes a row) above 500 MB.
    static bool confirmCsvSize(QWidget* parent, const QString& title, qint64 totalSamples, qint64 events);
    // The same for an export that holds all windows in memory, asked above 1500 MB.
    static bool confirmMemory(QWidget* parent, const QString& title, qint64 totalSamples, qint64 longest,
                              qint64 events);
    // The estimate of a MAT or HDF5 file that pads every event to the longest window, in MB.
    static double oneFileEstimateMb(qint64 longest, qint64 events);

    // The result of a MAT or HDF5 export that was written.
    static QString oneFileText(bool mat, qint64 events, qint64 good, const QString& path, qint64 elapsedMs,
                               bool scriptWritten, const QString& scriptPath, const QString& scriptError,
                               const QStringList& failures);
};
