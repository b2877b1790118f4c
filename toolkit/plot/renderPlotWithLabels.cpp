/*
 * Restyles the live plot for one rendering and then undoes it. Fonts, text colours and the
 * antialiasing setting are first saved in hashes keyed by the object they belong to. The styling
 * loops then write scaled values derived from those saved ones, the pixmap is taken, and the same
 * hashes drive the restoring loops.
 */
#include "toolkit/plot/renderPlotWithLabels.h"
#include "toolkit/plot/PlotPicture.h"

#include <QHash>
#include <cmath>
#include <qcustomplot.h>

namespace {

const QColor printTextColour(0, 180, 0);

struct AxisFonts
{
    QFont tickLabelFont;
    QFont labelFont;
};

// A plot can hold legends in any axis rect's inset layout, not just its default legend, so each
// rect is searched and elements of other types are skipped.
QList<QCPLegend*> insetLegends(QCPAxisRect* rect)
{
    QList<QCPLegend*> legends;
    QCPLayoutInset* inset = rect->insetLayout();
    for (int i = 0; i < inset->elementCount(); ++i)
        if (auto* legend = qobject_cast<QCPLegend*>(inset->elementAt(i)))
            legends.append(legend);
    return legends;
}

} // namespace

QFont scaledReportFont(const QFont& font, double factor)
{
    QFont scaled = font;
    // A font sized in pixels reports a point size of -1, so the sign tells which unit to scale.
    // With factor 1.25, 12 px becomes 15 px.
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * factor);
    else
        scaled.setPixelSize(qMax(1, int(std::lround(font.pixelSize() * factor))));
    return scaled;
}

QPixmap renderPlotWithLabels(QCustomPlot* plot, const QSize& size, int scale, double fontFactor)
{
    if (!plot)
        return QPixmap();

    // Everything is read before the first change, since these copies are the sole source for
    // restoring.
    const QCP::AntialiasedElements notAntialiased = plot->notAntialiasedElements();
    QHash<QCPAxis*, AxisFonts> axisFonts;
    QHash<QCPLegend*, QFont> legendFonts;
    QHash<QCPItemText*, QFont> textFonts;
    QHash<QCPItemText*, QColor> textColours;

    const QList<QCPAxisRect*> rects = plot->axisRects();
    for (QCPAxisRect* rect : rects)
        for (QCPAxis* axis : rect->axes())
            axisFonts.insert(axis, AxisFonts{axis->tickLabelFont(), axis->labelFont()});
    for (QCPAxisRect* rect : rects)
        for (QCPLegend* legend : insetLegends(rect))
            legendFonts.insert(legend, legend->font());
    for (int i = 0; i < plot->itemCount(); ++i) {
        if (auto* text = qobject_cast<QCPItemText*>(plot->item(i))) {
            textFonts.insert(text, text->font());
            textColours.insert(text, text->color());
        }
    }

    plot->setNotAntialiasedElements(QCP::aeNone);
    for (auto it = axisFonts.cbegin(); it != axisFonts.cend(); ++it) {
        // Scaling starts from the saved font, not the axis's current one, so a factor is applied
        // exactly once.
        it.key()->setTickLabelFont(scaledReportFont(it->tickLabelFont, fontFactor));
        it.key()->setLabelFont(scaledReportFont(it->labelFont, fontFactor));
    }
    for (auto it = legendFonts.cbegin(); it != legendFonts.cend(); ++it)
        it.key()->setFont(scaledReportFont(it.value(), fontFactor));
    for (auto it = textFonts.cbegin(); it != textFonts.cend(); ++it) {
        it.key()->setFont(scaledReportFont(it.value(), fontFactor));
        it.key()->setColor(printTextColour);
    }

    // The immediate replot is synchronous, so the layout already reflects the scaled fonts when
    // the pixmap is taken.
    plot->replot(QCustomPlot::rpImmediateRefresh);
    const QPixmap pixmap = plot->toPixmap(size.width(), size.height(), scale);

    for (auto it = axisFonts.cbegin(); it != axisFonts.cend(); ++it) {
        it.key()->setTickLabelFont(it->tickLabelFont);
        it.key()->setLabelFont(it->labelFont);
    }
    for (auto it = legendFonts.cbegin(); it != legendFonts.cend(); ++it)
        it.key()->setFont(it.value());
    for (auto it = textFonts.cbegin(); it != textFonts.cend(); ++it) {
        it.key()->setFont(it.value());
        if (textColours.contains(it.key()))
            it.key()->setColor(textColours.value(it.key()));
    }
    plot->setNotAntialiasedElements(notAntialiased);
    // Comes last, once the original fonts are back in place.
    PlotPicture::restoreLayout(plot);
    return pixmap;
}
