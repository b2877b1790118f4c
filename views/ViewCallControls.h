#pragma once

#include "views/TickedParameters.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class QAction;
class QDoubleSpinBox;
class QPushButton;
class QTimer;
class QToolBar;
class QTreeWidget;
class QWidget;
class ViewPoller;

// What the multi-device views show and do alike around their polling: the tool bar's Connect,
// "Timing:", Call and Record controls, connecting and disconnecting the pages, the Call/Stop
// states with the data-source tree locked while polling, and the warnings. Each view keeps its
// own flags (connected, calling) and passes them; only the Call icon differs between views.
class ViewCallControls
{
    Q_DECLARE_TR_FUNCTIONS(ViewCallControls)

public:
    // Adds, left to right: "Data", Connect, "Timing:" with its spin box, Call, Record. callIcon is a
    // file or a theme icon's name (ActionIcon).
    ViewCallControls(QWidget* view, QToolBar* bar, QTreeWidget* tree, ViewPoller* poller, const QString& callIcon);

    QAction* connectAction = nullptr;
    QDoubleSpinBox* timingSpin = nullptr;
    QAction* callAction = nullptr;
    QPushButton* recordButton = nullptr;

    // A click on Connect: disconnects every page when connected, else connects the pages in the
    // state "all" (a warning when there is none). Returns whether the view is connected now.
    bool toggleConnection(bool connected);
    // Connect offered again and Call disabled, the pages left as they are.
    void showDisconnected();
    // The ticked parameters a Call sends, or none after the warning why not (nothing ticked, or a
    // function text that cannot be sent).
    QList<TickedParameters::Device> callable();
    // Starts the poll timer with the "Timing:" period and shows Stop; the tree is locked.
    void startPolling(QTimer& timer);
    // Shows Call; the tree is free again.
    void showCall();
    // Ends polling at once (a cycle's wait included); shows Call when it was polling.
    void stopPolling(bool calling, QTimer& timer);
    // The poll timer started again for the next cycle while polling.
    static void nextCycle(bool calling, QTimer& timer);
    // A cycle without every reply in time: Call shown and the failure said.
    void timedOut();
    void warn(const QString& text);

private:
    QPointer<QWidget> m_view;
    QTreeWidget* m_tree;
    ViewPoller* m_poller;
    QString m_callIcon;
};
