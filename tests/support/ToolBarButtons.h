#pragma once

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

// What a tool-bar button shows a user: its icon, when the icon draws anything at the button's
// icon size, and its text, when the button's style shows text.
namespace ToolBarButtons {

// Whether the icon draws anything at that size (16 × 16 when none is given).
inline bool iconDrawsSomething(const QIcon& icon, QSize size)
{
    if (icon.isNull())
        return false;
    if (size.isEmpty())
        size = QSize(16, 16);
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

inline bool iconDrawsSomething(const QToolButton* button)
{
    return iconDrawsSomething(button->icon(), button->iconSize());
}

inline Qt::ToolButtonStyle shownStyle(const QToolButton* button)
{
    Qt::ToolButtonStyle style = button->toolButtonStyle();
    if (style == Qt::ToolButtonFollowStyle)
        style = Qt::ToolButtonStyle(button->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, button));
    return style;
}

inline bool showsIcon(const QToolButton* button)
{
    return shownStyle(button) != Qt::ToolButtonTextOnly && iconDrawsSomething(button);
}

inline bool showsText(const QToolButton* button)
{
    return shownStyle(button) != Qt::ToolButtonIconOnly && !button->text().trimmed().isEmpty();
}

// "window / tool bar / button text" of every button of root's tool bars that a user could see
// (visible with its bar) and that shows neither an icon nor a text. The bar's own extension arrow,
// drawn by the style, is not one of them.
inline QStringList blankButtons(const QWidget* root)
{
    QStringList blank;
    for (const QToolBar* bar : root->findChildren<QToolBar*>()) {
        for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
            if (button->objectName() == QLatin1String("qt_toolbar_ext_button") || !button->isVisibleTo(bar))
                continue;
            if (showsIcon(button) || showsText(button))
                continue;
            const QAction* action = button->defaultAction();
            QString name = action ? action->text() : button->text();
            if (name.isEmpty())
                name = action && !action->objectName().isEmpty() ? action->objectName() : button->objectName();
            if (name.isEmpty())
                name = button->toolTip();
            const QWidget* owner = bar->parentWidget() ? bar->parentWidget() : bar;
            blank << QStringLiteral("%1 / tool bar \"%2\" of %3 / button \"%4\"")
                         .arg(root->metaObject()->className(), bar->windowTitle().isEmpty() ? bar->objectName() : bar->windowTitle(),
                              owner->metaObject()->className(), name);
        }
    }
    return blank;
}

// The number of buttons blankButtons looked at, so that a walk that found no bar says so.
inline int buttonCount(const QWidget* root)
{
    int count = 0;
    for (const QToolBar* bar : root->findChildren<QToolBar*>())
        for (const QToolButton* button : bar->findChildren<QToolButton*>())
            if (button->objectName() != QLatin1String("qt_toolbar_ext_button") && button->isVisibleTo(bar))
                ++count;
    return count;
}

}
