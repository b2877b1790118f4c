#pragma once

#include "libs/report/ReportTemplate.h"

#include <QImage>

// A report laid out into pages, with every value and image filled in. The painter and the HTML
// writer both draw from it, so every output shows the same content.

struct RenderedItem
{
    ReportItem item;    // geometry relative to the band
    QString text;       // text fields: placeholders replaced
    QImage image;       // image fields: null when the owner gave none
};

struct RenderedBand
{
    ReportBandKind kind = ReportBandKind::Data;
    QRectF rect;        // on the page
    int recNo = 0;
    QList<RenderedItem> items;
};

struct RenderedPage
{
    int templatePage = 0;
    QSizeF size;
    QList<RenderedBand> bands;
};

struct ReportDocument
{
    QString title;
    QList<RenderedPage> pages;

    int bandCount(ReportBandKind kind) const
    {
        int n = 0;
        for (const RenderedPage& p : pages)
            for (const RenderedBand& b : p.bands)
                n += b.kind == kind ? 1 : 0;
        return n;
    }
};
