#include "toolkit/widgets/LabelBoxHeaderView.h"

#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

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
    auto* header = new LabelBoxHeaderView(orientation, table);
    header->setSectionsClickable(old->sectionsClickable());
    header->setHighlightSections(old->highlightSections());
    header->setStretchLastSection(old->stretchLastSection());
    header->setDefaultAlignment(old->defaultAlignment());
    header->setMinimumSectionSize(old->minimumSectionSize());
    header->setDefaultSectionSize(old->defaultSectionSize());
    header->setStyleSheet(old->styleSheet());
    header->setVisible(!old->isHidden());
    if (horizontal)
        table->setHorizontalHeader(header);
    else
        table->setVerticalHeader(header);
}

QSize LabelBoxHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!style()->inherits("QStyleSheetStyle"))
        return size;
    // The box: what a section of an empty label takes beyond the header's margins.
    QStyleOptionHeader empty;
    empty.initFrom(this);
    empty.orientation = orientation();
    empty.section = logicalIndex;
    empty.text = QStringLiteral("");
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &empty, this);
    const int box = style()->sizeFromContents(QStyle::CT_HeaderSection, &empty, QSize(), this).width() - 2 * margin;
    size.rwidth() += qMax(0, box);
    return size;
}
