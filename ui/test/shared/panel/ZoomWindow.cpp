/*
 * Sets the band's pixel range and switches the band, its items and two export actions together.
 */
#include "ui/test/shared/panel/ZoomWindow.h"

#include "toolkit/plot/QCPHighSelectRange.h"

#include <QAction>

void ZoomWindow::place(QCPHighSelectRange* band, int chartWidth)
{
    // Integer division drops the remainder: a width of 1003 gives 200, and so a band from 300 to
    // 600.
    const int fifth = chartWidth / 5;
    band->setPixelRange(fifth * 1.5, fifth * 3);
}

void ZoomWindow::show(QCPHighSelectRange* band, bool on, QAction* exportData, QAction* exportCurve)
{
    band->setVisible(on);
    const QList<QCPAbstractItem*> items = {band->startLabel, band->endLabel, band->widthLabel,
                                           band->startLine,  band->endLine,  band->bracketLine};
    // Items may be null and are skipped; band itself must exist.
    for (QCPAbstractItem* item : items) {
        if (item)
            item->setVisible(on);
    }
    if (exportData)
        exportData->setVisible(on);
    if (exportCurve)
        exportCurve->setVisible(!on);
}
