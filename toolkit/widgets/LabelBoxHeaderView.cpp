#include "toolkit/widgets/LabelBoxHeaderView.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTreeView>

namespace {
// A header of this class in the place of old, with old's settings.
LabelBoxHeaderView* replacing(const QHeaderView* old, QWidget* view)
{
    auto* header = new LabelBoxHeaderView(old->orientation(), view);
    header->setSectionsClickable(old->sectionsClickable());
    header->setSectionsMovable(old->sectionsMovable());
    header->setHighlightSections(old->highlightSections());
    header->setStretchLastSection(old->stretchLastSection());
    header->setDefaultAlignment(old->defaultAlignment());
    header->setMinimumSectionSize(old->minimumSectionSize());
    header->setDefaultSectionSize(old->defaultSectionSize());
    header->setStyleSheet(old->styleSheet());
    header->setVisible(!old->isHidden());
    return header;
}
}

LabelBoxHeaderView::LabelBoxHeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
}

void LabelBoxHeaderView::install(QTableView* table, Qt::Orientation orientation)
{
    if (!table)
        return;
    const bool horizontal = orientation == Qt::Horizontal;
    QHeaderView* old = horizontal ? table->horizontalHeader() : table->verticalHeader();
    if (qobject_cast<LabelBoxHeaderView*>(old))
        return;
    LabelBoxHeaderView* header = replacing(old, table);
    if (horizontal)
        table->setHorizontalHeader(header);
    else
        table->setVerticalHeader(header);
}

void LabelBoxHeaderView::install(QTreeView* tree)
{
    if (!tree || qobject_cast<LabelBoxHeaderView*>(tree->header()))
        return;
    tree->setHeader(replacing(tree->header(), tree));
}

void LabelBoxHeaderView::fitTreeWidth(QTreeView* tree, int width, int firstColumn)
{
    if (!tree)
        return;
    install(tree);
    tree->ensurePolished();
    // A column that spans the tree loses the vertical scroll bar's width once the rows overflow.
    const int scrollBar = tree->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                              ? 0
                              : tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree->verticalScrollBar());
    const int column = firstColumn < 0 ? width - 2 * tree->frameWidth() - scrollBar : firstColumn;
    const int more = qMax(0, tree->header()->sectionSizeHint(0) - column);
    if (firstColumn >= 0)
        tree->setColumnWidth(0, column + more);
    tree->setFixedWidth(width + more);
}

QSize LabelBoxHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!style()->inherits("QStyleSheetStyle"))
        return size;
    QStyleOptionHeader empty;
    empty.initFrom(this);
    empty.orientation = orientation();
    empty.section = logicalIndex;
    empty.text = QStringLiteral("");
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &empty, this);
    if (orientation() == Qt::Horizontal) {
        // A style sheet that styles the header's sort arrows keeps an arrow's width off every
        // label, whether a sort arrow is shown or not, where Qt sizes the section for the label's
        // margins (the arrow is counted already while sort arrows are shown). A pixel more: a
        // glyph's ink may pass its advance by one.
        if (!isSortIndicatorShown()) {
            empty.rect = QRect();
            const int arrow = qMax(0, style()->subElementRect(QStyle::SE_HeaderArrow, &empty, this).width());
            size.rwidth() += qMax(0, arrow - 2 * margin) + 1;
        }
        return size;
    }
    // The box: what a section of an empty label takes beyond the header's margins.
    const int box = style()->sizeFromContents(QStyle::CT_HeaderSection, &empty, QSize(), this).width() - 2 * margin;
    size.rwidth() += qMax(0, box);
    return size;
}

void LabelBoxHeaderView::keepLabelsWhole()
{
    if (!m_keepLabelsWhole)
        m_leastSection = minimumSectionSize();
    m_keepLabelsWhole = true;
    setModel(model());
}

void LabelBoxHeaderView::setModel(QAbstractItemModel* model)
{
    QHeaderView::setModel(model);
    disconnect(m_labelsChanged);
    if (m_keepLabelsWhole && model)
        m_labelsChanged = connect(model, &QAbstractItemModel::headerDataChanged, this, &LabelBoxHeaderView::fitLeastSection);
    fitLeastSection();
}

bool LabelBoxHeaderView::event(QEvent* event)
{
    const bool handled = QHeaderView::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitLeastSection();
    return handled;
}

void LabelBoxHeaderView::fitLeastSection()
{
    if (!m_keepLabelsWhole || !model())
        return;
    int widest = m_leastSection;
    for (int logical = 0; logical < count(); ++logical) {
        const QSize size = sectionSizeFromContents(logical);
        widest = qMax(widest, orientation() == Qt::Horizontal ? size.width() : size.height());
    }
    setMinimumSectionSize(widest);
}
