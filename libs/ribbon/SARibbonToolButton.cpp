#include "libs/ribbon/SARibbonToolButton.h"

#include <QAction>
#include <QActionEvent>

namespace {

// Breaks a text of several words at the blank nearest to its middle.
QString wrappedText(const QString& text)
{
    const int middle = text.size() / 2;
    int best = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' ') && (best < 0 || qAbs(i - middle) < qAbs(best - middle)))
            best = i;
    }
    if (best < 0)
        return text;
    QString result = text;
    result[best] = QLatin1Char('\n');
    return result;
}

}

SARibbonToolButton::SARibbonToolButton(QAction* action, QWidget* parent)
    : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setDefaultAction(action);
    syncWithAction();
}

void SARibbonToolButton::setWordWrap(bool on)
{
    if (wrap == on)
        return;
    wrap = on;
    syncWithAction();
}

bool SARibbonToolButton::wordWrap() const
{
    return wrap;
}

void SARibbonToolButton::actionEvent(QActionEvent* event)
{
    QToolButton::actionEvent(event);
    if (event->type() == QEvent::ActionChanged && event->action() == defaultAction())
        syncWithAction();
}

void SARibbonToolButton::syncWithAction()
{
    QAction* action = defaultAction();
    if (!action)
        return;
    const QString text = action->iconText();
    setText(wrap ? wrappedText(text) : text);
    // Shown with its pannel unless hidden; an explicit show would style the button at once, the
    // buttons of every category at start-up, where only the current category is drawn.
    const bool shown = parentWidget() ? isVisibleTo(parentWidget()) : isVisible();
    if (shown != action->isVisible())
        setVisible(action->isVisible());
}
