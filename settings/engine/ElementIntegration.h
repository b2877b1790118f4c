#pragma once

#include "settings/engine/RtTimeParts.h"

#include <QList>
#include <QString>
#include <QStringList>

class FormControls;

// The integration set-up of a multi-element analyser as its settings form knows it: common or
// independent control, auto-calibration, the mode, each element's QMODE, WPTYPE, timer, real-time
// window and state; the reader of the integration replies, the command lines of the integration
// page and the page's redraw. Elements run from 1 to the bound (8 or 6); n, the elements in use,
// is given by the caller.
class ElementIntegration
{
public:
    static constexpr int MaxElements = 8;

    // One row of the integration detail dialog: an element's timer and real-time window.
    struct Row
    {
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        RtTimeParts start;
        RtTimeParts end;
    };

    explicit ElementIntegration(int bound);

    int bound() const { return m_bound; }

    void resetIntegrationState();

    // Text helpers of the integration replies.
    static QString lastToken(const QString& text);
    static bool isOnValue(const QString& text);
    // "ELEMENTk ... value": k (1 .. limit) and the last piece.
    static bool parseElementValue(const QString& text, int limit, int* element, QString* value);
    static bool isIntegrationStateList(const QString& text, QStringList* items = nullptr);
    static QList<int> parseIntList(const QString& text);
    void applyStateList(const QStringList& items);
    void applyTimerList(int element, const QList<int>& values, int n);

    // Reads one integration reply (n elements in use) into the state; sends nothing.
    void parseIntegrationReply(const QString& reply, int n);

    // Commands; each changes the state as the analyser will.
    static QString independentCommand(bool on);
    static QString acalCommand(bool on);
    QString timerAllCommand(int h, int m, int s, int n);
    QString actionCommand(const QString& action, int n);
    // The detail dialog's rows 1 .. n taken over; the lines that send them, common (element 1's
    // row for all) or one per element.
    void takeRows(const QList<Row>& rows);
    Row row(int element) const;
    QStringList detailCommands(bool common, int n) const;
    bool detailRowsEqual(int n) const;

    // Redraws the integration page (elements 1 .. n in use, e the element whose QMODE and WPTYPE
    // the combo boxes show); sends nothing.
    void refresh(FormControls& controls, int n, int e);

    bool intIndependent = false;
    bool intAcal = false;
    QString intMode;
    QString intQModes[MaxElements];
    QString intWpTypes[MaxElements];
    bool intSelected[MaxElements] {};
    int intHours[MaxElements] {};
    int intMinutes[MaxElements] {};
    int intSeconds[MaxElements] {};
    RtTimeParts intRtStart[MaxElements];
    RtTimeParts intRtEnd[MaxElements];
    QString intStates[MaxElements];

private:
    static void setParts(RtTimeParts* parts, const QList<int>& values);
    QString shownState(const QString& state) const;

    int m_bound;
};
