#pragma once

#include <QCoreApplication>
#include <QString>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolBar;
class QWidget;

// The tool bar parts that the test pages share: the bar's look, the analyser's address with the
// "Connect" switch, the capture length, "Start" and "Stop", and the buttons that open a menu.
// Pages whose tests find the parts by name ask for their object names ("ipEdit", "Connect", ...).
class PageToolBar
{
    Q_DECLARE_TR_FUNCTIONS(PageToolBar)

public:
    // Text beside the icons, icons of 20 pixels, no border, the overflow button as an arrow.
    static void style(QToolBar* bar);
    // An action with icon (a file, or a theme icon's name: ActionIcon) and text, named when a name
    // is given.
    static QAction* addAction(QToolBar* bar, const QString& icon, const QString& text, const QString& name = {});

    struct Address
    {
        QLineEdit* ip = nullptr;
        QLineEdit* port = nullptr;
    };
    // " IP_addr:" and " Port:" with their edits, a separator between them when asked.
    static Address addAddress(QToolBar* bar, const QString& ip, const QString& port, bool separated, bool named);
    // The checkable "Connect".
    static QAction* addConnect(QToolBar* bar, bool named);
    // label and a spin box 80 pixels wide from 0 to maximum at value.
    static QSpinBox* addTiming(QToolBar* bar, const QString& label, int maximum, int value, bool named);

    struct Run
    {
        QAction* start = nullptr;
        QAction* stop = nullptr;
    };
    // "Start" (checkable, off until connected) and "Stop" (off), a separator between them when asked.
    static Run addRun(QToolBar* bar, bool separated, bool named);

    // A button with icon (as for addAction) and text for a menu, its indicator at the right.
    static QPushButton* makeMenuButton(const QString& icon, const QString& text);

    struct DataMenu
    {
        QPushButton* button = nullptr;
        QMenu* menu = nullptr;
        QAction* load = nullptr;
        QAction* saveAs = nullptr;
    };
    // "Data management" and its menu "More" (owned by page) with "Load data" and "Save data as";
    // the page attaches the menu and adds what more it offers.
    static DataMenu makeDataMenu(QWidget* page);
};
