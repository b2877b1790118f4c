/*
 * Makes and sizes the small widgets of the result pages. Labels and cards come back without a
 * parent, so the caller has to put them into a layout or give them one. Tables are headed by
 * styleTableHeader() first and filled afterwards, because it clears them; fitColumnsToWidth() then
 * shares out the room and can be called again whenever the width or the contents change.
 */
#include "iec/panel/IecWidgetFactory.h"

#include "toolkit/widgets/ComboPopupFit.h"
#include "toolkit/widgets/LabelBoxHeaderView.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
QLabel* boldLabel(const QString& text, double factor, int fallbackPx)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    const int px = font.pixelSize();
    // A font set in points reports a pixel size of -1 and gets the fallback. A 13 px font with
    // factor 1.15 gives 14.95, rounded to 15.
    font.setPixelSize(px > 0 ? int(std::lround(px * factor)) : fallbackPx);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color:#FFFFFF;"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}
}

QFrame* valueCard(const QString& title, QLabel** valueOut)
{
    auto* card = new QFrame;
    card->setFrameShape(QFrame::StyledPanel);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // QLabel derives from QFrame, so this rule also paints the two labels inside the card black.
    card->setStyleSheet(QStringLiteral("QFrame { background-color: #000000; }"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(8, 5, 8, 5);
    layout->setSpacing(1);
    layout->addWidget(boldLabel(title, 1.15, 14));
    QLabel* value = boldLabel(QString(), 1.45, 17);
    layout->addWidget(value);
    // The label belongs to the card, so the pointer handed out is valid only as long as the card
    // exists.
    if (valueOut)
        *valueOut = value;
    return card;
}

void styleTableHeader(QTableWidget* table, const QStringList& labels)
{
    if (!table)
        return;
    LabelBoxHeaderView::install(table);
    table->clear();
    // The count comes before the labels, because labels beyond the last column are ignored; both
    // come after clear(), which would wipe the header texts.
    table->setColumnCount(int(labels.size()));
    table->setHorizontalHeaderLabels(labels);
    const double p = QApplication::font().pointSizeF();
    double s;
    if (p > 0)
        s = labels.size() > 4 ? (p - 1 > 7 ? p - 1 : 7) : p;
    else
        s = labels.size() <= 4 ? 9 : 8;
    QString sheet = QStringLiteral("QHeaderView{font-size:%1pt;").arg(QString::number(s));
    if (labels.size() > 4)
        sheet += QStringLiteral("font-weight:normal;");
    sheet += QStringLiteral("}QHeaderView::section:horizontal{padding-left:10px;padding-right:10px;}");
    table->horizontalHeader()->setStyleSheet(sheet);
    table->horizontalHeader()->setMinimumSectionSize(82);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QLabel* grayLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color:gray;"));
    return label;
}

namespace {
// What a column wants: its header's label and the rows in view.
int wantedWidth(const QTableWidget* table, int column)
{
    // QTableView makes sizeHintForColumn() protected while the base class has it public, hence the
    // cast. The call is virtual and still runs the table's own version.
    return qMax(table->horizontalHeader()->sectionSizeHint(column),
                static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column));
}
}

int wantedColumnsWidth(const QTableWidget* table)
{
    int total = 0;
    for (int i = 0; i < table->columnCount(); ++i)
        if (!table->isColumnHidden(i))
            total += wantedWidth(table, i);
    return total;
}

void fitColumnsToWidth(QTableWidget* table)
{
    if (!table)
        return;
    QHeaderView* header = table->horizontalHeader();
    const int n = table->columnCount();
    QList<int> want(n, 0);
    int total = 0;
    int shown = 0;
    for (int i = 0; i < n; ++i) {
        if (table->isColumnHidden(i))
            continue;
        want[i] = wantedWidth(table, i);
        total += want.at(i);
        ++shown;
    }
    if (shown == 0)
        return;
    // Columns that need more than the viewport leave nothing to spare; they keep their wanted
    // widths and the table scrolls.
    const int spare = qMax(0, table->viewport()->width() - total);
    int extra = spare % shown;
    for (int i = 0; i < n; ++i) {
        if (table->isColumnHidden(i))
            continue;
        // The first shown columns take the remainder, one pixel each. Wants of 100, 120 and 131 in
        // 500 pixels leave 149, so the widths are 150, 170 and 180 and fill the view exactly.
        const int width = want.at(i) + spare / shown + (extra-- > 0 ? 1 : 0);
        // Skips columns that already fit, so a repeated call causes no needless resizing.
        if (header->sectionSize(i) != width)
            header->resizeSection(i, width);
    }
}

void fitComboToEntries(QComboBox* combo)
{
    if (!combo)
        return;
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboPopupFit::keepFitted(combo);
}
