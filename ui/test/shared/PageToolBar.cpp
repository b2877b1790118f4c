/*
 * Builds the tool bar parts that pages have in common and returns pointers to them for the page to
 * connect. The methods keep no state; those that add to a bar append at its end, so the order of
 * calls is the order on screen. Widgets added to a bar belong to it, while a menu button is
 * returned without a parent and gets one when the page places it.
 */
#include "ui/test/shared/PageToolBar.h"

#include "toolkit/widgets/ActionIcon.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolBar>

void PageToolBar::style(QToolBar* bar)
{
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(20, 20));
    // qt_toolbar_ext_button is the object name Qt gives the overflow button, so the second rule
    // leaves the other buttons alone.
    bar->setStyleSheet("QToolBar { border: none;}QToolButton#qt_toolbar_ext_button {background: "
                       "url(./res/icon/widget/arrowdown2.png);background-color: #333333;}");
}

QAction* PageToolBar::addAction(QToolBar* bar, const QString& icon, const QString& text, const QString& name)
{
    QAction* action = bar->addAction(ActionIcon::named(icon), text);
    if (!name.isEmpty())
        action->setObjectName(name);
    return action;
}

namespace {

// An address field never narrower than the longest value it takes, by its font and style (frame,
// padding), so that a tool bar short of room squeezes other things first.
void fitToLongest(QLineEdit* edit, const QString& longest, int height)
{
    // The style needs this option to add its frame and padding to a bare text size. initFrom does
    // not fill in the frame's line width, so that is asked of the style separately.
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
    const QMargins margins = edit->textMargins();
    // The edit keeps two pixels free on either side of its text.
    const QSize text(edit->fontMetrics().horizontalAdvance(longest) + 4 + margins.left() + margins.right(),
                     edit->fontMetrics().height());
    const int width = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text, edit).width();
    edit->setMinimumWidth(width);
    // Raises a maximum that lies below the needed width, so that it never undercuts the minimum:
    // with a maximum of 115, a needed width of 124 makes it 124, while one of 98 leaves it at 115.
    edit->setMaximumSize(qMax(width, edit->maximumWidth()), height);
}

}

PageToolBar::Address PageToolBar::addAddress(QToolBar* bar, const QString& ip, const QString& port, bool separated,
                                             bool named)
{
    Address address;
    bar->addWidget(new QLabel(tr(" IP_addr:")));
    address.ip = new QLineEdit(ip);
    // Has to come before fitToLongest, which starts from this maximum; set afterwards, it could
    // cut the width down again.
    address.ip->setMaximumSize(115, 30);
    fitToLongest(address.ip, QStringLiteral("255.255.255.255"), 30);
    bar->addWidget(address.ip);
    if (separated)
        bar->addSeparator();
    bar->addWidget(new QLabel(tr(" Port:")));
    address.port = new QLineEdit(port);
    address.port->setMaximumSize(60, 30);
    fitToLongest(address.port, QStringLiteral("65535"), 30);
    bar->addWidget(address.port);
    if (named) {
        address.ip->setObjectName("ipEdit");
        address.port->setObjectName("portEdit");
    }
    return address;
}

QAction* PageToolBar::addConnect(QToolBar* bar, bool named)
{
    QAction* action = addAction(bar, QStringLiteral("network-connect"), tr("Connect"),
                                named ? QStringLiteral("Connect") : QString());
    action->setCheckable(true);
    return action;
}

QSpinBox* PageToolBar::addTiming(QToolBar* bar, const QString& label, int maximum, int value, bool named)
{
    bar->addWidget(new QLabel(label));
    auto* spin = new QSpinBox;
    if (named)
        spin->setObjectName("timingSpin");
    // The range goes first: a new QSpinBox runs from 0 to 99 and would clamp a value of 120 to 99.
    spin->setRange(0, maximum);
    spin->setValue(value);
    spin->setFixedWidth(80);
    bar->addWidget(spin);
    return spin;
}

PageToolBar::Run PageToolBar::addRun(QToolBar* bar, bool separated, bool named)
{
    Run run;
    run.start = addAction(bar, QStringLiteral("media-playback-start"), tr("Start"), named ? QStringLiteral("Start") : QString());
    run.start->setCheckable(true);
    run.start->setEnabled(false);
    if (separated)
        bar->addSeparator();
    run.stop = addAction(bar, QStringLiteral("media-playback-stop"), tr("Stop"), named ? QStringLiteral("Stop") : QString());
    run.stop->setEnabled(false);
    return run;
}

QPushButton* PageToolBar::makeMenuButton(const QString& icon, const QString& text)
{
    auto* button = new QPushButton(ActionIcon::named(icon), text);
    button->setStyleSheet("QPushButton::menu-indicator {subcontrol-position: right center;subcontrol-origin: "
                          "padding;right: 6;} ");
    return button;
}

PageToolBar::DataMenu PageToolBar::makeDataMenu(QWidget* page)
{
    DataMenu data;
    data.button = makeMenuButton(QStringLiteral("document-export"), tr("Data management"));
    data.menu = new QMenu(tr("More"), page);
    // Both actions are children of the menu and go with it, so the returned pointers last no
    // longer than the page that owns the menu. An icon the theme does not have leaves the entry
    // with its text alone.
    data.load = data.menu->addAction(QIcon::fromTheme(QStringLiteral("document-import")), tr("Load data"));
    data.saveAs = data.menu->addAction(QIcon::fromTheme(QStringLiteral("document-save-as")), tr("Save data as"));
    return data;
}
