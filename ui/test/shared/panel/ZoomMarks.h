#pragma once

#include <QFont>
#include <QList>
#include <QPointer>

#include <functional>

class QCPItemLine;
class QCPItemText;
class QCustomPlot;
class QMouseEvent;

// The time marks T0, T1, T2 (and T3 on the ride-through pages) over a plot that holds curves: per
// mark a label with its time in ms above a short tick, and between neighbouring marks the span in
// ms under an arrow that joins their labels. Keys are samples at 12800 per second. Every item
// carries its role, so that the marks of a plot other than the panel's comparison plot (a report
// picture) are found again; those of the comparison plot are kept here, where each panel knows
// them by its own names, with the marks the mouse holds while it drags them.
class ZoomMarks
{
public:
    // How the page families draw and handle their marks.
    struct Style
    {
        int count = 3;                 // 3, or 4 with T3 shown only when it lies past T2
        QFont markFont;                // the marks' labels
        QFont spanFont;                // the spans between them
        Qt::Alignment firstAlignment;  // T0's label, left of its tick
        Qt::Alignment alignment;       // the other labels and the spans
        bool byKind = false;           // made as labels (T0, T2, T1), ticks, spans, arrows; else per mark
        bool blankTexts = true;        // new labels without text (else the library's placeholder)
        bool onceWithCurves = false;   // made on a plot that holds curves (else on one without items)
        bool hideAtZero = false;       // a mark placed at key 0 is hidden with its spans, for good
        Qt::CursorShape dragCursor = Qt::SizeHorCursor;
        // The time of a key in ms; none: keys are samples at 12800 per second.
        std::function<double(double key)> msAt;
    };

    QPointer<QCPItemText> labels[4];
    QPointer<QCPItemLine> ticks[4];
    QPointer<QCPItemText> spans[3];
    QPointer<QCPItemLine> arrows[3];
    bool held[4] = {false, false, false, false};

    Style style;

    // The marks' items on plot; kept when plot is the panel's comparison plot.
    void create(QCustomPlot* plot, QCustomPlot* comparison);
    // The marks at keys (keys[3] for T3 only) on a plot that holds curves.
    void place(QCustomPlot* plot, QCustomPlot* comparison, const double keys[4]);

    // The mouse over the comparison plot: a left press holds the marks whose tick lies within five
    // pixels; a move shows that a tick can be grabbed, takes the held marks to the pointer's key
    // (the marks moved are returned, key set to it) and writes the spans anew; the release lets go.
    void press(QCustomPlot* plot, QMouseEvent* event);
    QList<int> drag(QCustomPlot* plot, QMouseEvent* event, double& key);
    void release(QCustomPlot* plot);

    // "12.5": samples as ms with one decimal.
    static QString msText(double samples);

private:
    void placeMark(QCPItemText* label, QCPItemLine* tick, double key, int n) const;
    void placeSpan(QCPItemText* span, double from, double to) const;
    double ms(double key) const;
    bool complete(QCustomPlot* plot) const;
    void writeSpans();
};
