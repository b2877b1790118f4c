// PanelIec: the test reports of the "Report" button: the harmonics and flicker report data read
// from the meter, the report document, its print preview and its PDF file.

#include "iec/panel/PanelIec.h"

#include "iec/link/IecBus.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/report/IecReport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include <cmath>
#include <limits>

namespace {
// Keeps the wait cursor and the busy flag of the session for the length of a gathering.
class Gathering
{
public:
    // Marks the session busy and switches its trace off before the reads begin. Declare it in a
    // block of its own, so that the destructor undoes this on every way out, early returns
    // included.
    explicit Gathering(IecSession* s)
        : session(s)
    {
        session->readOnceBusy = true;
        session->setTrace(false);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Gathering()
    {
        // The cursor override belongs to the application, so it is taken back even if the session
        // is gone. The session flags are touched only while the session still exists.
        QGuiApplication::restoreOverrideCursor();
        if (session) {
            session->setTrace(true);
            session->readOnceBusy = false;
        }
    }

private:
    QPointer<IecSession> session;
};

// first and count are numbers of four-byte floats, not bytes: first = 16 starts at byte 64. The
// length is not tested here, so the caller checks the block size beforehand.
QList<double> floats(const QByteArray& d, int first, int count)
{
    QList<double> out;
    for (int k = 0; k < count; ++k)
        out << double(regFloat(d, 4 * (first + k)));
    return out;
}

QList<float> harmonicFloats(const QByteArray& d)
{
    QList<float> out;
    // The result has 86 entries in every case. A block shorter than 86 * 4 = 344 bytes gives zeros
    // throughout and not a partly filled list.
    for (int k = 0; k < 86; ++k)
        out << (d.size() >= 344 ? regFloat(d, 4 * k) : 0.0f);
    return out;
}

// Turns a 32-bit code into its translated text. Too few bytes give a dash, and a code beyond the
// list is shown in hexadecimal: 10 with two texts becomes "0xA".
QString enumChoice(const QByteArray& d, int offset, const QStringList& texts)
{
    if (d.size() < offset + 4)
        return QStringLiteral("—");
    const quint32 v = regU32(d, offset);
    if (v < quint32(texts.size()))
        return trPanel(texts.at(int(v)).toUtf8().constData());
    return QStringLiteral("0x") + QString::number(v, 16).toUpper();
}
}

// Returns false in every case, so a caller can store the reason and leave in one statement. err
// may be null.
bool PanelIec::reportRefused(QString* err, const QString& text)
{
    if (err)
        *err = text;
    return false;
}

bool PanelIec::reportMayGather(QString* err)
{
    if (!session->linkUp || !bus || !session->bus->connected)
        return reportRefused(err, tr("Please \"Connect\" the instrument first."));
    return true;
}

bool PanelIec::announceGathering()
{
    // The text shows before the reads begin; the panel may go while the events are delivered.
    QPointer<PanelIec> self(this);
    showStatus(tr("Collecting report data…"));
    // User input is held back, but timers and other events still run, so other slots may run in
    // the middle of a gathering. After a false result the caller must return without touching a
    // member.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return !self.isNull();
}

// Reads the blocks of the current unit and fills d from them. Only the average harmonics are
// required; other blocks that come back short leave dashes, zeros or empty curves. If the panel is
// destroyed on the way, the result is false and err stays unset.
bool PanelIec::reportGather(IecReportData& d, QString* err)
{
    const auto fail = [err](const QString& text) { return reportRefused(err, text); };
    if (session->funcKind != IecFunc::Harmonics)
        return fail(tr("This report release covers IEC harmonics only — switch \"Function\" to IEC harmonics."));
    QPointer<PanelIec> self(this);
    if (!reportMayGather(err))
        return false;
    const int u = session->currentUnit();
    QByteArray settings, status, power, live, avg, max, wave;
    QString lastError;
    {
        const Gathering gathering(session);
        if (!announceGathering())
            return false;
        settings = session->rd(0xEF00, 10, 1200, true);
        status = session->rd(0xEF10, 12, 1200, true);
        // Units count from 1 and each kind of block has one address per unit: for unit 3 these are
        // EF32, EF3A, EF42, EF4A and EF5A.
        power = session->rd(quint16(0xEF30 + u - 1), 1, 800, true);
        live = session->rd(quint16(0xEF38 + u - 1), 1, 916, true);
        avg = session->rd(quint16(0xEF40 + u - 1), 1, 916, true);
        max = session->rd(quint16(0xEF48 + u - 1), 1, 916, true);
        wave = session->rd(quint16(0xEF58 + u - 1), 1, 3484, true);
        // Checked before any member is used again, since the panel may have been destroyed during
        // the reads. The error text is then copied while the gathering still holds the session
        // busy.
        if (!self)
            return false;
        lastError = session->bus->lastError;
    }
    if (avg.size() < 344) {
        showStatus(tr("Report data collection failed"));
        return fail(tr("Cannot read the \"average harmonics\" block EF40 — the report needs at least this block.\n"
                       "Instrument returned: %1")
                        .arg(lastError.isEmpty() ? tr("(empty)") : lastError));
    }
    d.frequencyText = settings.size() >= 12 ? enumChoice(settings, 8, {"50Hz", "60Hz"}) : QStringLiteral("—");
    if (status.size() >= 8) {
        // The running time is cut, not rounded, to hundredths of a minute. The small addition
        // makes up for float error: 0.29 arrives as 0.28999999, which times 100 is 28.9999992 and
        // would be cut to 28 without it.
        const double x = qMax(0.0, double(regFloat(status, 4)));
        d.durationText = durationMinText(std::floor(x * 100 + 1e-6) / 100);
    } else if (settings.size() >= 16) {
        // Without the status block, the duration set at the meter stands in for the time run.
        d.durationText = durationMinText(double(regFloat(settings, 12)));
    } else {
        d.durationText = QStringLiteral("—");
    }
    d.startText = regDateTimeText(status.mid(8, 8));
    d.endText = regDateTimeText(status.mid(16, 8));
    // Four groups of 16 floats take 256 bytes, in the order live, average, minimum, maximum. A
    // shorter block gives 16 zeros per group, so the lists keep their length.
    const bool powerRead = power.size() >= 256;
    for (int g = 0; g < 4; ++g) {
        QList<double> values = powerRead ? floats(power, 16 * g, 16) : QList<double>(16, 0.0);
        (g == 0 ? d.powerLive : g == 1 ? d.powerAvg : g == 2 ? d.powerMin : d.powerMax) = values;
    }
    d.harmLive = harmonicFloats(live);
    d.harmAvg = harmonicFloats(avg);
    d.harmMax = harmonicFloats(max);
    if (wave.size() >= 8) {
        const double sv = double(regFloat(wave, 0));
        const double si = double(regFloat(wave, 4));
        // Two scale factors come first, then all n voltage samples, then all n current samples, as
        // signed 16-bit numbers. A pair takes 4 bytes: a block of 1032 bytes gives n = 256, with
        // the currents starting at byte 8 + 512 = 520.
        const int n = qMin(512, int((wave.size() - 8) / 4));
        for (int i = 0; i < n; ++i) {
            d.waveU << qint16(regU16(wave, 8 + 2 * i)) * sv;
            d.waveI << qint16(regU16(wave, 8 + 2 * n + 2 * i)) * si;
        }
    }
    // A test still running at the meter is reported as partial: it gets no final verdict.
    const quint32 state = settings.size() >= 4 ? regU32(settings, 0) : quint32(-1);
    d.partial = settings.size() < 4 || state == 0;
    // A reset meter, or one that has run no test, holds zeros that are no test's values.
    d.noTest = state == 2 || (status.size() >= 4 && regU32(status, 0) == 0);
    if (d.noTest) {
        // NaN sets "no value" apart from a measured zero. fill also sets the size, so the lists
        // keep their 16 and 86 entries.
        const double none = std::numeric_limits<double>::quiet_NaN();
        for (QList<double>* list : {&d.powerLive, &d.powerAvg, &d.powerMin, &d.powerMax})
            list->fill(none, 16);
        for (QList<float>* list : {&d.harmLive, &d.harmAvg, &d.harmMax})
            list->fill(float(none), 86);
        d.waveU.clear();
        d.waveI.clear();
    }
    // The defaults 0 and -1 for a missing block both fail the test below, so an early end is
    // reported only when both times were read. They are compared in tenths of a minute: with 2.5
    // set, 2.46 rounds to the same 25 and counts as complete, while 2.4 gives 24 and counts as
    // ended early.
    const double setMinutes = settings.size() >= 16 ? double(regFloat(settings, 12)) : 0.0;
    const double ranMinutes = status.size() >= 8 ? double(regFloat(status, 4)) : -1.0;
    d.endedEarly = !d.partial && !d.noTest && state == 1 && setMinutes > 0.05 && ranMinutes >= 0
                   && std::round(ranMinutes * 10.0) < std::round(setMinutes * 10.0);
    d.setDurationText = durationMinText(setMinutes);
    return true;
}

// Reads the settings and status, fetches the record blocks the session does not hold yet, and
// builds the report from the records now loaded. Blocks read earlier are reused, so a second
// report needs fewer reads.
bool PanelIec::reportGatherFlick(IecFlickReportData& d, QString* err)
{
    const auto fail = [err](const QString& text) { return reportRefused(err, text); };
    if (session->funcKind != IecFunc::Flicker)
        return fail(tr("Flicker reports are exported from the \"IEC flicker\" page."));
    QPointer<PanelIec> self(this);
    if (!reportMayGather(err))
        return false;
    const int u = session->currentUnit();
    QByteArray settings, status;
    int recorded = 0;
    {
        const Gathering gathering(session);
        if (!announceGathering())
            return false;
        settings = session->rd(0xF100, 30, 1500, true);
        status = session->rd(0xF120, 4, 1500, true);
        if (!self)
            return false;
        // The last field used below is the 32-bit number at byte 56, so all 60 bytes must be
        // present.
        if (settings.size() < 60) {
            showStatus(tr("Report data collection failed"));
            const QString e = session->bus->lastError;
            return fail(tr("Cannot read the flicker settings group F100H — the report needs at least this block.\n"
                           "Instrument returned: %1")
                            .arg(e.isEmpty() ? tr("(empty)") : e));
        }
        // The count is capped at 6000, which also limits the buffer to 216000 bytes. At 36 bytes
        // per record the buffer is then cut or padded with zeros to the exact size. The padding
        // does not count as data, because flickRecordRead keeps track of what was read.
        recorded = status.size() >= 4 ? int(qMin<quint32>(regU32(status, 0), 6000)) : 0;
        if (session->flickRaw.size() < 36 * recorded)
            session->flickRaw.append(QByteArray(36 * recorded - session->flickRaw.size(), 0));
        else
            session->flickRaw.truncate(36 * recorded);
        if (session->flickRecordRead.size() > recorded)
            session->flickRecordRead.truncate(recorded);
        session->flickRecorded = recorded;
        if (recorded > 0) {
            // A block holds 20 records: 40 records need 2 blocks and 41 need 3. One report reads
            // at most 60 blocks, and blocks already complete do not count towards that.
            const int blocks = (recorded - 1) / 20 + 1;
            int stored = 0;
            for (int b = 1; b <= blocks && stored < 60; ++b) {
                if (session->flickBlockComplete(b))
                    continue;
                if (stored % 4 == 0) {
                    showStatus(tr("Reading the remaining flicker records %1 / %2…").arg(b).arg(blocks));
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    if (!self)
                        return false;
                }
                const QByteArray page = session->rd(quint16(0xF130 + u - 1), quint16(b), 1480, true);
                if (!self)
                    return false;
                // Less than one whole record ends the reading. What has been stored so far is kept
                // and can still make a partial report.
                if (page.size() < 36)
                    break;
                session->storeFlickBlock(b, page);
                ++stored;
            }
        }
    }
    d.frequencyText = flickChoiceText(settings, 0xF106, {"50Hz", "60Hz"});
    d.voltageText = flickChoiceText(settings, 0xF104, {"230V", "120V"});
    d.unModeText = flickChoiceText(settings, 0xF108, {"Auto", "Fixed"});
    d.durationText = status.size() >= 8
                         ? durationMinText(std::floor(100 * qMax(0.0, double(regFloat(status, 4))) + 0.000001) / 100)
                         : QStringLiteral("—");
    d.ratedVoltage = flickSetFloat(settings, 0xF10A);
    d.pstInterval = flickSetFloat(settings, 0xF102);
    d.dmin = flickSetFloat(settings, 0xF10C);
    d.dcLimit = flickSetFloat(settings, 0xF110);
    d.dmaxLimit = flickSetFloat(settings, 0xF112);
    d.tmaxLimit = flickSetFloat(settings, 0xF114);
    d.tmaxThreshold = flickSetFloat(settings, 0xF116);
    d.pstLimit = flickSetFloat(settings, 0xF118);
    d.pltLimit = flickSetFloat(settings, 0xF11A);
    // These are byte offsets into the group that starts at F100, with two bytes per register: 56
    // is F11C and 28 is F10E.
    d.pltCount = qint32(regU32(settings, 56));
    d.recordSetting = qint32(regU32(settings, 28));
    d.recordCount = recorded;
    // Only records read from the meter are reported; the report marks itself partial when they
    // are fewer than the meter holds, and judges nothing it did not read.
    const int n = qMin(recorded, int(session->flickRaw.size() / 36));
    // Stops at the first record that was not read, so the report holds an unbroken run from the
    // start. With 25 records at the meter and the second block missing, it gets 20 and is marked
    // partial.
    for (int i = 0; i < n && session->flickRecordLoaded(i); ++i) {
        const QByteArray r = session->flickRaw.mid(36 * i, 36);
        IecFlickRecord rec;
        // Offsets within the 36-byte record: each four-byte float is followed by its signed 16-bit
        // state. Bytes 0 to 1 and 20 to 23 are not used here.
        rec.dc = double(regFloat(r, 2));
        rec.dcState = qint16(regU16(r, 6));
        rec.dmax = double(regFloat(r, 8));
        rec.dmaxState = qint16(regU16(r, 12));
        rec.tmax = double(regFloat(r, 14));
        rec.tmaxState = qint16(regU16(r, 18));
        rec.pst = double(regFloat(r, 24));
        rec.pstState = qint16(regU16(r, 28));
        rec.plt = double(regFloat(r, 30));
        rec.pltState = qint16(regU16(r, 34));
        d.records.append(rec);
    }
    d.recordsRead = qint32(d.records.size());
    d.partial = regU32(settings, 0) == 0 || d.recordsRead < recorded;
    showFlickRecords();
    // A meter that holds no records still gives a report. It fails only if the meter has records
    // and none could be loaded.
    if (!d.records.isEmpty() || recorded == 0) {
        showStatus(tr("Report data ready (%1 records)").arg(d.records.size()));
        return true;
    }
    showStatus(tr("Report data collection failed"));
    const QString e = session->bus->lastError;
    return fail(tr("No flicker records could be retrieved (from F130H, unit %1).\nInstrument returned: %2")
                    .arg(u)
                    .arg(e.isEmpty() ? tr("(empty)") : e));
}

// Returns a new document that the caller must delete, or null with the reason in err.
QTextDocument* PanelIec::buildReportDoc(QString* err)
{
    if (session->funcKind == IecFunc::Flicker) {
        IecFlickReportData d;
        return reportGatherFlick(d, err) ? IecReport::buildFlickerDoc(d) : nullptr;
    }
    if (session->funcKind == IecFunc::Harmonics) {
        IecReportData d;
        return reportGather(d, err) ? IecReport::buildHarmonicsDoc(d) : nullptr;
    }
    if (err)
        *err = tr("There is no report for the current function (%1).").arg(session->functionName(session->funcKind));
    return nullptr;
}

QTextDocument* PanelIec::reportDocument(QPointer<PanelIec>* self)
{
    QString err;
    QTextDocument* doc = buildReportDoc(&err);
    // Building the document delivers events, so the caller's guard is checked before this object
    // is used. If the panel is gone, the document is deleted here and no message appears. Callers
    // can treat null as "nothing more to do".
    if (!*self) {
        delete doc;
        return nullptr;
    }
    if (!doc)
        QMessageBox::warning(this, tr("Report"), err);
    return doc;
}

void PanelIec::reportPreview()
{
    QPointer<PanelIec> self(this);
    QTextDocument* doc = reportDocument(&self);
    if (!doc)
        return;
    QPrinter printer(QPrinter::HighResolution);
    IecReport::setUpPrinter(printer);
    // Made on the heap and watched: closing the panel during the preview takes the dialog with it.
    const QPointer<QPrintPreviewDialog> preview = new QPrintPreviewDialog(&printer, this);
    preview->setObjectName(QStringLiteral("reportPreview"));
    preview->setWindowTitle(tr("%1 · print preview")
                                .arg(session->funcKind == IecFunc::Flicker ? tr("IEC flicker test report")
                                                                           : tr("IEC harmonics test report")));
    preview->resize(1000, 780);
    // The handler keeps a plain pointer to the document and runs whenever the dialog repaints its
    // pages. The document must therefore outlive the dialog, and so must the printer on the stack.
    connect(preview, &QPrintPreviewDialog::paintRequested, preview,
            [doc](QPrinter* p) { IecReport::paintPages(p, doc); });
    preview->exec();
    // If the dialog went with the panel, the pointer is null and the delete does nothing.
    // Afterwards the panel may be used only if the guard still holds.
    delete preview.data();
    delete doc;
    if (self)
        showStatus(tr("Report preview closed"));
}

void PanelIec::reportExportPdf()
{
    QPointer<PanelIec> self(this);
    QTextDocument* doc = reportDocument(&self);
    if (!doc)
        return;
    QString err;
    const bool flicker = session->funcKind == IecFunc::Flicker;
    const QString proposed =
        QStringLiteral("report/") + (flicker ? IecReport::flickerPdfName() : IecReport::harmonicsPdfName());
    const QString path = QFileDialog::getSaveFileName(
        this, flicker ? tr("Export IEC flicker test report") : tr("Export IEC harmonics test report"), proposed,
        tr("PDF files (*.pdf)"));
    // The file dialog runs its own event loop, so the panel may be gone when it returns. The
    // document has no other owner and is deleted on each way out.
    if (!self) {
        delete doc;
        return;
    }
    if (path.isEmpty()) {
        delete doc;
        showStatus(tr("Export cancelled"));
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = IecReport::printPdf(doc, path, &err);
    // The wait cursor is taken back before the message boxes open, so they appear with the normal
    // pointer.
    QGuiApplication::restoreOverrideCursor();
    delete doc;
    if (ok) {
        showStatus(tr("Report exported"));
        QMessageBox::information(this, tr("Report"), tr("Saved:\n%1").arg(QDir::toNativeSeparators(path)));
    } else {
        QMessageBox::warning(this, tr("Report"), tr("Export failed: %1").arg(err));
        showStatus(tr("Report export failed"));
    }
}
