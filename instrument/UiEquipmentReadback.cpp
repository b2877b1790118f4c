// Model identification and settings readback after a connect.
#include "instrument/UiEquipment.h"

#include "instrument/PageDialogs.h"
#include "instrument/ScpiReply.h"
#include "settings/frmsetZ512.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <spdlog/spdlog.h>

namespace {
// onConnectReply searches the first reply for these names to tell whether another model than the
// page's has answered.
const char* const kKnownModels[] = {"T537C1", "T573A1", "Z512H", "T521H", "T254C"};

// Indexed by m_rangeIndex: 0 to 3 voltage range, 4 to 7 voltage auto, 8 to 11 current range, 12 to
// 15 current auto, elements 1 to 4 in each group. The limit 15 in onZ512ReadbackReply goes with
// this length.
const char* const kRangeQueries[16] = {
    ":INPUT:VOLTAGE:RANGE:ELEMENT1?", ":INPUT:VOLTAGE:RANGE:ELEMENT2?", ":INPUT:VOLTAGE:RANGE:ELEMENT3?",
    ":INPUT:VOLTAGE:RANGE:ELEMENT4?", ":INPUT:VOLTAGE:AUTO:ELEMENT1?",  ":INPUT:VOLTAGE:AUTO:ELEMENT2?",
    ":INPUT:VOLTAGE:AUTO:ELEMENT3?",  ":INPUT:VOLTAGE:AUTO:ELEMENT4?",  ":INPUT:CURRENT:RANGE:ELEMENT1?",
    ":INPUT:CURRENT:RANGE:ELEMENT2?", ":INPUT:CURRENT:RANGE:ELEMENT3?", ":INPUT:CURRENT:RANGE:ELEMENT4?",
    ":INPUT:CURRENT:AUTO:ELEMENT1?",  ":INPUT:CURRENT:AUTO:ELEMENT2?",  ":INPUT:CURRENT:AUTO:ELEMENT3?",
    ":INPUT:CURRENT:AUTO:ELEMENT4?"};

// Indexed by m_syncIndex, which is also sent to the form in front of each field, so a changed
// order changes what the form is told.
const char* const kFilterQueries[12] = {
    ":INPUT:SYNCHRONIZE:ELEMENT1?",      ":INPUT:SYNCHRONIZE:ELEMENT2?",      ":INPUT:SYNCHRONIZE:ELEMENT3?",
    ":INPUT:SYNCHRONIZE:ELEMENT4?",      ":INPUT:FILTER:LINE:ELEMENT1?",      ":INPUT:FILTER:LINE:ELEMENT2?",
    ":INPUT:FILTER:LINE:ELEMENT3?",      ":INPUT:FILTER:LINE:ELEMENT4?",      ":INPUT:FILTER:FREQUENCY:ELEMENT1?",
    ":INPUT:FILTER:FREQUENCY:ELEMENT2?", ":INPUT:FILTER:FREQUENCY:ELEMENT3?", ":INPUT:FILTER:FREQUENCY:ELEMENT4?"};

// What a readback step holds when its query got no reply in time.
const char* const kNoReply = "(no reply)";

QByteArray line(const char* query)
{
    return QByteArray(query) + "\r\n";
}

// One link of the readback chain: the slot takes the reply just received, and the query is the one
// to send next, not the one that was answered. In {m_rbIdn, ":INPUT?"} the identification is
// stored and the input settings are asked for.
struct Step {
    QString UiEquipment::*slot;
    const char* query; // nullptr: nothing more to ask
    bool wait20 = false;
};
}

void UiEquipment::sendEchoed(const QByteArray& command)
{
    const QString text = QString::fromLatin1(command).trimmed();
    m_noticeLabel->setText(tr("Send:") + text);
    m_noticeLabel->setToolTip(text);
    // Gives the label up to 10 ms to show the command before it is written.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    writeCommand(command);
}

void UiEquipment::showModelMismatch(const QString& detected)
{
    const QString model = detected.isEmpty() ? tr("Unknown model") : detected;
    const QString text = tr("The connected device is %1, but this page is %2.\nDevice parameter reading stopped. "
                            "Reconnect from the \"%2\" page.")
                             .arg(model, m_model);
    // Deferred to the event loop, so the dialog opens after the reply handler has returned. With
    // this page as context object, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this, text] { PageDialogs::warning(this, tr("Notice"), text); });
}

// Each reply fills the first empty slot of the model's chain, so the slots are both the stored
// settings and the record of progress. The first reply is checked against the known models before
// it is stored; Z512H then goes its own way through onZ512ReadbackReply.
void UiEquipment::onConnectReply(const QString& reply)
{
    if (m_rbIdn.isEmpty()) {
        bool confirmed = false;
        bool other = false;
        for (const char* known : kKnownModels) {
            if (!reply.contains(QLatin1String(known), Qt::CaseInsensitive))
                continue;
            // The page's own model settles the matter even if another known name was found before
            // it. A reply that names no known model is not a mismatch and goes on into the chain.
            if (m_model.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) {
                confirmed = true;
                break;
            }
            other = true;
        }
        if (!confirmed && other) {
            // Filling the identification keeps a later reply from running the model check again.
            // The readback flag and timer are cleared as well, so no timeout can carry on a chain
            // that was stopped.
            m_rbIdn = reply;
            m_z512Readback = false;
            m_readbackTimer.stop();
            emit ConnectInfo(reply);
            m_state = QStringLiteral("call");
            showModelMismatch(ScpiReply::detectedModel(reply));
            return;
        }
    }

    if (m_model == QLatin1String("Z512H")) {
        onZ512ReadbackReply(reply);
        return;
    }
    QList<Step> steps;
    // This model answers the harmonics in two parts, the first kept in m_rbHarm1 and the second in
    // m_rbHarm. The chains of T521H and T254C end with the store and math settings instead of
    // hold.
    if (m_model == QLatin1String("T537C1")) {
        steps = {{&UiEquipment::m_rbIdn, ":INPUT?"},          {&UiEquipment::m_rbInput, ":MEASure?"},
                 {&UiEquipment::m_rbMeasure, ":HARMonics1?"}, {&UiEquipment::m_rbHarm1, ":HARMonics2?"},
                 {&UiEquipment::m_rbHarm, ":RATE?"},          {&UiEquipment::m_rbRate, ":INTEGrate?", true},
                 {&UiEquipment::m_rbIntegrate, ":HOLD?"},     {&UiEquipment::m_rbHold, nullptr}};
    } else if (m_model == QLatin1String("T573A1")) {
        steps = {{&UiEquipment::m_rbIdn, ":INPUT?"},         {&UiEquipment::m_rbInput, ":MEASure?"},
                 {&UiEquipment::m_rbMeasure, ":HARMonics?"}, {&UiEquipment::m_rbHarm, ":RATE?"},
                 {&UiEquipment::m_rbRate, ":INTEGrate?", true}, {&UiEquipment::m_rbIntegrate, ":HOLD?"},
                 {&UiEquipment::m_rbHold, nullptr}};
    } else if (m_model == QLatin1String("T521H") || m_model == QLatin1String("T254C")) {
        steps = {{&UiEquipment::m_rbIdn, ":INPUT?"},          {&UiEquipment::m_rbInput, ":MEASure?"},
                 {&UiEquipment::m_rbMeasure, ":HARMonics?"},  {&UiEquipment::m_rbHarm, ":RATE?"},
                 {&UiEquipment::m_rbRate, ":INTEGrate?", true}, {&UiEquipment::m_rbIntegrate, ":STORe?"},
                 {&UiEquipment::m_rbStore, ":MATH?"},         {&UiEquipment::m_rbMath, nullptr}};
    } else {
        return;
    }
    for (const Step& step : steps) {
        QString& slot = this->*(step.slot);
        if (!slot.isEmpty())
            continue;
        slot = reply;
        emit ConnectInfo(slot);
        // The slot is filled before this wait, so a reply handled meanwhile would go to the next
        // slot and not overwrite this one.
        if (step.wait20)
            waitWithEvents(20);
        if (step.query)
            writeCommand(line(step.query));
        return;
    }
    // Reached only when no slot is empty any more: a further reply ends the connect phase.
    m_state = QStringLiteral("call");
    // The answer to a form's ":IEC:" query (flicker length or results) is the form's to read.
    if (m_iecReplyPending) {
        m_iecReplyPending = false;
        emit ConnectInfo(reply);
    }
}

// The timer is started before the query goes out, so each readback query has its own time limit.
// Outside a Z512H readback the command is just sent.
void UiEquipment::writeReadbackQuery(const QByteArray& command, bool echoed)
{
    if (m_z512Readback) {
        // The readback's query owns the route again (a form command may have taken it meanwhile).
        if (m_state == QLatin1String("call"))
            m_state = QStringLiteral("connect");
        m_readbackTimer.start();
    }
    if (echoed)
        sendEchoed(command);
    else
        writeCommand(command);
}

// A lost reply costs one step, not the readback: the step is closed as unanswered and the next
// query goes out. Without an identification the whole readback ends and normal operation resumes.
void UiEquipment::onReadbackTimeout()
{
    if (!m_z512Readback || !m_connected)
        return;
    spdlog::warn("Z512H readback: no reply in {} ms, the query is given up", ReadbackTimeLimitMs);
    if (m_rbIdn.isEmpty()) {
        m_z512Readback = false;
        finishSettingsReadback();
        return;
    }
    onZ512ReadbackReply(QString(), false);
}

// Whether a reply that came in the route of a form's own queries is the one the readback waits
// for: the tail replies carry the header of their query.
bool UiEquipment::isAwaitedReadbackReply(const QString& reply) const
{
    // During the range, scaling and sync queries, and before the input settings are stored, no
    // reply is claimed here. After that the first empty slot tells which query is open.
    if (m_rangeIndex >= 0 || m_scalingIndex >= 0 || m_syncIndex >= 0 || m_rbInput.isEmpty())
        return false;
    const QString upper = reply.toUpper();
    if (m_rbMeasure.isEmpty())
        return upper.contains(QLatin1String(":MEASURE"));
    if (m_rbHarm.isEmpty())
        return upper.contains(QLatin1String(":HARMONICS"));
    if (m_rbRate.isEmpty())
        return upper.contains(QLatin1String(":RATE"));
    if (m_rbIntegrate.isEmpty())
        return upper.contains(QLatin1String(":INTEGRATE"));
    if (m_rbStore.isEmpty())
        return upper.contains(QLatin1String(":STORE"));
    // "HOLD " with a blank also accepts a reply without the leading colon. The exclusions are
    // needed because "MHOLD 1" and ":WAVEFORM:HOLD 0" contain the same text but answer other
    // queries.
    if (m_rbHold.isEmpty())
        return (upper.contains(QLatin1String(":HOLD")) || upper.contains(QLatin1String("HOLD ")))
               && !upper.contains(QLatin1String("MHOLD")) && !upper.contains(QLatin1String("WAVEFORM"))
               && !upper.contains(QLatin1String("NUMERIC"));
    return false;
}

// One step of the Z512H readback: the reply to the query before (answered false: that query got
// no reply in time and is given up) goes to the form, and the next query goes out.
void UiEquipment::onZ512ReadbackReply(const QString& reply, bool answered)
{
    m_readbackTimer.stop();
    // An unanswered step gets a placeholder text, because an empty slot would count as still open
    // and the chain would stay there. The placeholder is not emitted to the form.
    const auto store = [this, &reply, answered](QString& slot) {
        slot = answered ? reply : QString::fromLatin1(kNoReply);
        if (answered)
            emit ConnectInfo(slot);
    };
    const QStringList fields = answered ? ScpiReply::readbackFields(reply) : QStringList();
    if (m_rbIdn.isEmpty()) {
        store(m_rbIdn);
        writeReadbackQuery(":INPut:ELEMENT?\r\n");
        return;
    }
    if (m_rbElement.isEmpty()) {
        store(m_rbElement);
        writeReadbackQuery(":INPUT?\r\n");
        return;
    }
    if (m_rbInput.isEmpty()) {
        store(m_rbInput);
        m_rangeIndex = 0;
        writeReadbackQuery(line(kRangeQueries[0]), true);
        return;
    }
    // From here on the indexes say where the chain stands: -1 means not in that stage. Each stage
    // sets its own index back to -1 before the next one begins, otherwise the checks above would
    // catch the later replies.
    if (m_rangeIndex >= 0 && m_rangeIndex <= 15) {
        // A timeout skips exactly one query. An answered one moves on by the number of fields it
        // brought: at index 3 a reply with two fields leads to 5, the voltage auto query of
        // element 2.
        if (!answered)
            ++m_rangeIndex;
        for (const QString& field : fields) {
            if (m_rangeIndex > 15)
                break;
            emit ConnectInfo(QStringLiteral("__Z512RQ:") + field);
            ++m_rangeIndex;
        }
        if (m_rangeIndex > 15) {
            m_rangeIndex = -1;
            // Tells the form that the range values are complete.
            emit ConnectInfo(QStringLiteral("__Z512RQ:__REFRESH__"));
            m_scalingIndex = 0;
            writeReadbackQuery(":INPut:SCALing?\r\n", true);
        } else {
            writeReadbackQuery(line(kRangeQueries[m_rangeIndex]), true);
        }
        return;
    }
    if (m_scalingIndex >= 0 && m_scalingIndex <= 4) {
        // Index 0 is the reply to the general scaling query, 1 to 4 are the ratios of elements 1
        // to 4. A text that ends in a question mark is not passed on as a setting.
        if (m_scalingIndex == 0) {
            const QString text = reply.trimmed();
            if (!text.isEmpty() && !text.endsWith(QLatin1Char('?')))
                emit ConnectInfo(QStringLiteral("__Z512SC:") + text);
        } else {
            for (const QString& field : fields)
                emit ConnectInfo(QStringLiteral("__Z512SR:") + field);
        }
        if (m_scalingIndex == 4) {
            m_scalingIndex = -1;
            m_syncIndex = 0;
            writeReadbackQuery(line(kFilterQueries[0]), true);
        } else {
            // Raised first, so the index is already the element number in the query: after the
            // general reply it becomes 1 and ELEMENT1 is asked.
            ++m_scalingIndex;
            writeReadbackQuery(QStringLiteral(":INPUT:CURRENT:SRATIO:ELEMENT%1?\r\n").arg(m_scalingIndex).toLatin1(), true);
        }
        return;
    }
    if (m_syncIndex >= 0 && m_syncIndex <= 11) {
        for (const QString& field : fields)
            emit ConnectInfo(QStringLiteral("__Z512IQ:%1:").arg(m_syncIndex) + field);
        // One step for each reply or timeout, however many fields came, so the index in the tag
        // stays that of the query. A field answering query 5 is sent as "__Z512IQ:5:" and its
        // text.
        ++m_syncIndex;
        if (m_syncIndex > 11) {
            m_syncIndex = -1;
            emit ConnectInfo(QStringLiteral("__Z512IQ:__REFRESH__"));
            writeReadbackQuery(":MEASure?\r\n");
        } else {
            writeReadbackQuery(line(kFilterQueries[m_syncIndex]), true);
        }
        return;
    }
    if (m_rbMeasure.isEmpty()) {
        store(m_rbMeasure);
        writeReadbackQuery(":HARMonics?\r\n");
    } else if (m_rbHarm.isEmpty()) {
        store(m_rbHarm);
        writeReadbackQuery(":RATE?\r\n");
    } else if (m_rbRate.isEmpty()) {
        store(m_rbRate);
        waitWithEvents(20);
        writeReadbackQuery(":INTEGrate?\r\n");
    } else if (m_rbIntegrate.isEmpty()) {
        store(m_rbIntegrate);
        writeReadbackQuery(":STORe?\r\n");
    } else if (m_rbStore.isEmpty()) {
        store(m_rbStore);
        // Set until the hold reply is in, so that onSettingsReadbackDone does not finish too
        // early.
        m_holdPending = true;
        writeReadbackQuery(":HOLD?\r\n", true);
    } else if (m_rbHold.isEmpty()) {
        store(m_rbHold);
        // Both flags are cleared before the decision below. If the form is still asking, nothing
        // is finished here, and its later call of onSettingsReadbackDone takes the direct way.
        m_holdPending = false;
        m_z512Readback = false;
        if (m_formDoneEarly) {
            m_formDoneEarly = false;
            finishSettingsReadback();
        } else if (!(m_frmsetZ512 && m_frmsetZ512->inputQueryRunning())) {
            finishSettingsReadback();
        }
    }
}

void UiEquipment::finishSettingsReadback()
{
    // Only the two readback states are left this way; a recall that holds "harm" or "wave" keeps
    // its route.
    if (m_state == QLatin1String("setread") || m_state == QLatin1String("connect"))
        m_state = QStringLiteral("call");
    if (m_polling)
        m_pollTimer.start();
}

// The form and the readback may end in either order, and the later one finishes. If the form is
// first, m_formDoneEarly leaves the finish to the hold step of onZ512ReadbackReply.
void UiEquipment::onSettingsReadbackDone()
{
    if (m_model == QLatin1String("Z512H") && (m_holdPending || m_z512Readback)) {
        // The form's queries are done before the readback: the readback ends after its last
        // reply, which comes in its own route again.
        m_formDoneEarly = true;
        if (m_state == QLatin1String("setread"))
            m_state = QStringLiteral("connect");
    } else {
        finishSettingsReadback();
    }
}
