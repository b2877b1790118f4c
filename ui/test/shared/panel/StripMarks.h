#pragma once

#include <QPointer>

class QCheckBox;
class QColor;
class QCPAbstractItem;
class QCPItemLine;
class QCPItemText;
class QCustomPlot;
class QMouseEvent;
class QPen;
class QString;

// The time strip under a panel's chart: the read-out of the time under the pointer (a text in
// seconds, with an arrow from the strip's top on most panels) and the marks a double click fixes
// there with the read-out's text, each with its line, hidden one by one or cleared all together.
// Keys are samples at 12800 per second. The panels know the read-out and the mark whose menu is
// open by their own names.
class StripMarks
{
public:
    struct Style
    {
        Qt::Alignment alignment;      // of the read-out and the marks, right of their key
        bool singlePrecision = false; // keys and seconds worked out in float
        bool lineIsChild = true;      // a mark's line is its QObject child (else only named by it)
    };

    QPointer<QCPItemText> label;             // the read-out
    QPointer<QCPItemLine> line;              // its arrow or line
    QCPAbstractItem* markWithMenu = nullptr; // the mark whose menu is open
    Style style;

    // A text on strip in the read-out's look, placed by key and the strip's height.
    QCPItemText* makeText(QCustomPlot* strip, const QColor& colour) const;
    // The read-out's arrow, pointing down at it.
    QCPItemLine* makeArrow(QCustomPlot* strip) const;
    // An existing text or arrow given that look again (and brought to the top of its layer).
    void styleText(QCPItemText* text, const QColor& colour) const;
    static void styleArrow(QCPItemLine* arrow, const QPen& pen);
    // "1.234s" for a key.
    QString seconds(double key) const;

    // A mark with the read-out's text at the double-clicked key of plot (the strip or the chart);
    // false without a read-out to copy.
    bool fix(QCustomPlot* strip, QCustomPlot* plot, QMouseEvent* event) const;
    // The mark whose menu is open, and its line, hidden.
    void hideMarkWithMenu(QCustomPlot* strip);
    // Every item of the strip gone, the read-out with them; the read-out switch back on.
    void clearAll(QCustomPlot* strip, QCheckBox* track);
    // The read-out and its line shown or hidden.
    void showReadout(QCustomPlot* strip, bool on);
};
