#pragma once

#include "viewers/UiInput.h"

class QCPDocumentObject;
class UiInputLerpDrop;

// The interpolating CSV curve viewer: the plain viewer's window over a canvas whose data table
// shows every row of the row store. Curves are keyed by row index and drawn as straight segments
// between rows; the cursor and the zoom window's edges read times interpolated between the two
// rows' time stamps. Instrument pages fill its tree and table themselves and extend the curves
// with appendGraphRows. Closing it with a large table releases the rows in steps after the close;
// a window shown again starts on an empty table with the same columns.
class UiInputLerp : public UiInput
{
    Q_OBJECT

public:
    explicit UiInputLerp(QWidget* parent = nullptr);
    ~UiInputLerp() override;

    // The report document as a picture on the clipboard.
    void copyReportPicture(QTextEdit* editor);

    // The window's canvas (UiInput::canvas) by its own type.
    UiInputLerpDrop* canvas = nullptr;

protected:
    EdgeTime edgeTime(double key) const override;
    void placeBandLabels(bool leftFound, bool rightFound, bool fromBand) override;
    EnvelopeGraph::Missing missingRows() const override;
    QString previewTitle() const override;
    void insertPlotPicture(QTextCursor& cursor, QCustomPlot* plot, int width, int height) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    qint64 askAbove() const override;
    void releaseRows() override;

private:
    QCPDocumentObject* m_plotObject = nullptr;
};
