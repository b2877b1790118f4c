// The dip analysis of the dip-extraction page: the five inputs, the scan of the voltage and
// injected-current curves, and the band and marks that show the dip.
#include "ui/test/extraction/FastExtraction.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/extraction/ExtractionCurveList.h"
#include "ui/test/extraction/FastExtractiondrop.h"
#include "ui/test/extraction/session/DipScan.h"

#include <QLineEdit>
#include <QMessageBox>

namespace {
// The curves the scan reads, by their place in the chart.
constexpr int kVoltageCurve = 12;
// Derived RMS curves start at place 12 in channel order, so I2, channel 3 when counted from 0 in
// U1, I1, U2, I2, stands at 12 + 3 = 15.
constexpr int kCurrentCurve = 15;
// Compared exactly with the graph names, case included, so renaming these curves in the tree makes
// the analysis refuse the chart.
const QString kVoltageName = QStringLiteral("Urms1");
const QString kCurrentName = QStringLiteral("Irms2");

bool readNumber(QLineEdit* edit, double& value)
{
    bool ok = false;
    const double read = edit->text().trimmed().toDouble(&ok);
    if (ok)
        value = read;
    return ok;
}
}

void FastExtraction::analyseDips()
{
    // Zero stands for a mark that was not found. Clearing first means an analysis that stops early
    // does not leave the marks of the last one in dipResult.
    dip.markT0 = dip.markT1 = dip.markT2 = 0.0;
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() == 0) {
        QMessageBox::warning(this, tr("Prompt"), tr("Please do the FastExtraction-test and try again"));
        return;
    }
    // The inputs are checked before the curves, and each check shows its own message, so the user
    // sees one warning at a time.
    if (!readAnalysisInputs() || !dipCurvesReady())
        return;
    dipScan();
    showDip();
}

// Stores each number as soon as it is read. If the third input fails, the first two have already
// replaced their old values while the rest keep theirs.
bool FastExtraction::readAnalysisInputs()
{
    double injection = 0.0;
    if (!readNumber(injectionEdit, injection)) {
        QMessageBox::warning(this, tr("Prompt"), tr("Please confirm that the injection current is a valid number."));
        return false;
    }
    // Ninety percent of the entered current is enough to count as injection: 10 A gives a
    // threshold of 9 A.
    dip.injectionThreshold = injection * 0.9;
    if (!readNumber(dropToEdit, dip.dropToVoltage)) {
        QMessageBox::warning(this, tr("Prompt"), tr("Please confirm that the voltage drop to(V) is a valid number."));
        return false;
    }
    if (!readNumber(ratedVoltageEdit, dip.ratedVoltage)) {
        QMessageBox::warning(this, tr("Prompt"), tr("Please confirm that the rated voltage is a valid number."));
        return false;
    }
    // The scan uses neither the rated power nor the reference frequency, yet both must be valid
    // numbers for it to run.
    if (!readNumber(ratedPowerEdit, ratedPower)) {
        QMessageBox::warning(this, tr("Prompt"), tr("Please confirm that the rated power is a valid number."));
        return false;
    }
    if (!readNumber(refFrequencyEdit, refFrequency)) {
        QMessageBox::warning(this, tr("Prompt"), tr("Please confirm that the reference frequency is a valid number."));
        return false;
    }
    return true;
}

// The scan reads the chart's curves by their place; a tree of other curves, or a record whose
// curves hold no points, would give marks of the wrong quantities or none at all.
bool FastExtraction::dipCurvesReady()
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    const auto nameAt = [plot](int index) {
        // graph() returns null for an index out of range, so the count is checked before the name
        // is read.
        return index < plot->graphCount() ? plot->graph(index)->name() : tr("no curve");
    };
    if (nameAt(kVoltageCurve) != kVoltageName || nameAt(kCurrentCurve) != kCurrentName) {
        // Places are shown counted from one, as 13 and 16. The two names found go in through a
        // single arg call, so a percent mark in the first cannot be taken for the second's place.
        QMessageBox::warning(this, tr("Prompt"),
                             tr("The dip analysis needs the curve %1 as curve %2 and %3 as curve %4; the chart holds "
                                "%5 and %6 there.")
                                 .arg(kVoltageName)
                                 .arg(kVoltageCurve + 1)
                                 .arg(kCurrentName)
                                 .arg(kCurrentCurve + 1)
                                 .arg(nameAt(kVoltageCurve), nameAt(kCurrentCurve)));
        return false;
    }
    // dipScan reads the first current point without a check of its own, so an empty curve must be
    // stopped here.
    for (int index : {kVoltageCurve, kCurrentCurve}) {
        if (plot->graph(index)->data()->isEmpty()) {
            QMessageBox::warning(this, tr("Prompt"),
                                 tr("The curve %1 holds no points: only curves ticked during the capture get them.")
                                     .arg(plot->graph(index)->name()));
            return false;
        }
    }
    return true;
}

// Walks both curves once, side by side, which relies on their points being sorted by key as
// QCustomPlot stores them. Call it only after dipCurvesReady has returned true.
void FastExtraction::dipScan()
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    const auto voltage = plot->graph(kVoltageCurve)->data();
    const auto current = plot->graph(kCurrentCurve)->data();
    DipScan scan(dip.dropToVoltage, dip.ratedVoltage, dip.injectionThreshold);
    // The current at each voltage point's key: its last point at or before it (its first before it starts).
    auto next = current->constBegin();
    double injected = next->value;
    for (auto it = voltage->constBegin(); it != voltage->constEnd(); ++it) {
        // With current points at keys 0, 64 and 128, a voltage point at key 100 takes the value
        // from 64; next then waits at 128 for a later voltage point.
        while (next != current->constEnd() && next->key <= it->key) {
            injected = next->value;
            ++next;
        }
        scan.feed(it->key, it->value, injected);
    }
    const DipScan::Marks marks = scan.result();
    dip.markT0 = marks.t0;
    dip.markT1 = marks.t1;
    dip.markT2 = marks.t2;
    // Without a dip t0 is zero and showDip does not place the band, so bandStart may keep its
    // earlier value.
    if (marks.t0 > 0.0)
        bandStart = marks.bandStart;
    if (marks.hasBandEnd)
        bandEnd = marks.bandEnd;
}

void FastExtraction::showDip()
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->axisRectCount() == 0)
        return;
    QCPAxis* key = plot->axisRect(0)->axis(QCPAxis::atBottom);
    bandEnd = DipScan::boundBandEnd(bandEnd, double(m_curves->sampleCount));
    QCPHighSelectRange* band = selectBand();
    if (dip.markT0 > 0.0) {
        // The band is placed in pixels, so the keys are converted with the axis range now in view.
        // The keys passed on afterwards are read back from the band itself.
        band->setPixelRange(key->coordToPixel(bandStart), key->coordToPixel(bandEnd));
        rangDis(true, band->leftKey, band->rightKey);
        reSizer(QStringLiteral(" "));
    }
    band->updateItems();
    QCustomPlot* zoom = m_panel->plotM;
    if (zoom->itemCount() > 0)
        zoom->clearItems();
    // clearItems has deleted the marks of an earlier analysis, so new ones must be made before
    // updateZoomMarks can place them.
    m_panel->createZoomMarkItems(zoom);
    m_panel->updateZoomMarks(zoom, dip.markT0, dip.markT1, dip.markT2);
}
