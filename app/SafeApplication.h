#pragma once

#include <QApplication>

// The application object: an exception thrown while an event is delivered is logged and the
// event loop goes on.
class SafeApplication : public QApplication
{
public:
    SafeApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
