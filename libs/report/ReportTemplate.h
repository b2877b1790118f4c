#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The parsed form of a report template. All lengths are template units of 1/96 inch (a CSS
// pixel); an A4 page is 794 x 1123 units.

enum class ReportItemKind { Text, Image, Line, Rectangle };

struct ReportItem
{
    ReportItemKind kind = ReportItemKind::Text;
    QString name;               // field name; for an image the name asked for
    QRectF rect;                // relative to the band's top-left corner
    QLineF line;                // lines only, relative to the band
    QString text;               // text fields: may hold [name] placeholders
    QString fontFamily;         // empty: the application font's family
    double fontSize = 10.0;     // points
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;   // text and line colour
    QColor fill;                // invalid: no fill
    QColor border;              // invalid: no border
    double borderWidth = 1.0;   // border of text, image and rectangle, width of a line
    int decimals = -1;          // numbers in text fields: fixed decimals, -1 for the shortest form
};

enum class ReportBandKind { Title, Header, Data, Footer };

struct ReportBand
{
    ReportBandKind kind = ReportBandKind::Data;
    double height = 0.0;
    QList<ReportItem> items;
};

struct ReportPageTemplate
{
    QSizeF size{794.0, 1123.0};
    QMarginsF margins{38.0, 38.0, 38.0, 38.0};
    QString dataSetName;
    QList<ReportBand> bands;

    const ReportBand* band(ReportBandKind kind) const
    {
        for (const ReportBand& b : bands)
            if (b.kind == kind)
                return &b;
        return nullptr;
    }
};

struct ReportTemplate
{
    QString name;
    QList<ReportPageTemplate> pages;
};

QString reportBandTypeName(ReportBandKind kind);
