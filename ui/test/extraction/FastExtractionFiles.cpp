// The dip-extraction page's files: the derived curves exported to CSV (whole record or band), the
// record opened in the interpolating CSV viewer, and the import of an exported file or of a file
// of raw channels, after which the dip is evaluated again.
#include "ui/test/extraction/FastExtraction.h"

#include "app/services/OutputDirectory.h"
#include "app/services/messgeWindow.h"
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
#include "ui/test/extraction/session/BoundedLineReader.h"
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
constexpr int kEventsEvery = 10000;
constexpr int kFirstDerivedCurve = 12;
constexpr int kLeafType = 2;
// Lines of these files are a few hundred bytes; a longer one is no line of them.
constexpr qint64 kMaxLineBytes = 64 * 1024;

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
    const int j = samplingIndex + dialog.extraction->currentIndex();
    const int step = j == 0 ? 1 : 4 << j;
    showProcessingMessage(tr("Data processing..."));
    const bool written = writeCsv(range, step, dialog.path);
    closeProcessingMessage();
    if (written)
        QMessageBox::information(nullptr, tr("Export Csv"), dialog.path + tr(" Export succeeded!"));
    else
        QMessageBox::warning(nullptr, tr("Export Csv"), dialog.path + tr(" Export failed!"));
}

bool FastExtraction::writeCsv(bool range, int step, const QString& path)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() < 10)
        return false;
    const double lower = range ? selectBand()->leftKey : 1.0;
    const double upper = range ? selectBand()->rightKey : double(m_curves->sampleCount);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::System);

    QList<QCPGraph*> curves;
    out << tr("Time") << "(ms)";
    for (int k = kFirstDerivedCurve; k < plot->graphCount(); ++k) {
        if (!plot->graph(k)->visible())
            continue;
        curves << plot->graph(k);
        out << ',' << plot->graph(k)->name();
    }
    out << '\n';

    const auto rows = plot->graph(0)->data();
    auto it = rows->findBegin(lower, true);
    const auto end = rows->findEnd(upper, true);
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
                while (p != data->constEnd() && p->key <= key)
                    ++p;
                double value = 0.0;
                if (!data->isEmpty())
                    value = p == data->constBegin() ? p->value : (p - 1)->value;
                out << ',' << QString::number(value, 'g', QLocale::FloatingPointShortest);
            }
            out << '\n';
        }
        if ((n + 1) % kEventsEvery == 0)
            processEventsNow();
    }
    out.flush();
    file.close();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}

void FastExtraction::onAnalysisTriggered()
{
    if (m_panel->plotQh->plot()->graphCount() <= 9)
        return;
    showProcessingMessage(tr("Data processing..."));
    writeCsv(false, 1, QStringLiteral("mvtmp"));
    auto* viewer = new UiInputLerp;
    viewer->setAttribute(Qt::WA_QuitOnClose, false);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(tr("Analysis"));
    viewer->loadCsvFile(QStringLiteral("mvtmp"), true);
    g_processingShown = false;
    if (g_processingWindow)
        g_processingWindow->label->setText(tr("Open Csv file,OK!"));
    // The message stays half a second; the page keeps running meanwhile.
    QPointer<UiInputLerp> shown(viewer);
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

bool FastExtraction::importCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("Error"), tr("Cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    showProcessingMessage(tr("Data processing..."));
    samplingIndex = samplingCombo->currentIndex();
    samplesPerPoint = samplingIndex == 0 ? 1 : 4 << samplingIndex;
    clearChart();
    m_panel->clearCompare();
    m_panel->tablegrid->setRowCount(100);
    m_curves->idle = false;
    prepareChart();
    m_curves->sampleCount = 0;
    m_curves->firstKey = 0;
    m_frame->link->reader().setFrameChannels(DipCurveAccumulator::kChannels);

    // Read line by line, never more than one line held.
    BoundedLineReader lines(&file, kMaxLineBytes);
    QByteArray header;
    QByteArray first;
    bool tooLong = false;
    lines.next(header, tooLong);
    while (lines.next(first, tooLong) && (tooLong || first.trimmed().isEmpty())) {
    }
    qint64 micros = 0;
    if (ExtractionCsv::exportedTime(QString::fromLocal8Bit(first.split(',').value(0)), micros))
        readExportedRecord(lines, header, first);
    else if (!first.trimmed().isEmpty())
        readRawRecord(lines, first);
    file.close();

    rebuildCurves();
    analyseDips();
    m_curves->idle = true;
    if (g_processingShown)
        closeProcessingMessage();
    return true;
}

void FastExtraction::readRawRecord(BoundedLineReader& lines, const QByteArray& firstLine)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    const int channels = qMin(plot->graphCount(), DipCurveAccumulator::kChannels);
    QByteArray line = firstLine;
    bool first = true;
    bool tooLong = false;
    qint64 count = 0;
    DipCurveAccumulator::Point point;
    do {
        double ms = 0.0;
        std::array<double, DipCurveAccumulator::kChannels> values {};
        if (tooLong || !ExtractionCsv::rawLine(line, ms, values))
            continue;
        const qint64 key = qMax<qint64>(0, ExtractionCsv::keyOfMs(ms));
        m_curves->sampleCount = quint64(key);
        if (first) {
            m_curves->firstKey = quint64(key);
            first = false;
        }
        for (int c = 0; c < channels; ++c)
            plot->graph(c)->addData(double(key), values[size_t(c)]);
        // The derived curves as a capture would have drawn them, from the file's first sample on.
        if (accumulator.push(values.data(), DipCurveAccumulator::kChannels, point).plotted)
            plotDerivedCurves(point, m_curves->firstKey);
        if (++count % kEventsEvery == 0)
            processEventsNow();
    } while (lines.next(line, tooLong));
}

void FastExtraction::readExportedRecord(BoundedLineReader& lines, const QByteArray& header, const QByteArray& firstLine)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    // Columns after the time name derived curves of the chart.
    QList<QCPGraph*> columns;
    const QList<QByteArray> names = header.trimmed().split(',');
    for (int i = 1; i < names.size(); ++i) {
        QCPGraph* target = nullptr;
        const QString name = QString::fromLocal8Bit(names.at(i)).trimmed();
        for (int k = kFirstDerivedCurve; k < plot->graphCount() && !target; ++k) {
            if (plot->graph(k)->name() == name)
                target = plot->graph(k);
        }
        columns << target;
    }
    // Keys count from the file's first row; channel 1 keeps the rows' keys without values.
    const double gap = std::numeric_limits<double>::quiet_NaN();
    qint64 origin = 0;
    ExtractionCsv::exportedTime(QString::fromLocal8Bit(firstLine.split(',').value(0)), origin);
    QByteArray line = firstLine;
    bool tooLong = false;
    qint64 count = 0;
    do {
        if (tooLong)
            continue;
        const QList<QByteArray> fields = line.split(',');
        qint64 micros = 0;
        if (!ExtractionCsv::exportedTime(QString::fromLocal8Bit(fields.value(0)), micros))
            continue;
        const double key = double(std::llround(double(micros - origin) / (ExtractionCsv::kMsPerKey * 1000.0)));
        m_curves->sampleCount = quint64(qMax(0.0, key));
        if (plot->graphCount() > 0)
            plot->graph(0)->addData(key, gap);
        for (int i = 0; i < columns.size() && i + 1 < fields.size(); ++i) {
            bool ok = false;
            const double value = fields.at(i + 1).trimmed().toDouble(&ok);
            if (columns.at(i) && ok)
                columns.at(i)->addData(key, value);
        }
        if (++count % kEventsEvery == 0)
            processEventsNow();
    } while (lines.next(line, tooLong));
}

void FastExtraction::rebuildCurves()
{
    showProcessingMessage(tr("Data processing..."));
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (m_curves->sampleCount < 10000000)
        plot->rescaleAxes();
    m_panel->clearTracers();
    plot->clearItems();
    if (plot->graphCount() > 0)
        m_curves->toggleZoomWindow();

    QTreeWidgetItem* current = curveTree->currentItem();
    int entry = 0;
    for (QTreeWidgetItemIterator it(curveTree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() != kLeafType)
            continue;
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
        plot->deselectAll();
        plot->graph(index)->setSelection(QCPDataSelection(QCPDataRange(5, 15)));
        m_panel->addCompare();
    }
    m_panel->createZoomMarkItems(zoom);
    m_panel->scrollArea->verticalScrollBar()->setValue(0);
    curveTree->verticalScrollBar()->setValue(0);
    m_curves->idle = true;
}
