#pragma once

#include <QHeaderView>

// A header whose sections are as wide as their labels draw under a style sheet. A style sheet that
// styles the header's sort arrows has Qt keep an arrow's width off every horizontal section's label,
// while Qt sizes a section for the label's margins only: a section sized to its contents cuts its
// own label by the difference, which this header adds to every section's size from contents. A
// vertical header takes the section's box (padding and border) once more, as wide as its widest
// label draws.
class LabelBoxHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit LabelBoxHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The table's header of that orientation replaced by one of these (once; its settings carried
    // over). A vertical header is as wide as its widest label draws.
    static void install(class QTableView* table, Qt::Orientation orientation = Qt::Horizontal);
    // A tree's header replaced likewise (once; its settings carried over).
    static void install(class QTreeView* tree);
    // The tree's header replaced likewise and the tree given its fixed width, its first column
    // firstColumn px wide (-1: the column spans the tree, beside its vertical scroll bar when the
    // rows overflow); where the first column's label needs more in the tree's font and style, the
    // column and the tree are widened by as much.
    static void fitTreeWidth(class QTreeView* tree, int width, int firstColumn = -1);

    // Keeps the least section size at the widest label as the labels, the font or the style
    // change: stretched sections of a narrow view stop there and the view scrolls, no label cut.
    void keepLabelsWhole();

    void setModel(QAbstractItemModel* model) override;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent* event) override;

private:
    void fitLeastSection();

    bool m_keepLabelsWhole = false;
    int m_leastSection = -1;
    QMetaObject::Connection m_labelsChanged;
};
