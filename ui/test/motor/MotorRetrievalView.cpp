/*
 * Shows one retrieval of recorded motor traces to the user and reports how it ended. revWave hands
 * the checked channels to the engine's MotorRetrieval, whose signals come back here to open the
 * busy overlay, name the channel in progress, move the progress bar and refresh the table model.
 * The overlay closes through showEnd, while the warnings about a failed retrieval come from
 * revWave once the run has returned. Events are processed during a run, so the page, this view or
 * the overlay may vanish midway; QPointers are checked after such points.
 */
#include "ui/test/motor/MotorRetrievalView.h"

#include "app/services/messgeWindow.h"
#include "ui/test/motor/MotorCurves.h"
#include "ui/test/shared/session/PageText.h"
#include "ui/test/motor/engine/MotorTableModel.h"
#include "ui/test/motor/engine/MotorTestEngine.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <qcustomplot.h>

MotorRetrievalView::MotorRetrievalView(QWidget* page, const char* context, MotorTestEngine* engine,
                                       QTreeWidget* channelTree, MotorTableModel* model, const QStringList& columnNames)
    : QObject(page)
    , m_page(page)
    , m_context(context)
    , m_engine(engine)
    , m_tree(channelTree)
    , m_model(model)
    , m_columnNames(columnNames)
{
    // Gives the three test names the engine's node until the page sets its own; m_engine is read
    // for this, so it has to be initialised first.
    setTexts(Texts());
    MotorRetrieval* retrieval = m_engine->retrieval();
    connect(retrieval, &MotorRetrieval::fetchStarted, this, &MotorRetrievalView::onFetchStarted);
    // The overlay is null until the first fetch starts, hence the check. The channel name is
    // appended after arg(), so a percent sign in it cannot be taken for a placeholder; call
    // "Recwave" and channel "U1" give "Call Recwave_data---U1" before translation.
    connect(retrieval, &MotorRetrieval::channelStarted, this, [this](const QString& name) {
        if (m_overlay)
            m_overlay->label->setText(text(QT_TRANSLATE_NOOP("MotorPage", "Call %1_data---")).arg(m_texts.call) + name);
    });
    connect(retrieval, &MotorRetrieval::progressed, this, [this](int values) {
        if (m_overlay)
            m_overlay->progressBar->setValue(values);
    });
    connect(retrieval, &MotorRetrieval::traceStored, m_model, &MotorTableModel::columnChanged);
    // A stop that waits for the trace in progress says that the data is still being taken.
    connect(retrieval, &MotorRetrieval::stopNoticed, this, [this] {
        if (m_overlay)
            m_overlay->label->setText(text(QT_TRANSLATE_NOOP("MotorPage", "Data processing... please wait")));
    });
    connect(retrieval, &MotorRetrieval::ended, this, &MotorRetrievalView::showEnd);
}

// The overlay has no parent: it goes with the page.
MotorRetrievalView::~MotorRetrievalView()
{
    delete m_overlay;
}

// An empty call, duration or length is replaced in the stored copy, so the message texts always
// have a name to insert unless the node itself is empty. The endings done and failed are taken as
// given.
void MotorRetrievalView::setTexts(const Texts& texts)
{
    m_texts = texts;
    const QString node = m_engine->node().node();
    for (QString* name : {&m_texts.call, &m_texts.duration, &m_texts.length})
        if (name->isEmpty())
            *name = node;
}

QString MotorRetrievalView::text(const char* source) const
{
    return pageText(m_context, "MotorPage", source);
}

// The box is modal and runs its own event loop, so the page can be deleted before this returns;
// callers must check for that before touching members again.
void MotorRetrievalView::warn(const QString& message)
{
    QMessageBox::warning(m_page, text(QT_TRANSLATE_NOOP("MotorPage", "Error")), message, QMessageBox::Ok, QMessageBox::NoButton);
}

QList<MotorRetrieval::Channel> MotorRetrievalView::checkedChannels() const
{
    QList<MotorRetrieval::Channel> channels;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        // Items without a check box hold no check state data and are passed over, as are unchecked
        // and partially checked ones.
        if (item->data(0, Qt::CheckStateRole).isNull() || item->checkState(0) != Qt::Checked)
            continue;
        bool ok = false;
        // A what's-this text of "3 U2" gives the word "3" and so column 3. A text whose first word
        // is no number leaves ok false, and the item is skipped.
        const int column = item->whatsThis(0).section(QLatin1Char(' '), 0, 0).toInt(&ok, 10);
        // Column 0 is the time column and is never fetched as a channel. With 13 column names the
        // accepted range is 1 to 12, which also keeps at() within the list.
        if (ok && column > 0 && column < m_columnNames.size())
            channels << MotorRetrieval::Channel{column, m_columnNames.at(column)};
    }
    return channels;
}

bool MotorRetrievalView::revWave()
{
    using Outcome = MotorRetrieval::Outcome;
    // Tracks this view across run(), during which the page and the view with it can be destroyed.
    const QPointer<QObject> self(this);
    MotorRetrieval* retrieval = m_engine->retrieval();
    // Taken before the run, because afterwards a link that was never up looks the same as one lost
    // on the way.
    const bool wasConnected = m_engine->isConnected();
    // The overlay's Stop, or its closing, asks the retrieval to stop.
    const Outcome outcome = retrieval->run(checkedChannels(), [this, self] {
        // self is tested first so that m_overlay is not read from a destroyed view. While no
        // overlay exists the answer is false and the retrieval goes on.
        return self && m_overlay && m_overlay->keepRunning == 0;
    });
    if (!self)
        return false;
    switch (outcome) {
    case Outcome::NotConnected:
        // A link that went during the fetch has been reported by the page already.
        if (!wasConnected)
            warn(text(QT_TRANSLATE_NOOP("MotorPage", "Connection timed out or server not started, please reconnect!")));
        break;
    case Outcome::NoDuration:
        warn(text(QT_TRANSLATE_NOOP("MotorPage", "The measurement duration failed, possibly because the %1 test was not conducted. "
                                                 "Please retry!"))
                 .arg(m_texts.duration));
        break;
    case Outcome::NoLength:
        warn(text(QT_TRANSLATE_NOOP("MotorPage", "Test call failed, possibly no %1 test has been conducted, please try again!"))
                 .arg(m_texts.length));
        break;
    case Outcome::TooLong:
        warn(text(QT_TRANSLATE_NOOP("MotorPage", "The analyser reports %1 values per trace, more than a test of %2 s can have "
                                 "recorded (at most %3); nothing was fetched."))
                 .arg(retrieval->valueCount())
                 .arg(retrieval->duration())
                 .arg(retrieval->valueLimit()));
        break;
    case Outcome::BadScale:
        warn(text(QT_TRANSLATE_NOOP("MotorPage", "The trace of %1 came with the scale factor %2, which cannot scale its samples; "
                                 "the retrieval was ended."))
                 .arg(retrieval->failedChannel())
                 .arg(double(retrieval->failedScale())));
        break;
    // These ends bring no message box; success and time-out are told in the overlay by showEnd.
    case Outcome::Done:
    case Outcome::Busy:
    case Outcome::TimedOut:
    case Outcome::Stopped:
    case Outcome::Gone:
        break;
    }
    // Tested once more, since the page may have gone while a warning was open.
    return self;
}

void MotorRetrievalView::onFetchStarted(int n)
{
    // The previous overlay is closed; the new one replaces it (and its pending close goes with it).
    delete m_overlay;
    m_overlay = new messgeWindow;
    m_overlay->show();
    m_overlay->setWindowTitle(text(QT_TRANSLATE_NOOP("MotorPage", "Call")));
    m_overlay->progressBar->setMinimum(0);
    // The maximum lies 5 above n: with n = 1000 it is 1005, so a progress value of 1000 leaves the
    // bar just short of full.
    m_overlay->progressBar->setMaximum(n + 5);
    m_overlay->progressBar->setTextVisible(true);
    m_overlay->progressBar->setValue(0);
    // Has to be non-zero before the retrieval next asks whether to stop, as revWave's check reads
    // 0 as a request to stop.
    m_overlay->keepRunning = 1;
    m_overlay->label->setText(text(QT_TRANSLATE_NOOP("MotorPage", "Call %1_data...")).arg(m_texts.call));
    if (m_engine->retrieval()->format().stopButton) {
        m_overlay->stopButton->setVisible(true);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The retrieval has emptied the table.
    m_model->columnChanged(-1);
}

// Every end of a fetch comes here once, in the GUI thread.
void MotorRetrievalView::showEnd(MotorRetrieval::Outcome outcome)
{
    using Outcome = MotorRetrieval::Outcome;
    if (!m_overlay)
        return;
    switch (outcome) {
    case Outcome::Done: {
        m_overlay->label->setText(text(QT_TRANSLATE_NOOP("MotorPage", "Call %1_data")).arg(m_texts.call) + text(m_texts.done));
        // The page may go while the events run.
        const QPointer<QObject> self(this);
        // Lets the new label be drawn. Both pointers are checked afterwards, because the handled
        // events may delete the page or the overlay.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!self || !m_overlay)
            return;
        // The success stays in view for half a second; the window goes on meanwhile (the overlay
        // keeps the user's input away from the page).
        MotorTestEngine::delayMs(500);
        if (!self || !m_overlay)
            return;
        m_overlay->close();
        break;
    }
    case Outcome::TimedOut: {
        m_overlay->label->setText(text(QT_TRANSLATE_NOOP("MotorPage", "Call %1_data")).arg(m_texts.call) + text(m_texts.failed));
        // Holds this very overlay rather than reading m_overlay when the timer fires, so a newer
        // retrieval's overlay is not closed by an old time-out. The timer is also bound to the
        // overlay and lapses with it.
        const QPointer<messgeWindow> overlay = m_overlay;
        QTimer::singleShot(500, m_overlay, [overlay] {
            if (overlay)
                overlay->close();
        });
        break;
    }
    // Other ends close the overlay at once; where a reason is to be shown, revWave does it after
    // the run.
    default:
        m_overlay->close();
        break;
    }
}

// Stops at the shorter of the two lists: three columns and two graphs fill only the first two. The
// entries are column numbers as text, so "3" reads table column 3, and graph order must match list
// order. No replot is requested here.
void MotorRetrievalView::rebuildCurves(QCustomPlot* plot, const QStringList& graphColumns, const MotorTraceTable& table)
{
    for (int k = 0; k < graphColumns.size() && k < plot->graphCount(); ++k)
        MotorCurves::fillCurve(plot->graph(k), table, graphColumns.at(k).toInt());
}
