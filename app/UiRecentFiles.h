#pragma once

#include <QAtomicInt>
#include <QPointer>
#include <QWidget>

class messgeWindow;
class QLabel;
class UiRichList;

// The recently opened projects; a click opens one behind the busy overlay.
class UiRecentFiles : public QWidget
{
    Q_OBJECT

public:
    explicit UiRecentFiles(QWidget* parent = nullptr);

public slots:
    void refresh(const QStringList& files);
    void openRecent(QString title, QString path);

private:
    QPointer<messgeWindow> overlay;
    QAtomicInt running;
    QLabel* heading;
    UiRichList* list;
};
