// The dip-extraction page's files: the derived curves exported to CSV (whole record or band), the
// record opened in the interpolating CSV viewer, and the import of an exported file or of a file
// of raw channels, after which the dip is evaluated again.
#include "ui/test/extraction/FastExtraction.h"

#include "app/services/OutputDirectory.h"
#include "app/services/messgeWindow.h"
#include "platform/ReplacingFile.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/x1Ticker.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/shared/link/LinkPageFrame.h"
#include "ui/test/shared/session/TestPageLink.h"
#include "ui/test/shared/DlgExport.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/extraction/ExtractionCurveList.h"
#include "ui/test/extraction/FastExtractiondrop.h"
#include "ui/test/shared/session/SampleCsvReader.h"
#include "ui/test/extraction/session/ExtractionCsv.h"
#include "ui/test/shared/session/TestPageLink.h"
#include "viewers/UiInputLerp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>
#include <limits>
#include <vector>

namespace {
// Rows handled between two passes of the event loop, so that a long export or import still
// repaints without paying for a pass at each row.
constexpr int kEventsEvery = 10000;
// Graphs 0 to 11 hold the twelve channels, so the derived curves start at index 12. The curve tree
// keeps the same order, which lets rebuildCurves() skip its first twelve leaves with this number.
constexpr int kFirstDerivedCurve = 12;
// Has to equal the leaf type the tree is built with, since rebuildCurves() picks the curves out of
// the tree by item type.
constexpr int kLeafType = 2;

// Lets paints and timers run inside a long loop. User input is held back until the loop is over,
// so a click cannot start a second import or export on the curves being walked.
void processEventsNow()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
}

void FastExtraction::exportCsv(bool range)
{
    if (m_panel->plotQh->plot()->graphCount() <= 9)
        return;
    DlgExport dialog(this);
    // The finest thinning offered is the capture's own.
    for (int i = 0; i < samplingIndex && dialog.extraction->count() > 1; ++i)
        dialog.extraction->removeItem(0);
    dialog.extraction->setCurrentIndex(0);
    dialog.setWindowTitle(tr("Ecport csv"));
    dialog.setFixedSize(350, 250);
    dialog.split->hide();
    dialog.splitLabel->hide();
    // Named so that the page's import offers it again.
    dialog.setPath(OutputDirectory::instance().filePath(
        QStringLiteral("FastExtraction") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss"))
        + QStringLiteral(".csv")));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog's list lost its first samplingIndex entries, so the chosen position is shifted
    // back to the full scale. With samplingIndex 2 and the second entry chosen, j is 3 and step is
    // 4 << 3 = 32 samples; j 0 stands for every sample.
    const int j = samplingIndex + dialog.extraction->currentIndex();
    const int step = j == 0 ? 1 : 4 << j;
    showProcessingMessage(tr("Data processing..."));
    QString reason;
    // The reason stays empty when writeCsv() refuses for want of curves, and the warning then
    // leaves out its second line.
    const bool written = writeCsv(range, step, dialog.path, &reason);
    closeProcessingMessage();
    if (written)
        QMessageBox::information(nullptr, tr("Export Csv"), dialog.path + tr(" Export succeeded!"));
    else
        QMessageBox::warning(nullptr, tr("Export Csv"),
                             dialog.path + tr(" Export failed!") + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
}

// Walks the rows of graph 0, whose keys are the rows of the table, and moves one iterator per
// visible derived curve along with them. Step is counted in samples, not in rows. Returns false
// with fewer than ten graphs, when the file cannot be opened or when the commit fails.
bool FastExtraction::writeCsv(bool range, int step, const QString& path, QString* reason)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() < 10)
        return false;
    const double lower = range ? selectBand()->leftKey : 1.0;
    const double upper = range ? selectBand()->rightKey : double(m_curves->sampleCount);
    ReplacingFile file(path);
    if (!file.open(reason, QIODevice::Text))
        return false;
    QTextStream out(file.device());
    out.setEncoding(QStringConverter::System);

    QList<QCPGraph*> curves;
    // The first column holds each row's date and time with its microseconds, not milliseconds.
    out << tr("Date time");
    for (int k = kFirstDerivedCurve; k < plot->graphCount(); ++k) {
        if (!plot->graph(k)->visible())
            continue;
        curves << plot->graph(k);
        out << ',' << plot->graph(k)->name();
    }
    out << '\n';

    const auto rows = plot->graph(0)->data();
    // The expanded search also takes the point just before the lower key and the one just after
    // the upper key. A record imported from an exported file starts at key 0, and this is what
    // brings that row in although the lower bound is 1.
    auto it = rows->findBegin(lower, true);
    const auto end = rows->findEnd(upper, true);
    // The plotted rows are already samplesPerPoint apart, so the step is divided by that. Step 32
    // on a chart with 16 samples per point writes each second row; step 1 gives 0, which is raised
    // to 1 and writes all rows.
    const int thinning = qMax(1, step / qMax(1, samplesPerPoint));
    // Each curve's value at a row: its last point at or before the row's key.
    std::vector<QCPGraphDataContainer::const_iterator> at;
    for (QCPGraph* curve : curves)
        at.push_back(curve->data()->constBegin());
    qint64 n = 0;
    double previous = it != end ? it->key : 0.0;
    for (; it != end; ++it, ++n) {
        const double key = it->key;
        // Stretches plotted at the full rate (keys one apart) are written in full.
        const bool written = n % thinning == 0 || key <= previous + 1.0;
        previous = key;
        if (written) {
            out << ExtractionCsv::timeText(timeTicker->startTime, key);
            for (int c = 0; c < curves.size(); ++c) {
                const auto data = curves.at(c)->data();
                auto& p = at[size_t(c)];
                // Row keys ascend, so the iterator never has to go back and a curve is passed
                // through once for the whole export. It stops at the first point after the key,
                // which makes p - 1 the point in force at this row.
                while (p != data->constEnd() && p->key <= key)
                    ++p;
                // An empty curve is written as 0, and a row before a curve's first point takes
                // that first point's value, so each row has as many fields as the header.
                double value = 0.0;
                if (!data->isEmpty())
                    value = p == data->constBegin() ? p->value : (p - 1)->value;
                // The shortest text that reads back as the same double. QString::number() does not
                // follow the user's locale, so a decimal comma cannot split the field in two.
                out << ',' << QString::number(value, 'g', QLocale::FloatingPointShortest);
            }
            out << '\n';
        }
        // Rows left out by the thinning count too, so a coarse export passes through the event
        // loop as often as a full one.
        if ((n + 1) % kEventsEvery == 0)
            processEventsNow();
    }
    // The stream holds text in its own buffer and is destroyed only after the return value is
    // computed; without the flush the end of the table would miss the commit.
    out.flush();
    return file.commit(reason);
}

void FastExtraction::onAnalysisTriggered()
{
    if (m_panel->plotQh->plot()->graphCount() <= 9)
        return;
    showProcessingMessage(tr("Data processing..."));
    // Step 1 writes all plotted rows of the whole record. The name is fixed and relative to the
    // working directory, so each call uses the same file, which the viewer then loads.
    writeCsv(false, 1, QStringLiteral("mvtmp"));
    auto* viewer = new UiInputLerp;
    // Closing the viewer does not count towards ending the application. It has no parent and frees
    // itself on close, which is why the timer below holds it through a guarded pointer.
    viewer->setAttribute(Qt::WA_QuitOnClose, false);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(tr("Analysis"));
    viewer->loadCsvFile(QStringLiteral("mvtmp"), true);
    g_processingShown = false;
    if (g_processingWindow)
        g_processingWindow->label->setText(tr("Open Csv file,OK!"));
    // The message stays half a second; the page keeps running meanwhile.
    QPointer<UiInputLerp> shown(viewer);
    // The page is the timer's context, so the call is dropped if the page is destroyed first. If
    // the viewer is already gone, only the message is closed.
    QTimer::singleShot(500, this, [shown] {
        closeProcessingMessage();
        if (shown)
            shown->showMaximized();
    });
}

void FastExtraction::onImportTriggered()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Open FastExtraction file"), QString(),
                                                      QStringLiteral("CSV(FastExtraction*.csv)"));
    if (path.isEmpty())
        return;
    importCsv(path);
}

// Returns true once a table was read, even if some of its lines were skipped; the skipped ones are
// reported at the end. The curves are rebuilt before the dip is evaluated.
bool FastExtraction::importCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("Error"), tr("Cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    // Read line by line, never more than one line held. The first line that is not blank says
    // which of the two tables the file is; nothing on the page changes until it has given a row.
    SampleCsvReader reader(&file);
    QByteArray header;
    QByteArray line;
    bool read = false;
    // The first data line decides the kind of table, and by then the reader has moved past it. It
    // is therefore handed on to the chosen function, which would otherwise lose the first row.
    if (reader.readHeader(&header) && reader.nextLine(line)) {
        qint64 micros = 0;
        if (ExtractionCsv::isExportedLine(line, micros))
            read = readExportedRecord(reader, header, line);
        else
            read = readRawRecord(reader, line);
    }
    file.close();
    if (!read) {
        QMessageBox::warning(this, tr("Import"), tr("%1 cannot be imported: %2").arg(path, reader.log().message()));
        return false;
    }
    rebuildCurves();
    analyseDips();
    m_curves->idle = true;
    if (g_processingShown)
        closeProcessingMessage();
    // What was read is shown; what was not is said.
    if (reader.log().skipped() > 0)
        QMessageBox::warning(this, tr("Import"), tr("%1: %2").arg(path, reader.log().message()));
    return true;
}

// Empties the page and makes the chart's graphs anew for a record starting at firstKey. Both
// readers call it only with a usable first row in hand, so a file without one leaves the old
// curves in place. The page stays marked busy until rebuildCurves() sets idle again.
void FastExtraction::beginImport(quint64 firstKey)
{
    showProcessingMessage(tr("Data processing..."));
    samplingIndex = samplingCombo->currentIndex();
    // The same scale as in exportCsv(): index 0 gives 1 sample per point, index 1 gives 8, index 3
    // gives 32. The finest export step thus equals the distance of the plotted points.
    samplesPerPoint = samplingIndex == 0 ? 1 : 4 << samplingIndex;
    clearChart();
    m_panel->clearCompare();
    m_panel->tablegrid->setRowCount(100);
    m_curves->idle = false;
    prepareChart();
    m_curves->sampleCount = firstKey;
    m_curves->firstKey = firstKey;
    m_frame->link->reader().setFrameChannels(DipCurveAccumulator::kChannels);
}

// Takes the line already read as the first row, or the next usable row if that line is refused.
// The key of that row becomes the record's first key. Returns false, with the page unchanged, when
// no row is usable.
bool FastExtraction::readRawRecord(SampleCsvReader& reader, const QByteArray& firstLine)
{
    SampleCsvReader::Row row;
    if (!reader.readRow(firstLine, row) && !reader.next(row))
        return false;
    beginImport(quint64(row.key));
    QCustomPlot* plot = m_panel->plotQh->plot();
    const int channels = qMin(plot->graphCount(), DipCurveAccumulator::kChannels);
    DipCurveAccumulator::Point point;
    do {
        m_curves->sampleCount = quint64(row.key);
        // The channels get a point for each row, while the derived curves get one only when the
        // accumulator reports a point to plot.
        for (int c = 0; c < channels; ++c)
            plot->graph(c)->addData(double(row.key), row.values[size_t(c)]);
        // The derived curves as a capture would have drawn them, from the file's first sample on.
        if (accumulator.push(row.values.data(), DipCurveAccumulator::kChannels, point).plotted)
            plotDerivedCurves(point, m_curves->firstKey);
        if (reader.log().rows() % kEventsEvery == 0)
            processEventsNow();
    } while (reader.next(row));
    return true;
}

bool FastExtraction::readExportedRecord(SampleCsvReader& reader, const QByteArray& header, const QByteArray& firstLine)
{
    // Keys count from the file's first row; channel 1 keeps the rows' keys without values.
    const QList<QByteArray> names = header.trimmed().split(',');
    const int fieldCount = int(names.size());
    qint64 origin = 0;
    // Called again for its output alone: the time of the first line in microseconds, from which
    // the keys of all rows are counted.
    ExtractionCsv::isExportedLine(firstLine, origin);
    QList<QByteArray> fields;
    qint64 key = 0;
    const auto readLine = [&](const QByteArray& line) {
        return ExtractionCsv::exportedRow(line, fieldCount, origin, reader.lineNumber(), reader.log(), key, fields);
    };
    QByteArray line;
    // Passes over refused lines until one parses, leaving its result in key and fields; false
    // means the file has ended.
    const auto nextRow = [&] {
        while (reader.nextLine(line)) {
            if (readLine(line))
                return true;
        }
        return false;
    };
    if (!readLine(firstLine) && !nextRow())
        return false;

    // Keys are relative to the origin, so the record starts at 0 whatever its time of day.
    beginImport(0);
    QCustomPlot* plot = m_panel->plotQh->plot();
    // Columns after the time name derived curves of the chart.
    QList<QCPGraph*> columns;
    for (int i = 1; i < names.size(); ++i) {
        QCPGraph* target = nullptr;
        // The header was written in the system's encoding and is decoded the same way; otherwise a
        // name with non-ASCII letters would find no curve.
        const QString name = QString::fromLocal8Bit(names.at(i)).trimmed();
        for (int k = kFirstDerivedCurve; k < plot->graphCount() && !target; ++k) {
            if (plot->graph(k)->name() == name)
                target = plot->graph(k);
        }
        // A column without a matching curve is kept as null, so that column i still belongs to
        // field i + 1.
        columns << target;
    }
    m_curves->firstKey = 0;
    // A NaN value is drawn as a gap, yet the point keeps its key. writeCsv() walks the keys of
    // graph 0, so an imported record can be exported again.
    const double gap = std::numeric_limits<double>::quiet_NaN();
    do {
        m_curves->sampleCount = quint64(key);
        if (plot->graphCount() > 0)
            plot->graph(0)->addData(double(key), gap);
        for (int i = 0; i < columns.size() && i + 1 < fields.size(); ++i) {
            bool ok = false;
            // An empty or unreadable field fails the conversion, and that curve gets no point at
            // this key; the other fields of the row are still used.
            const double value = fields.at(i + 1).trimmed().toDouble(&ok);
            if (columns.at(i) && ok)
                columns.at(i)->addData(double(key), value);
        }
        if (reader.log().rows() % kEventsEvery == 0)
            processEventsNow();
    } while (nextRow());
    return true;
}

// Puts the derived curves ticked in the tree back on the chart after an import, then shows the
// whole record and refills the comparison plot.
void FastExtraction::rebuildCurves()
{
    showProcessingMessage(tr("Data processing..."));
    QCustomPlot* plot = m_panel->plotQh->plot();
    // Rescaling has to look through the points of the curves, so it is left out from ten million
    // samples on. The time range of the first row is set further down in either case.
    if (m_curves->sampleCount < 10000000)
        plot->rescaleAxes();
    // The tracers go before clearItems(), which deletes the chart's items; tracers deleted
    // afterwards would refer to items that no longer exist.
    m_panel->clearTracers();
    plot->clearItems();
    if (plot->graphCount() > 0)
        m_curves->toggleZoomWindow();

    // The loop makes each ticked leaf current in turn, so the user's own choice is remembered and
    // put back after it.
    QTreeWidgetItem* current = curveTree->currentItem();
    int entry = 0;
    for (QTreeWidgetItemIterator it(curveTree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() != kLeafType)
            continue;
        // The counter advances for each leaf, ticked or not, because the increment stands first.
        // Leaves 0 to 11 are the channels and are passed over.
        if (entry++ < kFirstDerivedCurve || item->checkState(0) == Qt::Unchecked)
            continue;
        curveTree->setCurrentItem(item);
        // A curve of that name is already on the chart: nothing changes.
        m_curves->addGraph(item->text(0) + QStringLiteral("  ") + item->whatsThis(0));
        processEventsNow();
    }
    curveTree->setCurrentItem(current);
    closeProcessingMessage();

    if (plot->axisRectCount() > 0)
        plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(double(m_curves->firstKey), double(m_curves->sampleCount));
    QCustomPlot* zoom = m_panel->plotM;
    if (zoom->itemCount() > 0)
        zoom->clearItems();
    // The voltage and the injected current go to the comparison plot.
    for (int index : {12, 15}) {
        if (index >= plot->graphCount())
            continue;
        // addCompare() takes no argument, so the curve is marked by selection, and clearing the
        // selection first leaves just this one marked. The range covers points 5 to 14.
        plot->deselectAll();
        plot->graph(index)->setSelection(QCPDataSelection(QCPDataRange(5, 15)));
        m_panel->addCompare();
    }
    m_panel->createZoomMarkItems(zoom);
    m_panel->scrollArea->verticalScrollBar()->setValue(0);
    curveTree->verticalScrollBar()->setValue(0);
    m_curves->idle = true;
}
