#pragma once

#include "ui/test/shared/panel/TestPageCurveList.h"

class FastExtractiondrop;
class QCPRange;

// The curve list of the dip-extraction page on the test pages' one: a dropped curve item becomes a
// row of its own (adaptive sampling on, the derived curves listed in "ABdata"); a group's check
// box sets its curves', and showing or hiding a curve shows or hides its row; the band fills the
// time row of both tables and one row per shown derived curve of "ABdata"; "Y-zoom" changes the
// curve rows' heights, "XY-adaptive" fits each curve's values to the keys in view.
class ExtractionCurveList : public TestPageCurveList
{
    Q_OBJECT

public:
    ExtractionCurveList(QWidget* page, QTreeWidget* tree, FastExtractiondrop* panel);

    // Source number (third token of the dropped text) of every curve added by addGraph.
    QStringList curveSources;
    double yRangeUpper = 0.0;
    double yRangeLower = 0.0;

    void addGraph(const QString& source) override;
    void itemCheckChanged(QTreeWidgetItem* item, int column) override;
    void rangDis(bool on, double lower, double upper) override;
    void reSizer() override;
    // The "Zoom window" action: the band switch once the chart holds a curve.
    void zoomWindowAction();
    void growRows();
    void shrinkRows();
    void updateYAxisRange();
    void computeYRange(const QCPRange& keys, QCPGraph* graph);

private:
    void setCurveRowHeights(double height);
    // One "ABdata" row per shown derived curve holding points, from row 1: its values at the keys
    // A and B of the time row, and their difference.
    void writeCurveRows(double a, double b, bool insert);

    FastExtractiondrop* m_drop;
};
