/*
 * Measures a combo box's entries through the view's delegate and sets the result as the list's
 * minimum width. One fitter is attached to each box as its child and refits on model signals and
 * on style or font events. An application-wide event filter can attach fitters automatically
 * through keepFitted.
 */
#include "toolkit/widgets/ComboPopupFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

ComboPopupFit::ComboPopupFit(QComboBox* combo) : QObject(combo), combo(combo)
{
    // Style and font changes reach the box as events, not signals, so a filter is needed besides
    // the connections below.
    combo->installEventFilter(this);
    QAbstractItemModel* model = combo->model();
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, &ComboPopupFit::fit);
    connect(model, &QAbstractItemModel::modelReset, this, &ComboPopupFit::fit);
    connect(model, &QAbstractItemModel::dataChanged, this, &ComboPopupFit::fit);
    fit();
}

namespace {

// Watches the application for combo boxes being polished (once each, before they are first shown).
class EveryComboBox : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType())
            if (auto* combo = qobject_cast<QComboBox*>(watched))
                ComboPopupFit::keepFitted(combo);
        return QObject::eventFilter(watched, event);
    }
};

}

void ComboPopupFit::fitEveryComboBox()
{
    static EveryComboBox* watcher = nullptr;
    // Installs one watcher at most; without an application object nothing happens, and a later
    // call can still succeed.
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new EveryComboBox(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

void ComboPopupFit::keepFitted(QComboBox* combo)
{
    // The fitter is a direct child of its box, so finding one there means the box is already
    // served and repeated calls add nothing.
    if (combo && !combo->findChild<ComboPopupFit*>(QString(), Qt::FindDirectChildrenOnly))
        new ComboPopupFit(combo);
}

int ComboPopupFit::popupWidth(const QComboBox* combo)
{
    QAbstractItemView* view = combo->view();
    QAbstractItemDelegate* delegate = view->itemDelegate();
    const QFontMetrics fm = view->fontMetrics();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = fm;
    option.decorationSize = combo->iconSize();
    option.state |= QStyle::State_Enabled;
    int widest = 0;
    const QModelIndex root = combo->rootModelIndex();
    for (int row = 0; row < combo->count(); ++row) {
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), root);
        // The bare text width plus room for an icon is offered to the delegate, whose size hint
        // then decides the entry's width.
        int text = fm.horizontalAdvance(combo->itemText(row));
        if (!combo->itemIcon(row).isNull())
            text += combo->iconSize().width() + 4;
        // A menu-like delegate adds its margins to the width it is given; another measures the text.
        option.rect = QRect(0, 0, text, fm.height());
        widest = qMax(widest, delegate->sizeHint(option, index).width());
    }
    int frame = 2 * view->frameWidth();
    // The scroll bar takes room only when entries exceed the visible maximum. With 12 entries, a
    // maximum of 10, a frame width of 1, a 16 pixel bar and a widest entry of 120, the result is
    // 120 + 2 + 16 = 138.
    if (combo->count() > combo->maxVisibleItems())
        frame += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    return widest + frame;
}

void ComboPopupFit::fit()
{
    // Being a minimum, this still lets the list open wider for a wide box.
    combo->view()->setMinimumWidth(popupWidth(combo));
}

bool ComboPopupFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == combo) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Polish || type == QEvent::StyleChange || type == QEvent::FontChange)
            fit();
    }
    return QObject::eventFilter(watched, event);
}
