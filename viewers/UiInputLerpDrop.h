#pragma once

#include "viewers/UiInputDrop.h"

// The plot canvas of the interpolating CSV viewer: the plain viewer's canvas over a data table
// that holds every row itself (no row store). A key between two rows is a time between their
// time stamps: the cursor's label on the strip reads the linearly interpolated time. The
// comparison plot keys are samples (0.078125 ms each). Instrument pages label the blocks they
// append with addMark.
class UiInputLerpDrop : public UiInputDrop
{
    Q_OBJECT

public:
    explicit UiInputLerpDrop(QWidget* parent = nullptr);

    // A labelled light grey line on the strip at key, the text's blanks turned into line breaks
    // (date over time); the line goes with its label, and clearing the marks removes both.
    void addMark(double key, const QString& text);

    int rowCount() const override;
    QString rowText(int row) const override;
    void showRow(int row) override;

    // The data table handed over, and an empty one with the same columns put in its place. The
    // caller owns the returned table; the canvas no longer refers to it.
    QTableWidget* takeTable();

protected:
    int cursorRow(double key) const override;
    QString cursorText(double key) const override;
};
