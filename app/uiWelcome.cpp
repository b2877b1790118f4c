/*
 * Places the starts and the recent list in one box layout whose direction follows the page's
 * width. resizeEvent() compares the new width with sideBySideWidth() and turns the row when
 * needed. minimumSizeHint() reports the width of the stacked form, so the page can shrink far
 * enough to reach it.
 */
#include "app/uiWelcome.h"

#include "app/UiPjNewGrid.h"
#include "app/UiRecentFiles.h"
#include "toolkit/widgets/LabelH2.h"

#include <QBoxLayout>
#include <QFrame>
#include <QResizeEvent>

uiWelcome::uiWelcome(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new LabelH2(tr("Welcome , you can perform the following operations:"), this);
    title->setWordWrap(true);
    layout->addWidget(title);
    row = new QBoxLayout(QBoxLayout::LeftToRight);
    starts = new UiPjNewGrid(this);
    starts->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    row->addWidget(starts, 0);
    splitter = new QFrame(this);
    splitter->setFrameShape(QFrame::VLine);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setFocusPolicy(Qt::NoFocus);
    splitter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    row->addWidget(splitter, 0, Qt::AlignTop);
    recent = new UiRecentFiles(this);
    row->addWidget(recent, 1);
    layout->addLayout(row, 1);
}

int uiWelcome::sideBySideWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    // A negative spacing, which Qt uses for "left to the style", must not narrow the sum.
    const int spacing = qMax(0, row->spacing());
    return margins.left() + starts->sizeHint().width() + spacing + splitter->sizeHint().width() + spacing +
           recent->minimumSizeHint().width() + margins.right();
}

QSize uiWelcome::minimumSizeHint() const
{
    QSize size = QWidget::minimumSizeHint();
    const QMargins margins = layout()->contentsMargins();
    // The inherited hint follows the row's present direction; side by side it would keep the page
    // from ever getting narrow enough to stack.
    size.setWidth(margins.left() + qMax(starts->sizeHint().width(), recent->minimumSizeHint().width()) +
                  margins.right());
    return size;
}

void uiWelcome::resizeEvent(QResizeEvent* event)
{
    const bool sideBySide = event->size().width() >= sideBySideWidth();
    const auto direction = sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (row->direction() != direction) {
        row->setDirection(direction);
        splitter->setVisible(sideBySide);
    }
    QWidget::resizeEvent(event);
}
