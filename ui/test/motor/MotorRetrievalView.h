#pragma once

#include "app/services/messgeWindow.h"
#include "ui/test/motor/engine/MotorRetrieval.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class MotorTestEngine;
class QAction;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QWidget;

// What a motor test page shows of a retrieval of its recorded traces, written once for every
// motor page: the "CallWave" click, the checked channels of the channel tree, the busy overlay
// with the channel being fetched and the values received, the traces and the time column in the
// page's data table, the page's messages for each way the retrieval ends, and the curves rebuilt
// from the table. The retrieval itself is the engine's MotorRetrieval.
class MotorRetrievalView : public QObject
{
    Q_OBJECT

public:
    // The words of the page's retrieval texts: "Call <data>_data...", "... because the <test> test
    // was not conducted ...", "Call <data>_data,<done>" and "Call <data>_data,<failed>". Empty data
    // and test names are the engine's node.
    struct Words
    {
        QString data;
        QString test;
        QString done = QStringLiteral("OK!");
        QString failed = QStringLiteral("failed!");
    };

    // context: the page's class name (its texts' translation context).
    MotorRetrievalView(QWidget* page, const char* context, MotorTestEngine* engine, QTreeWidget* channelTree,
                       QTableWidget* table, const QStringList& columnNames, const Words& words);
    ~MotorRetrievalView() override;

    // The "CallWave" handler: both controls disabled, retrieve run, then refresh, then both enabled
    // again, whatever the outcome; nothing after a retrieval during which the page went.
    void callWave(QPushButton* button, QAction* start, const std::function<void()>& retrieve,
                  const std::function<void()>& refresh);
    // The retrieval of every checked channel into the table; false when the page went meanwhile.
    bool revWave();
    // The overlay of the latest retrieval that got past the length query, or null.
    messgeWindow* busyWindow() const { return m_overlay; }

    // The channels checked in the tree, in tree order: the first word of an item's what's-this
    // text names its column.
    QList<MotorRetrieval::Channel> checkedChannels() const;

private:
    QString text(const QString& source) const;
    void warn(const QString& message);
    void onFetchStarted(int n);
    void onTraceReady(int column, const QVector<float>& values);
    void writeTimeColumn();
    void showEnd(MotorRetrieval::Outcome outcome);

    QWidget* m_page;
    const char* m_context;
    MotorTestEngine* m_engine;
    QTreeWidget* m_tree;
    QTableWidget* m_table;
    QStringList m_columnNames;
    Words m_words;
    QPointer<messgeWindow> m_overlay;
};
