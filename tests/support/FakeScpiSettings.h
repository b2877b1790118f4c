#pragma once

#include <QString>
#include <QStringList>

// The settings a fake analyser keeps for the settings readback: what it answers to the settings
// queries of the general analysers (T521H, T254C), the Z512H, the T537C1 and the T573A1, in the shape their replies
// have (a header per item, or a short item after a full one), and the set commands of the settings
// forms that change them. Tests set the fields to what the analyser should report.
class FakeScpiSettings
{
public:
    // The answer to one query of the model's settings, empty when the query is none of them.
    QString answer(const QString& model, const QString& query) const;
    // Takes a set command of the settings forms (ranges, auto ranging, crest factor, wiring);
    // other commands change nothing.
    void apply(const QString& model, const QString& command);

    struct Element
    {
        QString voltRange = QStringLiteral("300V");
        bool voltAuto = false;
        QString currRange = QStringLiteral("5A"); // a sensor range reads "EXTERNAL,<value>"
        bool currAuto = false;
        QString sync = QStringLiteral("I1");
        QString lineFilter = QStringLiteral("OFF"); // "OFF" or the cut-off in kHz
        QString freqFilter = QStringLiteral("OFF");
        QString sensorRatio = QStringLiteral("10.000");
        QString vt = QStringLiteral("1.000");
        QString ct = QStringLiteral("1.000");
        QString sf = QStringLiteral("1.000");
        bool sensorInput = false; // offers external-sensor ranges
    };

    // Z512H.
    Element elements[4];
    QStringList wiring {"P1W2", "P1W2", "P1W2", "P1W2"};
    int crestFactor = 3;
    bool scaling = false;
    bool averaging = true;
    QString averagingType = QStringLiteral("LINEAR");
    int averagingCount = 16;
    bool maxHold = true;
    int phase = 180;
    QString pllSource = QStringLiteral("U1");
    QString thd = QStringLiteral("TOTAL");
    int harmonicOrder = 50;
    QString rate = QStringLiteral("200MS");
    bool independent = false;
    QString integrationStates = QStringLiteral("RESET");
    QString integrationTimer = QStringLiteral("0,0,0");
    bool hold = false;

    // T521H and T254C (the element values of element 1 stand for all three).
    QString generalWiring = QStringLiteral("P3W4");
    QString mode = QStringLiteral("RMS");
    int generalVoltRange = 300;
    bool generalVoltAuto = false;
    QString generalCurrRange = QStringLiteral("5");
    bool generalCurrAuto = false;
    QString syncSource = QStringLiteral("CURRent");
    int frequencyFilter = 1;
    QString generalRate = QStringLiteral("0.5");
    QString integrateTimer = QStringLiteral("1,30,0");
    QString storeInterval = QStringLiteral("0,0,10");
    QString math = QStringLiteral("CFU1");

    // T537C1 and T573A1: up to eight elements (the identification names their modules, see
    // setIdentity), each a part of its own in the range replies and a ", " field in the lists.
    struct Channel
    {
        QString voltRange = QStringLiteral("300");
        QString currRange = QStringLiteral("5");
        bool voltAuto = false;
        bool currAuto = false;
        QString vt = QStringLiteral("1.000");
        QString sync = QStringLiteral("U1");
        QString lineFilter = QStringLiteral("OFF");
        QString freqFilter = QStringLiteral("OFF");
        QString currentConfig = QStringLiteral("ALL");
        QString voltageConfig = QStringLiteral("ALL");
        int harmonicsGroup = 1;
        QString qmode = QStringLiteral("RMS");
        QString state = QStringLiteral("RESET");
    };
    Channel channels[8];
    int channelCount = 8;
    QStringList channelWiring {"P3W4", "P3W4", "P1W2", "P1W2"};
    int channelCrestFactor = 3;
    QString channelRate = QStringLiteral("0.5");
    QString pll1 = QStringLiteral("U2");
    QString thd1 = QStringLiteral("FUNDAMENTAL");
    QString pll2 = QStringLiteral("I1");
    QString thd2 = QStringLiteral("TOTal");
    QString channelTimer = QStringLiteral("0,10,0");
    bool channelHold = true;
    // Flicker results: each row "number:DC" and ten values; the length reply counts them.
    QStringList flickerRows;

private:
    QString z512Answer(const QString& query) const;
    QString generalAnswer(const QString& query) const;
    QString channelAnswer(const QString& model, const QString& query) const;
    void applyChannels(const QString& upper, const QString& command);
    void applyZ512(const QString& upper, const QString& command);
};
