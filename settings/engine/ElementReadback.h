#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ElementFormEngine;
class FormControls;
struct ElementFormKind;
struct ElementFormState;

// One reply of a T537 or T573 analyser read back into its settings form. The reply is split at
// ";" into parts; every part runs through the same chain of key tests, in order, whatever query
// it answers: identification, hold, wiring, crest factor, ranges and auto ranging, the range
// dialog's configuration, flicker results and length, scaling, synchronisation, filters,
// averaging, maximum hold, harmonics and update rate. Per-element replies are lists of parts (or
// of fields of one part) from which the current element's own is taken. After the parts the
// integration replies go to the integration state.
class ElementReadback
{
public:
    ElementReadback(ElementFormEngine& engine, FormControls& controls);

    void apply(const QString& reply);

private:
    // Runs the chain on part i (its working copy w); true when a complete flicker table ends the
    // reply's parts.
    bool applyPart(int i, QString w);
    void readIdentification(const QString& part);
    void readWiring(QString& w);
    void readVoltageRange(QString& w, int i);
    void readCurrentRange(QString& w, int i);
    void readAuto(QString& w, int i, bool voltage);
    void readRangeConfiguration(QString& w, int i, bool voltage);
    bool readFlickerRow(const QString& w, int i);
    void readFlickerLength();
    void readFilter(QString& w, bool line, const char* switchName, const char* spinName);
    void readAveraging(QString& w, int i);
    void readHarmonicsText(int i, bool thd);
    void readHarmonicsConfiguration(QString& w, int group);
    void readRate(const QString& w);
    void handOverIntegration(const QString& reply);

    std::optional<QString> selectedPart(int i) const;
    std::optional<QString> selectedEntry(const QString& w) const;

    ElementFormEngine& m_engine;
    FormControls& m_controls;
    const ElementFormKind& m_kind;
    ElementFormState& m_state;
    QStringList m_parts;
};
