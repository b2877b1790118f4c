#pragma once

#include <qcustomplot.h>

// The legend of a QCPHighChart row. QCPLegend measures every item's text with the font metrics
// in each layout pass, twice (for its own size, then for its items' places); this one keeps what
// it worked out while the items, their names and fonts and the legend's sizes stay the same.
// A legend holding other than plottable items lays out as QCPLegend does.
class QCPHighLegend : public QCPLegend
{
    Q_OBJECT
public:
    QCPHighLegend() = default;

    QSize minimumOuterSizeHint() const override;
    void updateLayout() override;

private:
    // Everything the items' minimum sizes and their places in the legend come from.
    struct Inputs
    {
        struct Item
        {
            const QCPLayoutElement* element = nullptr;
            QString name;
            QFont font;
            QMargins margins;
            QSize minimumSize;
            QSize maximumSize;
            QCPLayoutElement::SizeConstraintRect constraint = QCPLayoutElement::scrInnerRect;
        };
        QList<Item> items;
        int rows = 0;
        int columns = 0;
        QList<double> rowStretch;
        QList<double> columnStretch;
        int rowSpacing = 0;
        int columnSpacing = 0;
        int wrap = 0;
        FillOrder fillOrder = foRowsFirst;
        QSize iconSize;
        int iconTextPadding = 0;
        QMargins margins;

        bool operator==(const Inputs& other) const;
    };

    bool readInputs(Inputs& inputs) const;

    mutable Inputs m_hintInputs;
    mutable QSize m_hint;
    mutable bool m_hintKnown = false;
    Inputs m_layoutInputs;
    QRect m_layoutRect;
    bool m_layoutKnown = false;
};
