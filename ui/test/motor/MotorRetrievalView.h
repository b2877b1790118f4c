#pragma once

#include "app/services/messgeWindow.h"
#include "ui/test/motor/engine/MotorRetrieval.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class MotorTableModel;
class MotorTestEngine;
class MotorTraceTable;
class QCustomPlot;
class QTreeWidget;
class QWidget;

// What a motor test page shows of a retrieval of its recorded traces, written once for every
// motor page: the checked channels of the channel tree, the busy overlay with the channel being
// fetched and the values received, the traces and the time column appearing in the page's data
// table as the retrieval stores them, the page's messages for each way the retrieval ends, and the
// curves rebuilt from the table. The retrieval itself, and the table it fills, are the engine's
// MotorRetrieval's.
class MotorRetrievalView : public QObject
{
    Q_OBJECT

public:
    // The names a page's retrieval texts give its test ("Call <call>_data...", "... because the
    // <duration> test was not conducted ...", "... possibly no <length> test has been conducted
    // ..."), and the endings of the overlay's success and failure texts. Unset names are the
    // engine's node.
    struct Texts
    {
        QString call;
        QString duration;
        QString length;
        const char* done = QT_TRANSLATE_NOOP("MotorPage", ",OK!");
        const char* failed = QT_TRANSLATE_NOOP("MotorPage", ",failed!");
    };

    // context: the page's class name (its texts' translation context); model: the page's data
    // table as its view shows it.
    MotorRetrievalView(QWidget* page, const char* context, MotorTestEngine* engine, QTreeWidget* channelTree,
                       MotorTableModel* model, const QStringList& columnNames);
    ~MotorRetrievalView() override;

    // The retrieval of every checked channel into the table; false when the page went meanwhile.
    bool revWave();
    void setTexts(const Texts& texts);
    // The overlay of the latest retrieval that got past the length query, or null.
    messgeWindow* busyWindow() const { return m_overlay; }

    // The channels checked in the tree, in tree order: the first word of an item's what's-this
    // text names its column.
    QList<MotorRetrieval::Channel> checkedChannels() const;

    // Graph k of plot shows table column graphColumns[k]: its points are (row, value) for every row
    // of that column that holds an item.
    static void rebuildCurves(QCustomPlot* plot, const QStringList& graphColumns, const MotorTraceTable& table);

private:
    QString text(const char* source) const;
    void warn(const QString& message);
    void onFetchStarted(int n);
    void showEnd(MotorRetrieval::Outcome outcome);

    QWidget* m_page;
    const char* m_context;
    MotorTestEngine* m_engine;
    QTreeWidget* m_tree;
    MotorTableModel* m_model;
    QStringList m_columnNames;
    QPointer<messgeWindow> m_overlay;
    Texts m_texts;
};
