/*
 * Shows samples of standard Qt widgets and of the toolkit's own in one dialog, for checking how
 * they look and behave. The constructor has four helper methods build one panel each and places
 * them in a grid, which makes them children of the dialog. Object names given through named() also
 * steer the help shortcut, which looks for the nearest named widget under the mouse. A timer keeps
 * the progress bar moving, and the system information is rebuilt when the dialog is shown or
 * changes screen.
 */
#include "app/devtools/WidgetGallery.h"

#include "app/CommandRegistry.h"
#include "toolkit/widgets/ButtonDanger.h"
#include "toolkit/widgets/ButtonEdit.h"
#include "toolkit/widgets/ButtonInfo.h"
#include "toolkit/widgets/ButtonPrimary.h"
#include "toolkit/widgets/ButtonSuccess.h"
#include "toolkit/widgets/ButtonWarning.h"
#include "toolkit/widgets/ColorButton.h"
#include "toolkit/widgets/FixEdit.h"
#include "toolkit/widgets/GroupButton.h"
#include "toolkit/widgets/Toast.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QDial>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QSysInfo>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Gives a widget its object name and its class name as tool tip.
template <typename W>
W* named(W* widget, const QString& name)
{
    // The name is also what helpOnCurrentWidget looks for, so a widget without one is passed over
    // there. The argument comes back with its own type, which lets the call wrap a new expression.
    widget->setObjectName(name);
    widget->setToolTip(QString::fromLatin1(widget->metaObject()->className()));
    return widget;
}

// The line breaks are used by textToolBox, which splits at them for the rich text and keeps them
// as they are for the plain text.
const char* const rhyme = "Twinkle, twinkle, little star,\nHow I wonder what you are.\nUp above the world so high,\n"
                          "Like a diamond in the sky.\nTwinkle, twinkle, little star,\nHow I wonder what you are!\n";

// The page has no parent yet; the tab widget or tool box it is added to takes it over.
QWidget* inHBox(QWidget* child)
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(child);
    return page;
}

} // namespace

// The three member widgets are created before the body runs, because textToolBox() already places
// the text browser in its panel.
WidgetGallery::WidgetGallery(QWidget* parent)
    : QDialog(parent)
    , progressBar(named(new QProgressBar, QStringLiteral("progressBar")))
    , systemInfoTextBrowser(named(new QTextBrowser, QStringLiteral("systemInfoTextBrowser")))
    , cmdComboBox(named(new QComboBox, QStringLiteral("cmdComboBox")))
{
    setWindowTitle(tr("Widget Gallery Qt %1").arg(QStringLiteral(QT_VERSION_STR)));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The ids are read once, so commands registered later do not appear in an open gallery.
    cmdComboBox->addItems(CommandRegistry::instance().commandIds());
    auto* testCmd = new QPushButton(tr("Test Cmd"));
    connect(testCmd, &QPushButton::clicked, this,
            [this] { CommandRegistry::instance().execute(cmdComboBox->currentText(), true); });
    auto* disable = named(new QCheckBox(tr("&Disable widgets")), QStringLiteral("disableWidgetsCheckBox"));

    QWidget* buttons = buttonsGroup();
    QWidget* inputs = inputsGroup();
    QWidget* views = itemViewTabs();
    QWidget* texts = textToolBox();
    // The panel pointers are captured by value, since the lambda runs long after the constructor
    // has returned. The top row and the progress bar are left out, so the check box that disables
    // the panels can also enable them again.
    connect(disable, &QCheckBox::toggled, this, [=](bool on) {
        for (QWidget* w : {buttons, inputs, views, texts})
            w->setEnabled(!on);
    });

    auto* top = new QHBoxLayout;
    top->addWidget(cmdComboBox);
    top->addWidget(testCmd);
    top->addStretch();
    top->addWidget(disable);

    // The wide range gives advanceProgressBar room for small steps, because it moves by a
    // hundredth of what is left.
    progressBar->setRange(0, 10000);
    progressBar->setValue(0);
    // A child of the dialog, so it stops and goes away with it.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &WidgetGallery::advanceProgressBar);
    timer->start(1000);

    auto* grid = new QGridLayout(this);
    grid->addLayout(top, 0, 0, 1, 2);
    grid->addWidget(buttons, 1, 0);
    grid->addWidget(inputs, 1, 1);
    grid->addWidget(views, 2, 0);
    grid->addWidget(texts, 2, 1);
    grid->addWidget(progressBar, 3, 0, 1, 2);

    // Uses the platform's own help key, F1 on Windows.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &WidgetGallery::helpOnCurrentWidget);
}

// Fills four columns: push and tool buttons, the coloured toolkit buttons, radio and check boxes,
// and buttons that open message boxes. The widgets get the group box as parent through its layout.
QWidget* WidgetGallery::buttonsGroup()
{
    auto* box = named(new QGroupBox(tr("Buttons")), QStringLiteral("buttonsGroupBox"));
    auto* row = new QHBoxLayout(box);

    auto* first = new QVBoxLayout;
    auto* defaultButton = named(new QPushButton(tr("Default Push Button")), QStringLiteral("defaultPushButton"));
    // In a dialog the default button is the one that Enter presses.
    defaultButton->setDefault(true);
    auto* toggle = named(new QPushButton(tr("Toggle Push Button")), QStringLiteral("togglePushButton"));
    toggle->setCheckable(true);
    toggle->setChecked(true);
    auto* flat = named(new QPushButton(tr("Flat Push Button")), QStringLiteral("flatPushButton"));
    flat->setFlat(true);
    auto* tools = new QHBoxLayout;
    auto* tool = named(new QToolButton, QStringLiteral("toolButton"));
    tool->setText(tr("Tool Button"));
    auto* menuButton = named(new QToolButton, QStringLiteral("menuButton"));
    menuButton->setText(tr("Menu Button"));
    // setMenu() does not take ownership, so the button is made the parent to have the menu deleted
    // with it.
    auto* menu = new QMenu(menuButton);
    menu->addAction(tr("Option"));
    menu->addSeparator();
    menu->addAction(tr("Checkable Option"))->setCheckable(true);
    menuButton->setMenu(menu);
    // A press opens the menu at once, without the delay of the default mode.
    menuButton->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(tool);
    tools->addWidget(menuButton);
    auto* groupButton = new GroupButton;
    groupButton->addTab(tr("Option 1"));
    groupButton->addTab(tr("Option 2"));
    groupButton->addTab(tr("Option 3"));
    first->addWidget(defaultButton);
    first->addWidget(toggle);
    first->addWidget(flat);
    first->addLayout(tools);
    first->addWidget(new ColorButton(nullptr, Qt::black));
    first->addWidget(groupButton);
    first->addStretch();

    auto* second = new QVBoxLayout;
    second->addWidget(new QPushButton(tr("Normal")));
    second->addWidget(new ButtonPrimary(tr("Primary")));
    second->addWidget(new ButtonSuccess(tr("Success")));
    second->addWidget(new ButtonInfo(tr("Info")));
    second->addWidget(new ButtonWarning(tr("Warning")));
    second->addWidget(new ButtonDanger(tr("Danger")));

    auto* third = new QVBoxLayout;
    auto* radio1 = named(new QRadioButton(tr("Radio button 1")), QStringLiteral("radioButton1"));
    // Radio buttons with the same parent exclude each other, so these three form one choice
    // without a button group.
    radio1->setChecked(true);
    third->addWidget(radio1);
    third->addWidget(named(new QRadioButton(tr("Radio button 2")), QStringLiteral("radioButton2")));
    third->addWidget(named(new QRadioButton(tr("Radio button 3")), QStringLiteral("radioButton3")));
    auto* tri = named(new QCheckBox(tr("Tri-state check box")), QStringLiteral("checkBox"));
    // With three states, clicking also passes through the partial state that is set here as the
    // start.
    tri->setTristate(true);
    tri->setCheckState(Qt::PartiallyChecked);
    third->addWidget(tri);
    third->addStretch();

    auto* fourth = new QVBoxLayout;
    // Both strings are copied into the lambdas below, which run after this method has returned.
    const QString title = tr("MORVANE");
    const QString text = tr("The document has been modified\nSave changes?");
    // Adds a button that runs the given function. Capturing by reference is enough here, as
    // addDemo is used only inside this method, while the connection keeps its own copy of the
    // function.
    auto addDemo = [&](const QString& label, std::function<void()> show) {
        auto* b = new QPushButton(label);
        connect(b, &QPushButton::clicked, this, show);
        fourth->addWidget(b);
    };
    addDemo(tr("Message box - information"), [=] { QMessageBox::information(this, title, text, QMessageBox::Ok); });
    addDemo(tr("Message box - question"),
            [=] { QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No); });
    addDemo(tr("Message box - warning"), [=] { QMessageBox::warning(this, title, text, QMessageBox::Ok); });
    addDemo(tr("Message box - error"), [=] { QMessageBox::critical(this, title, text, QMessageBox::Ok); });
    addDemo(tr("Message box - about"), [=] {
        // The date is fixed when this source file is compiled, not when the dialog opens.
        QMessageBox::about(this, title, tr("Version: 1.0.8\nCommit: local build\nDate: %1").arg(QStringLiteral(__DATE__)));
    });
    addDemo(tr("Message box - all buttons"), [=] {
        // The button set is given as a bit mask, bits 10 to 26, instead of naming every button.
        QMessageBox::information(this, tr("Title"), tr("Content"), QMessageBox::StandardButtons(0x07FFFC00));
    });
    addDemo(tr("Message box - custom buttons"), [=] {
        // The last argument makes Save the button that Enter presses.
        QMessageBox::warning(this, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                             QMessageBox::Save);
    });
    addDemo(tr("Message box - notice"), [] { Toast::showMessage(tr("Saved successfully"), 1); });

    row->addLayout(first);
    row->addLayout(second);
    row->addLayout(third);
    row->addLayout(fourth);
    return box;
}

// Builds the column of input widgets. The group box is checkable, so clearing its check disables
// everything inside, separately from the dialog's own disable box.
QWidget* WidgetGallery::inputsGroup()
{
    auto* box = named(new QGroupBox(tr("Simple Input Widgets")), QStringLiteral("bottomRightGroupBox"));
    box->setCheckable(true);
    box->setChecked(true);
    auto* layout = new QGridLayout(box);

    auto* password = named(new QLineEdit(QStringLiteral("k7Vwq2")), QStringLiteral("lineEdit"));
    // Only the display is masked; text() still returns the characters as typed.
    password->setEchoMode(QLineEdit::Password);
    password->setClearButtonEnabled(true);
    auto* ip = named(new QLineEdit(QStringLiteral("127.0.0.1")), QStringLiteral("ipEdit"));
    ip->setClearButtonEnabled(true);
    // Each 0 stands for a digit that may be left out, and the character after the semicolon makes
    // empty places show as spaces.
    ip->setInputMask(QStringLiteral("000.000.000.000; "));
    ip->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(
            "\\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\b")),
        ip));
    auto* spin = named(new QSpinBox, QStringLiteral("spinBox"));
    // Spin box, slider, scroll bar and dial all end at 99 by default, so the values set here are
    // taken unchanged.
    spin->setValue(50);
    auto* dateTime = named(new QDateTimeEdit(QDateTime::currentDateTime()), QStringLiteral("dateTimeEdit"));
    auto* slider = named(new QSlider(Qt::Horizontal), QStringLiteral("slider"));
    slider->setValue(40);
    auto* scroll = named(new QScrollBar(Qt::Horizontal), QStringLiteral("scrollBar"));
    scroll->setValue(60);
    auto* dial = named(new QDial, QStringLiteral("dial"));
    dial->setValue(30);
    dial->setNotchesVisible(true);

    auto* fileEdit = new ButtonEdit(QStringLiteral("..."));
    connect(fileEdit, &ButtonEdit::buttonClicked, this, [this, fileEdit] {
        // A cancelled dialog returns an empty string, which then clears the edit. The filters are
        // separated by double semicolons.
        fileEdit->setText(QFileDialog::getOpenFileName(
            this, tr("Select file"), QStringLiteral("D:/"),
            tr("images(*.png *jpeg *bmp);;video files(*.avi *.mp4 *.wmv);;All files(*.*)")));
    });
    // An icon theme without this name yields an empty icon.
    auto* folderEdit = new ButtonEdit(QIcon::fromTheme(QStringLiteral("document-open")));
    connect(folderEdit, &ButtonEdit::buttonClicked, this, [this, folderEdit] {
        // Only folders are listed, and a symbolic link is returned as chosen instead of as its
        // target.
        folderEdit->setText(QFileDialog::getExistingDirectory(
            this, tr("Select folder"), QString(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks));
    });
    const QIcon option = QIcon::fromTheme(QStringLiteral("configure"));

    // Counts the grid rows. The first four widgets take rows 0 to 3, the slider row 4 and the
    // scroll bar row 5, with the dial beside both. The file edit then starts at row 6 and the last
    // FixEdit lands in row 11.
    int row = 0;
    layout->addWidget(password, row++, 0, 1, 2);
    layout->addWidget(ip, row++, 0, 1, 2);
    layout->addWidget(spin, row++, 0, 1, 2);
    layout->addWidget(dateTime, row++, 0, 1, 2);
    layout->addWidget(slider, row, 0);
    layout->addWidget(dial, row, 1, 2, 1);
    layout->addWidget(scroll, ++row, 0);
    ++row;
    layout->addWidget(fileEdit, row++, 0, 1, 2);
    layout->addWidget(folderEdit, row++, 0, 1, 2);
    layout->addWidget(new FixEdit(tr("Unit:"), true), row++, 0, 1, 2);
    layout->addWidget(new FixEdit(QStringLiteral("kg"), false), row++, 0, 1, 2);
    layout->addWidget(new FixEdit(option, true), row++, 0, 1, 2);
    layout->addWidget(new FixEdit(option, false), row++, 0, 1, 2);
    // Row is now 12, an empty row that takes the spare height and keeps the inputs together at the
    // top.
    layout->setRowStretch(row, 1);
    return box;
}

// Builds the tabs for the tree, table, list and icon views. The models are children of the dialog
// because setModel() does not take ownership.
QWidget* WidgetGallery::itemViewTabs()
{
    auto* tabs = named(new QTabWidget, QStringLiteral("bottomLeftTabWidget"));
    // The vertical size hint is ignored, so the views do not dictate the height of their grid row.
    tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);

    auto* fsModel = new QFileSystemModel(this);
    // The root path makes the model load and watch that folder, but the tree shows it as root only
    // after setRootIndex() as well.
    fsModel->setRootPath(QDir::rootPath());
    auto* tree = new QTreeView;
    tree->setModel(fsModel);
    tree->setRootIndex(fsModel->index(QDir::rootPath()));
    tabs->addTab(inHBox(tree), tr("&Tree View"));
    tabs->addTab(inHBox(new QTableWidget(10, 10)), tr("T&able"));

    // One model serves both the list and the icon view, so the two show the same two entries in
    // different modes.
    auto* model = new QStandardItemModel(0, 1, this);
    model->appendRow(new QStandardItem(style()->standardIcon(QStyle::SP_DirIcon), tr("Directory")));
    model->appendRow(new QStandardItem(style()->standardIcon(QStyle::SP_ComputerIcon), tr("Computer")));
    auto* list = named(new QListView, QStringLiteral("listView"));
    list->setModel(model);
    auto* icons = named(new QListView, QStringLiteral("iconModeListView"));
    icons->setViewMode(QListView::IconMode);
    icons->setModel(model);
    tabs->addTab(inHBox(list), tr("&List"));
    tabs->addTab(inHBox(icons), tr("&Icon Mode List"));
    return tabs;
}

// Puts the same rhyme into a rich and a plain editor and adds the system information browser,
// which stays empty until updateSystemInfo fills it.
QWidget* WidgetGallery::textToolBox()
{
    auto* box = named(new QToolBox, QStringLiteral("toolBox"));
    auto* rich = named(new QTextEdit, QStringLiteral("textEdit"));
    QString html;
    // The text ends with a line break, so without skipping empty parts a seventh, empty paragraph
    // would follow the six lines. Each line is escaped before it goes into the markup.
    for (const QString& line : QString::fromLatin1(rhyme).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        html += QStringLiteral("<p align=\"center\"><i>%1</i></p>").arg(line.toHtmlEscaped());
    rich->setHtml(html);
    auto* plain = named(new QPlainTextEdit(QString::fromLatin1(rhyme)), QStringLiteral("plainTextEdit"));
    box->addItem(inHBox(rich), tr("Text Edit"));
    box->addItem(inHBox(plain), tr("Plain Text Edit"));
    box->addItem(inHBox(systemInfoTextBrowser), tr("Text Browser"));
    return box;
}

void WidgetGallery::changeStyle(const QString& styleName)
{
    // The style applies to the whole application, which takes ownership of the new object.
    QApplication::setStyle(QStyleFactory::create(styleName));
}

// Moves by a hundredth of the remaining distance, so the bar slows down as it fills: 0, 100, 199,
// 297. The division drops fractions, so at 9901, with 99 left, the step becomes 0 and the bar
// stays there.
void WidgetGallery::advanceProgressBar()
{
    const int value = progressBar->value();
    progressBar->setValue(value + (progressBar->maximum() - value) / 100);
}

// Starts at the widget under the mouse, not the one with keyboard focus, and climbs through its
// parents to the first usable name. The unnamed Normal button, for example, leads to the group box
// around it and so to qgroupbox.html. Outside the application's widgets nothing is found and
// nothing opens.
void WidgetGallery::helpOnCurrentWidget()
{
    for (QWidget* w = QApplication::widgetAt(QCursor::pos()); w; w = w->parentWidget()) {
        const QString name = w->objectName();
        // Names starting with qt_ belong to internal parts of Qt's own widgets, so the search goes
        // on to the widget that contains them.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
            // The page name comes from the actual class, not from the object name: a QComboBox
            // gives qcombobox.html.
            const QString page = QString::fromLatin1(w->metaObject()->className()).toLower() + QStringLiteral(".html");
            QDesktopServices::openUrl(QUrl(QStringLiteral("https://doc.qt.io/qt-6/") + page));
            return;
        }
    }
}

// Rebuilds the complete text each time, so it can be called repeatedly without leaving old entries
// behind.
void WidgetGallery::updateSystemInfo()
{
    QString html = QStringLiteral("<h3>Build</h3>%1<h3>Operating System</h3>%2<h3>Screens</h3>")
                       .arg(QLibraryInfo::build(), QSysInfo::prettyProductName());
    // The meta enum turns the policy's number into its readable name.
    const QMetaEnum policy = QMetaEnum::fromType<Qt::HighDpiScaleFactorRoundingPolicy>();
    html += QStringLiteral("<p>High DPI scale factor rounding policy: %1</p><ol>")
                .arg(QString::fromLatin1(policy.valueToKey(int(QGuiApplication::highDpiScaleFactorRoundingPolicy()))));
    // The screen the dialog is on now; its entry is set in italics below.
    const QScreen* current = screen();
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        // Positions are written with their sign directly after the size. A negative number brings
        // its own minus and the others get a plus, so a 1920x1080 screen to the left of the main
        // one reads 1920x1080-1920+0.
        QString entry = QStringLiteral("\"%1\" %2x%3%4%5, %6DPI, DPR=%7")
                            .arg(s->name())
                            .arg(g.width())
                            .arg(g.height())
                            .arg(g.x() >= 0 ? QStringLiteral("+%1").arg(g.x()) : QString::number(g.x()))
                            .arg(g.y() >= 0 ? QStringLiteral("+%1").arg(g.y()) : QString::number(g.y()))
                            .arg(s->logicalDotsPerInch())
                            .arg(s->devicePixelRatio());
        if (s == current)
            entry = QStringLiteral("<i>%1</i>").arg(entry);
        html += QStringLiteral("<li>%1</li>").arg(entry);
    }
    html += QStringLiteral("</ol>");
    systemInfoTextBrowser->setHtml(html);
}

// Both show() and exec() come through here, so the information is refreshed on each showing.
void WidgetGallery::setVisible(bool visible)
{
    // Must run first, because the native window behind windowHandle() may not exist until the
    // dialog has been shown.
    QDialog::setVisible(visible);
    if (visible) {
        updateSystemInfo();
        // The unique connection keeps repeated showings from stacking up, which would rebuild the
        // text several times for one screen change.
        if (QWindow* window = windowHandle())
            connect(window, &QWindow::screenChanged, this, &WidgetGallery::updateSystemInfo, Qt::UniqueConnection);
    }
}
