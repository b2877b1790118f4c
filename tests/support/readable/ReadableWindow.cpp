/*
 * Measures whether the texts of a live window fit the room their widgets give them, and saves a
 * picture of the window as it was measured. check lets the event loop settle, has a Pass walk the
 * visible widgets, and puts the window's name and size before each finding's path;
 * checkAtBothSizes does this at 1920 × 1080 and at the smallest size. Widths come from the
 * widgets' own style, so a result holds for the look and language installed at that moment. The
 * start folder and the screenshot subfolder are state shared by the whole file, and screenshotDir
 * joins them.
 */
#include "ReadableWindow.h"

#include "app/ProgramLook.h"
#include "app/StyleSheet.h"
#include "tests/support/ToolBarButtons.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace ReadableWindow {

namespace {

// Empty until the application object is constructed; screenshotDir then falls back on the current
// folder. Once set, it keeps the pictures in one place even when a test changes its folder.
QString startFolder;
QString shotSubfolder;

void rememberStartFolder()
{
    startFolder = QDir::currentPath();
}

// What a text shows once its accelerator marks are drawn as underlines: "&&" is one '&'.
QString withoutMnemonics(QString text)
{
    // The doubled mark is parked as U+FFFF, which is no character, so that removing the single
    // marks cannot take it too: "Save && E&xit" becomes "Save & Exit".
    text.replace(QLatin1String("&&"), QString(QChar(0xFFFF)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xFFFF), QLatin1Char('&'));
    return text;
}

QString widgetName(const QWidget* w)
{
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    return w->objectName().isEmpty() ? cls : cls + QLatin1Char('#') + w->objectName();
}

// The window, the named widgets between, the widget.
QString pathOf(const QWidget* w)
{
    QStringList parts{widgetName(w)};
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow()) {
            parts.prepend(widgetName(p));
            break;
        }
        // Unnamed parents and Qt's internal "qt_" ones, such as a scroll area's viewport, are left
        // out, so the path holds only names that help to find the widget.
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            parts.prepend(p->objectName());
    }
    return parts.join(QLatin1String(" / "));
}

bool shownToUser(const QWidget* w)
{
    // isVisible stays true for a widget scrolled wholly out of its parent's area, but its visible
    // region is then empty. Such a widget is not measured, since nobody sees its text at this
    // size.
    return w->isVisible() && !w->visibleRegion().isEmpty() && w->width() > 0 && w->height() > 0;
}

// A widget's style option as the widget paints with it (initStyleOption is protected).
template <class W>
struct StyleOptionOf : W
{
    // Naming the protected method through the derived class makes it accessible, and the member
    // pointer still has W's type, so it can be called on a plain W without a cast. The call stays
    // virtual: a subclass that overrides the method fills the option its own way. The arguments
    // are the option and, for a tab bar, the tab's index.
    template <class... A>
    static void init(const W* widget, A... args)
    {
        (widget->*(&StyleOptionOf::initStyleOption))(args...);
    }
};


// One walk over one window, which it does not own. The measure methods append to the shared
// findings list, and run returns it, so a second run on the same object would repeat the first
// one's findings.
class Pass
{
public:
    explicit Pass(QWidget* window) : window(window) {}

    QList<Finding> run()
    {
        const QList<QWidget*> widgets = window->findChildren<QWidget*>();
        QList<QComboBox*> combos;
        for (QWidget* w : widgets) {
            // findChildren also returns the contents of child dialogs and pop-ups, which are
            // windows of their own; only widgets of the window under test count.
            if (w->window() != window || !shownToUser(w))
                continue;
            // The first match wins, so the order matters: a QToolButton is also a QAbstractButton
            // and has to be caught before the general button branch.
            if (auto* label = qobject_cast<QLabel*>(w))
                measureLabel(label);
            else if (auto* tool = qobject_cast<QToolButton*>(w))
                measureToolButton(tool);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                measureButton(button);
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                measureLineEdit(edit);
            else if (auto* header = qobject_cast<QHeaderView*>(w))
                measureHeader(header);
            else if (auto* bar = qobject_cast<QTabBar*>(w))
                measureTabBar(bar);
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                measureGroupBox(box);
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                combos << combo;
        }
        // Pop-ups come last because opening one runs the event loop, which may change the window;
        // by then the other widgets have been measured undisturbed.
        for (QComboBox* combo : combos)
            measurePopup(combo);
        return findings;
    }

private:
    void cut(const QWidget* w, const QString& text, int needed, int available, const QString& where = QString())
    {
        // An exact fit is no fault: 80 px needed of 80 passes, 81 of 80 is reported. The optional
        // last argument names a part of the widget, such as "section 2".
        if (needed <= available)
            return;
        findings << Finding{where.isEmpty() ? pathOf(w) : pathOf(w) + QLatin1String(" / ") + where, text,
                            QStringLiteral("cut"), needed, available};
    }

    void measureLabel(const QLabel* label)
    {
        const QString text = label->text();
        // A wrapping label breaks its lines to the width it gets, so the width of its unbroken
        // text says nothing; a label with a pixmap shows the picture in place of text.
        if (text.trimmed().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            return;
        int needed = 0;
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        // Markup has to be laid out to know its width. The document margin is set to 0, as the
        // label's own margin is taken off below, and the width is rounded up, so 80.2 px counts as
        // 81.
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            needed = int(std::ceil(doc.idealWidth()));
            if (doc.toPlainText().trimmed().isEmpty())
                return;
        } else {
            // A label treats '&' as an accelerator mark only when it has a buddy; otherwise the
            // character is drawn and has to be counted.
            const QString shown = label->buddy() ? withoutMnemonics(text) : text;
            needed = label->fontMetrics().size(Qt::TextExpandTabs, shown).width();
        }
        // For contents 100 px wide with a margin of 2, 96 px are left; a left-aligned text with an
        // indent of 10 then has 86.
        int available = label->contentsRect().width() - 2 * label->margin();
        // The indent is kept on the side the text is aligned to; a centred text has none.
        const Qt::Alignment side =
            QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & (Qt::AlignLeft | Qt::AlignRight);
        // A negative indent means that the label chooses it: half the width of an "x" when it has
        // a frame, none otherwise.
        if (side && label->indent() > 0)
            available -= label->indent();
        else if (side && label->indent() < 0 && label->frameWidth() > 0)
            available -= label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        cut(label, rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text, needed, available);
    }

    // A button a user cannot tell apart, or one that shows only an icon and does not say what it does.
    void recognisable(const QAbstractButton* button, bool showsIcon, bool showsText)
    {
        // These draw an indicator of their own, so without text or icon they are still not blank.
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
            return;
        // Qt's own clear button of a line edit, and a checkable button of a class of its own,
        // which draws its state as a switch does.
        if (button->inherits("QLineEditIconButton") ||
            (button->isCheckable() && button->metaObject() != &QPushButton::staticMetaObject &&
             button->metaObject() != &QToolButton::staticMetaObject && qobject_cast<const QPushButton*>(button)))
            return;
        // A button may show what it is by labels it holds.
        for (const QLabel* label : button->findChildren<const QLabel*>()) {
            if (!label->isVisibleTo(button))
                continue;
            showsText = showsText || !label->text().trimmed().isEmpty();
            showsIcon = showsIcon || !label->pixmap().isNull();
        }
        // The tool tip, or else the object name, stands in for the missing text, so that the
        // finding tells which button is meant.
        QString name = button->toolTip();
        if (name.isEmpty())
            name = button->objectName();
        // A tool tip does not excuse a button that shows nothing at all; it is required only of
        // one with an icon and no text. Both widths are 0 because nothing was measured.
        if (!showsIcon && !showsText)
            findings << Finding{pathOf(button), name, QStringLiteral("blank button"), 0, 0};
        else if (!showsText && button->toolTip().trimmed().isEmpty())
            findings << Finding{pathOf(button), name, QStringLiteral("no tool tip"), 0, 0};
    }

    void measureToolButton(QToolButton* button)
    {
        // The tool bar's own extension arrow and the tab bars' scroll arrows are drawn by the style.
        if (button->objectName() == QLatin1String("qt_toolbar_ext_button") ||
            button->objectName() == QLatin1String("qt_menubar_ext_button") || qobject_cast<QTabBar*>(button->parentWidget()))
            return;
        QStyleOptionToolButton opt;
        StyleOptionOf<QToolButton>::init(button, &opt);
        // The option's style is already resolved: a button that follows the style has the style's
        // hint here, never Qt::ToolButtonFollowStyle.
        Qt::ToolButtonStyle style = opt.toolButtonStyle;
        const QString text = withoutMnemonics(opt.text);
        const bool arrow = button->arrowType() != Qt::NoArrow;
        const bool showsIcon = style != Qt::ToolButtonTextOnly && (arrow || ToolBarButtons::iconDrawsSomething(opt.icon, opt.iconSize));
        const bool showsText = style != Qt::ToolButtonIconOnly && !text.trimmed().isEmpty();
        recognisable(button, showsIcon, showsText);
        if (!showsText)
            return;
        const QFontMetrics fm(opt.font);
        // Measured on the text with its marks, because this flag leaves them out of the width
        // itself.
        const QSize textSize = fm.size(Qt::TextShowMnemonic, opt.text);
        const int iconWidth = showsIcon ? opt.iconSize.width() : 0;
        int w = textSize.width();
        int h = textSize.height();
        // A 60 px text beside a 16 px icon needs 60 + 4 + 16 = 80; with the text under the icon
        // the wider of the two decides, here 60.
        if (style == Qt::ToolButtonTextBesideIcon && showsIcon)
            w += 4 + iconWidth;
        else if (style == Qt::ToolButtonTextUnderIcon)
            w = qMax(w, iconWidth);
        // In this mode the arrow has a strip of its own beside the button's face, which the text
        // cannot use.
        if (button->popupMode() == QToolButton::MenuButtonPopup)
            w += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button);
        // A class of its own draws its text itself, without the style's frame around it.
        const bool ownDrawing = button->metaObject() != &QToolButton::staticMetaObject;
        const int needed = ownDrawing ? w : button->style()->sizeFromContents(QStyle::CT_ToolButton, &opt, QSize(w, h), button).width();
        cut(button, text, needed, button->width());
    }

    void measureButton(QAbstractButton* button)
    {
        // The corner of a table selects it all; it is drawn as the headers' corner.
        if (button->inherits("QTableCornerButton"))
            return;
        const QString text = withoutMnemonics(button->text());
        const bool showsIcon = ToolBarButtons::iconDrawsSomething(button->icon(), button->iconSize());
        const bool showsText = !text.trimmed().isEmpty();
        recognisable(button, showsIcon, showsText);
        if (!showsText)
            return;
        // The style names the room for the text differently for each kind of button, so the option
        // and the sub-element have to be chosen together.
        QStyleOptionButton opt;
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            StyleOptionOf<QPushButton>::init(push, &opt);
        } else if (auto* check = qobject_cast<QCheckBox*>(button)) {
            StyleOptionOf<QCheckBox>::init(check, &opt);
            contents = QStyle::SE_CheckBoxContents;
        } else if (auto* radio = qobject_cast<QRadioButton*>(button)) {
            StyleOptionOf<QRadioButton>::init(radio, &opt);
            contents = QStyle::SE_RadioButtonContents;
        } else {
            return; // drawn by its own class
        }
        // A 50 px text with a 16 px icon needs 50 + 16 + 4 = 70.
        int needed = button->fontMetrics().horizontalAdvance(text);
        if (showsIcon)
            needed += opt.iconSize.width() + 4;
        int available = button->style()->subElementRect(contents, &opt, button).width();
        // A push button that opens a menu gives up part of its contents to the arrow.
        if (opt.features & QStyleOptionButton::HasMenu)
            available -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button);
        cut(button, text, needed, available);
    }

    void measureLineEdit(QLineEdit* edit)
    {
        // displayText is what is drawn, so a password is measured by its mask characters. An empty
        // edit is measured by its placeholder, which a user has to read as well.
        const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->displayText();
        if (text.trimmed().isEmpty())
            return;
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.rect = edit->rect();
        // The style works out the contents from this line width, so it is set before the question
        // below; an edit without a frame passes 0.
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        if (edit->isReadOnly())
            opt.state |= QStyle::State_ReadOnly;
        opt.features = QStyleOptionFrame::None;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        const QMargins margins = edit->textMargins();
        // The edit keeps two pixels free on either side of its text.
        const int available = contents.width() - margins.left() - margins.right() - 4;
        cut(edit, text, edit->fontMetrics().horizontalAdvance(text), available);
    }

    void measureHeader(QHeaderView* header)
    {
        QAbstractItemModel* model = header->model();
        if (!model)
            return;
        const Qt::Orientation o = header->orientation();
        const int span = o == Qt::Horizontal ? header->viewport()->width() : header->viewport()->height();
        // Walks the sections as they stand on screen. A user may have moved them, so the logical
        // index is looked up for each; the model, the sizes and the finding's section number go by
        // that one.
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical) || header->sectionSize(logical) == 0)
                continue;
            // A section that is only partly scrolled out still counts, with its full size: at
            // position -30 and 50 px wide it ends at 20 and is measured; at -50 it ends at 0 and
            // is skipped.
            const int pos = header->sectionViewportPosition(logical);
            if (pos + header->sectionSize(logical) <= 0 || pos >= span)
                continue;
            const QString text = model->headerData(logical, o, Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty())
                continue;
            QStyleOptionHeader opt;
            opt.initFrom(header);
            opt.section = logical;
            opt.orientation = o;
            opt.text = text;
            opt.icon = qvariant_cast<QIcon>(model->headerData(logical, o, Qt::DecorationRole));
            // A font from the model may set only some attributes, such as bold; the rest are taken
            // from the header's font, and the metrics have to match what is drawn.
            const QVariant font = model->headerData(logical, o, Qt::FontRole);
            if (font.isValid())
                opt.fontMetrics = QFontMetrics(qvariant_cast<QFont>(font).resolve(header->font()));
            // The sorted section needs room for its arrow as well. Qt's headers pair ascending
            // order with SortDown.
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
                opt.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                       : QStyleOptionHeader::SortUp;
            QSize needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header);
            // Under a style sheet a column's label is drawn in its section less its box and, where
            // the sheet styles the header's sort arrows, less an arrow's width, whether the arrow
            // is shown or not; the section's size counts the box and the label's margins instead.
            // A row's number is drawn inside the box once, as its size hint counts it.
            if (o == Qt::Horizontal && header->style()->inherits("QStyleSheetStyle")) {
                // The arrow's width is asked with an option free of text, icon and sorting, so
                // that it does not depend on this section. With a need of 90, a margin of 4 and an
                // arrow of 12 the result is 90 + 12 - 8 = 94.
                QStyleOptionHeader empty = opt;
                empty.text = QStringLiteral("");
                empty.icon = QIcon();
                empty.sortIndicator = QStyleOptionHeader::None;
                empty.rect = QRect();
                const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, &empty, header);
                const int arrow = qMax(0, header->style()->subElementRect(QStyle::SE_HeaderArrow, &empty, header).width());
                needed.rwidth() += arrow - 2 * margin;
            }
            // A row header's section size is the row's height, so its text is held against the
            // header's width instead.
            const int available = o == Qt::Horizontal ? header->sectionSize(logical) : header->width();
            cut(header, text, needed.width(), available,
                QStringLiteral("section %1").arg(logical));
        }
    }

    // A tab against its length along the bar, as the bar sizes it: the text, the style's spacing,
    // and the buttons it holds.
    void measureTabBar(QTabBar* bar)
    {
        // In these shapes the tabs run down the side, so a tab's length is its height, and the
        // same goes for the buttons it holds.
        const bool vertical = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast ||
                              bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
        for (int i = 0; i < bar->count(); ++i) {
            // Tabs scrolled out of the bar are left out, as they are at this size out of sight.
            if (!bar->isTabVisible(i) || !bar->tabRect(i).intersects(bar->rect()))
                continue;
            const QString text = withoutMnemonics(bar->tabText(i));
            if (text.trimmed().isEmpty())
                continue;
            QStyleOptionTab opt;
            StyleOptionOf<QTabBar>::init(bar, &opt, i);
            // Filling the option may shorten the text with an ellipsis to fit the tab. The full
            // text is put back, or a cut tab would seem to fit.
            opt.text = bar->tabText(i);
            const QFontMetrics fm = bar->fontMetrics();
            // For a 60 px text, 24 px of style spacing, a 16 px icon and a 14 px close button the
            // length is 60 + 24 + (16 + 4) + (14 + 2) = 120.
            int length = fm.size(Qt::TextShowMnemonic, opt.text).width() +
                         bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, bar);
            if (!opt.icon.isNull())
                length += opt.iconSize.width() + 4;
            for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide})
                if (QWidget* button = bar->tabButton(i, side); button && button->isVisibleTo(bar))
                    length += (vertical ? button->height() : button->width()) + 2;
            const int thickness = fm.height() + bar->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, bar);
            const QSize contents = vertical ? QSize(thickness, length) : QSize(length, thickness);
            const QSize needed = bar->style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, contents, bar);
            const QRect rect = bar->tabRect(i);
            cut(bar, text, vertical ? needed.height() : needed.width(), vertical ? rect.height() : rect.width(),
                QStringLiteral("tab %1").arg(i));
        }
    }

    void measureGroupBox(QGroupBox* box)
    {
        const QString title = withoutMnemonics(box->title());
        if (title.trimmed().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        StyleOptionOf<QGroupBox>::init(box, &opt);
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        int needed = box->fontMetrics().horizontalAdvance(title);
        if (box->isCheckable())
            needed += box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, box) + 6;
        // The title starts at the label's left edge, so that offset counts as needed: a left edge
        // of 10, a title of 80 and a 13 px check box with its gap of 6 need 109 px of the box's
        // width.
        cut(box, title, label.left() + needed, box->width());
    }

    // The pop-up as the user opens it; its visible rows against the delegate's size for each.
    void measurePopup(QComboBox* combo)
    {
        // A user cannot open a disabled combo box, and an empty one has no rows to read.
        if (!combo->isEnabled() || combo->count() == 0)
            return;
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        // If no pop-up came up there are no rows on screen to measure; the box is closed again, so
        // that it is left as it was found.
        if (!view->isVisible()) {
            combo->hidePopup();
            return;
        }
        // Lets the pop-up take its final size and layout before the row rectangles are read.
        QCoreApplication::processEvents();
        auto* list = qobject_cast<QListView*>(view);
        QAbstractItemModel* model = combo->model();
        for (int row = 0; row < model->rowCount(combo->rootModelIndex()); ++row) {
            // A hidden row has no place on screen, though the model still counts it.
            if (list && list->isRowHidden(row))
                continue;
            const QModelIndex index = model->index(row, combo->modelColumn(), combo->rootModelIndex());
            const QRect rect = view->visualRect(index);
            if (!rect.intersects(view->viewport()->rect()))
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty())
                continue;
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.font = view->font();
            option.fontMetrics = view->fontMetrics();
            option.decorationSize = combo->iconSize();
            option.state |= QStyle::State_Enabled;
            QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
            // A menu-like delegate sizes a row from the width it is given, never less than a
            // minimum: its own margins are what it adds to a wide row. Another sizes it from the text.
            const int probe = 2000;
            option.rect = QRect(rect.topLeft(), QSize(probe, rect.height()));
            const int wide = delegate->sizeHint(option, index).width();
            // If the delegate answers 2030 for the 2000 px probe, its margins are 30, and a 120 px
            // text needs 150. An answer below 2000, say 150, already comes from the text and is
            // taken as it is.
            const int needed = wide >= probe ? view->fontMetrics().horizontalAdvance(text) + (wide - probe) : wide;
            // Only the part of the row inside the viewport counts; what reaches past its edge is
            // not seen without scrolling.
            const int available = rect.intersected(view->viewport()->rect()).width();
            cut(combo, text, needed, available, QStringLiteral("pop-up row %1").arg(row));
        }
        combo->hidePopup();
        // The closing is worked off before the next combo box opens or the picture is taken.
        QCoreApplication::processEvents();
    }

    QWidget* window;
    QList<Finding> findings;
};

void settle()
{
    // Handling one layout request can post another, for nested layouts for example, so one round
    // may not be enough.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

// Runs when the application object is constructed, so the folder is recorded before any later
// change of it.
Q_COREAPP_STARTUP_FUNCTION(rememberStartFolder)

QString screenshotDir()
{
    // With the start folder /t and the subfolder "cn" this gives /t/screenshots/cn. The folder
    // need not exist yet; check creates it.
    const QString dir = (startFolder.isEmpty() ? QDir::currentPath() : startFolder) + QStringLiteral("/screenshots");
    return shotSubfolder.isEmpty() ? dir : dir + QLatin1Char('/') + shotSubfolder;
}

// Holds for all later checks until it is set again; an empty name leads back to the screenshots
// folder itself.
void setScreenshotFolder(const QString& subfolder)
{
    shotSubfolder = subfolder;
}

void useProgramLook()
{
    installProgramLook();
    // The path is relative, so the current folder must hold the theme folder when this is called.
    // It also needs the application object, as the sheet is set on it.
    qApp->setStyleSheet(loadStyleSheet(QStringLiteral("./theme/darkstyle.qss")));
}

QList<Finding> check(QWidget* window, const QString& name)
{
    // Pending layout work has to be done first, or the widgets would be measured at sizes they are
    // about to lose.
    settle();
    QList<Finding> findings = Pass(window).run();
    QDir().mkpath(screenshotDir());
    // The name carries the size, as in "main-1920x1080.png", so the pictures of two sizes stand
    // side by side; a repeated check at the same name and size replaces the earlier picture.
    const QString file = QStringLiteral("%1/%2-%3x%4.png").arg(screenshotDir(), name).arg(window->width()).arg(window->height());
    // A picture that cannot be saved gives only a warning; the findings are returned all the same.
    if (!window->grab().save(file))
        qWarning("The screenshot %s could not be saved", qPrintable(file));
    for (Finding& f : findings)
        f.path = QStringLiteral("%1 %2x%3: %4").arg(name).arg(window->width()).arg(window->height()).arg(f.path);
    return findings;
}

void resizeWindow(QWidget* window, const QSize& size)
{
    window->resize(size);
    // The window keeps within its own limits, so the wait is for the size it can reach: asked for
    // 1920 × 1080 with a maximum width of 1200, that is 1200 × 1080. Waiting for the size asked
    // for would use up the full two seconds.
    const QSize bounded = size.expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    QTest::qWaitFor([&] { return window->size() == bounded; }, 2000);
    settle();
}

QList<Finding> checkAtBothSizes(QWidget* window, const QString& name)
{
    const QSize full(1920, 1080);
    // The size of a maximized or full-screen window is set by the desktop, so it goes back to
    // normal before it is resized.
    if (window->isMaximized() || window->isFullScreen())
        window->showNormal();
    resizeWindow(window, full);
    QList<Finding> findings = check(window, name);
    // The smallest size is the larger of the set minimum and the layout's hint: 0 × 0 and 640 ×
    // 400 give 640 × 400. A widget without a layout may give an invalid hint of -1 × -1; the last
    // step then keeps at least 1 × 1.
    resizeWindow(window, window->minimumSize().expandedTo(window->minimumSizeHint()).expandedTo(QSize(1, 1)));
    findings += check(window, name);
    // Leaves the window at the large size, whatever its size was before the call, so that later
    // steps of a test start from a known one.
    resizeWindow(window, full);
    return findings;
}

QStringList describe(const QList<Finding>& findings)
{
    QStringList lines;
    for (const Finding& f : findings) {
        // Only a cut text has widths worth printing; the other faults carry zeros, so their line
        // names the fault and the text instead.
        if (f.fault == QLatin1String("cut"))
            lines << QStringLiteral("%1: \"%2\" cut, needs %3 px of %4").arg(f.path, f.text).arg(f.needed).arg(f.available);
        else
            lines << QStringLiteral("%1: %2 (\"%3\")").arg(f.path, f.fault, f.text);
    }
    return lines;
}

// Drops the findings a test expects. One matching part is enough, anywhere in the path or the text
// and with case counting; the path holds the window's name and size after check, so a part found
// there drops all that window's findings. An empty part matches everything, while an empty list
// keeps everything.
QList<Finding> without(const QList<Finding>& findings, const QStringList& parts)
{
    QList<Finding> kept;
    for (const Finding& f : findings) {
        bool expected = false;
        for (const QString& part : parts)
            expected = expected || f.path.contains(part) || f.text.contains(part);
        if (!expected)
            kept << f;
    }
    return kept;
}

}
