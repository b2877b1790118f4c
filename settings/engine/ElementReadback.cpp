#include "settings/engine/ElementReadback.h"

#include "settings/engine/ElementFormEngine.h"
#include "settings/engine/FormControls.h"
#include "settings/engine/ReplyText.h"
#include "settings/engine/WiringPlan.h"

#include <QDebug>
#include <QRegularExpression>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {
// The value of a text: its second blank-separated field.
std::optional<QString> valueOf(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char(' '));
    if (fields.size() < 2)
        return std::nullopt;
    return fields.at(1);
}

int toInt(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? v : 0;
}

double toNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

QString number(double v)
{
    return QString::number(v, 'g', 6);
}

// The text after the first blank; empty without one.
QString afterFirstBlank(const QString& text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : text.mid(blank + 1);
}

const QRegularExpression& modelPattern()
{
    static const QRegularExpression pattern(QStringLiteral("T\\d{3}[A-Za-z]"));
    return pattern;
}

const QRegularExpression& modulePattern(const ElementFormKind& kind)
{
    static const QRegularExpression t537(ElementFormKind::t537().modulePattern);
    static const QRegularExpression t573(ElementFormKind::t573().modulePattern);
    return kind.isT537() ? t537 : t573;
}

// The range texts of the configuration replies and the boxes of unit 1 they tick.
struct RangeBox
{
    const char* text;
    const char* box;
};
constexpr RangeBox kVoltageBoxes[] = {{"1.0E+03", "V1000"}, {"6.0E+02", "V600"}, {"3.0E+02", "V300"},
                                      {"1.5E+02", "V150"},  {"1.0E+02", "V100"}, {"6.0E+01", "V60"},
                                      {"3.0E+01", "V30"},   {"1.5E+01", "V15"}};
constexpr RangeBox kCurrentBoxes[] = {{"5.0E+01", "A50"}, {"2.0E+01", "A20"}, {"1.0E+01", "A10"},
                                      {"5.0E+00", "A5"},  {"2.0E+00", "A2"},  {"1.0E+00", "A1"},
                                      {"5.0E-01", "A500M"}, {"2.0E-01", "A200M"}};

// Sets `ready` to 0 while a reply is applied and back to 1 however the reply ends.
struct ReadyWhileApplying
{
    explicit ReadyWhileApplying(int& r)
        : ready(r)
    {
        ready = 0;
    }
    ~ReadyWhileApplying() { ready = 1; }
    int& ready;
};

constexpr int kConfigurationUnits = 6;
}

ElementReadback::ElementReadback(ElementFormEngine& engine, FormControls& controls)
    : m_engine(engine)
    , m_controls(controls)
    , m_kind(engine.kind())
    , m_state(engine.state())
{
}

void ElementReadback::apply(const QString& reply)
{
    spdlog::info("ConnectInfo: {0}", reply.toStdString());
    const ReadyWhileApplying applying(m_engine.ready);
    const bool resultsExpected = m_state.flickerReceiving == 1;
    if (resultsExpected)
        m_engine.m_flickerTimer.stop();
    try {
        m_parts = reply.split(QLatin1Char(';'));
        for (int i = 0; i < m_parts.size(); ++i) {
            const QString w = m_parts.at(i);
            spdlog::info("Info: {0}-{1}", i, w.toStdString());
            if (w.contains(m_kind.modelName)) {
                if (w.split(QLatin1Char(',')).size() < 2)
                    continue;
                readIdentification(w);
            }
            if (applyPart(i, w))
                break;
        }
    } catch (const std::exception& e) {
        spdlog::error("{}: {}", "ConnectInfo failed", e.what());
        throw;
    } catch (...) {
        spdlog::error("{}: unknown exception", "ConnectInfo failed");
        throw;
    }
    // The answer that was to carry the flicker rows has ended: the rows that did not come are not
    // taken from whatever reply comes next.
    if (resultsExpected && m_state.flickerReceiving == 1) {
        spdlog::warn("Flicker results: the answer ended before the rows announced had come");
        m_state.flickerReceiving = 0;
        m_state.flickerRowsExpected = 0;
    }
    handOverIntegration(reply);
}

std::optional<QString> ElementReadback::selectedPart(int i) const
{
    const int at = m_engine.currentElement >= 1 ? i + m_engine.currentElement - 1 : i;
    if (at >= m_parts.size())
        return std::nullopt;
    return m_parts.at(at);
}

std::optional<QString> ElementReadback::selectedEntry(const QString& w) const
{
    const QStringList fields = w.split(QLatin1Char(','));
    const int at = m_engine.currentElement >= 1 ? m_engine.currentElement - 1 : 0;
    if (at >= fields.size())
        return std::nullopt;
    return fields.at(at);
}

bool ElementReadback::applyPart(int i, QString w)
{
    FormControls& c = m_controls;
    const auto has = [&w](const char* key) { return w.contains(QLatin1String(key)); };
    if (has(":HOLD")) {
        w.remove(QStringLiteral(":HOLD "));
        c.setChecked(QStringLiteral("switchHold"), toInt(w) != 0);
    }
    if (has("WIRING"))
        readWiring(w);
    if (w.contains(QLatin1String("CFACTOR 3"), Qt::CaseInsensitive)) {
        c.setChecked(QStringLiteral("CF3"), true);
        m_engine.crestFactor = 3;
    }
    if (w.contains(QLatin1String("CFACTOR 6"), Qt::CaseInsensitive)) {
        c.setChecked(QStringLiteral("CF6"), true);
        m_engine.crestFactor = 6;
    }
    if (has("VOLTAGE:RANGE"))
        readVoltageRange(w, i);
    if (has("CURRENT:RANGE"))
        readCurrentRange(w, i);
    if (has("VOLTAGE:AUTO"))
        readAuto(w, i, true);
    if (has("CURRENT:AUTO"))
        readAuto(w, i, false);
    if (has(":INPUT:VOLTAGE:CONFIG:ELEMENT"))
        readRangeConfiguration(w, i, true);
    if (has(":INPUT:CURRENT:CONFIG:ELEMENT"))
        readRangeConfiguration(w, i, false);
    if (m_state.flickerReceiving == 1 && readFlickerRow(w, i))
        return true;
    if (m_state.flickerReceiving == 0 && has(":IEC:FLICKER:LENGTH"))
        readFlickerLength();
    if (has("SCALING:STATE")) {
        if (const std::optional<QString> v = valueOf(w))
            c.setChecked(QStringLiteral("switchScaling"), toInt(*v) > 0);
    }
    for (const auto& [key, edit] : {std::pair {"SCALING:VT", "VT1"}, std::pair {"SCALING:CT", "CT1"},
                                    std::pair {"SCALING:SFACTOR", "ST1"}, std::pair {"SCALING:EXT", "ExT1"}}) {
        if (!has(key))
            continue;
        const std::optional<QString> entry = selectedEntry(w);
        if (!entry)
            continue;
        w = *entry;
        if (const std::optional<QString> v = valueOf(w))
            c.setText(QLatin1String(edit), QString::number(toNumber(*v), 'f', 3));
    }
    if (has(":SYNCHRONIZE")) {
        if (const std::optional<QString> entry = selectedEntry(w)) {
            w = *entry;
            if (const std::optional<QString> v = valueOf(w))
                c.setText(QStringLiteral("cmbSyv"), *v);
        }
    }
    if (has("FILTER:LINE"))
        readFilter(w, true, "switchfilterL", "spinFL");
    if (has(":FILTER:FREQUENCY"))
        readFilter(w, false, "switchfilterF", "spinF");
    if (has(":FILTER:FIR"))
        readFilter(w, false, "switchfilterL", "spinFL");
    if (has(":MEASURE:AVERAGING:STATE"))
        readAveraging(w, i);
    if (has("MHOLD")) {
        if (const std::optional<QString> v = valueOf(w))
            c.setChecked(QStringLiteral("switchMaxHold"), toInt(*v) != 0);
    }
    if (m_kind.twoHarmonicsGroups) {
        if (has(":HARMONICS1:ORDER"))
            m_state.harmonicsReplyGroup = 1;
        else if (has(":HARMONICS2:ORDER"))
            m_state.harmonicsReplyGroup = 2;
    }
    if (has("PLLSOURCE"))
        readHarmonicsText(i, false);
    if (has("THD"))
        readHarmonicsText(i, true);
    if (m_kind.twoHarmonicsGroups) {
        if (has(":HARMONICS1:CONFIGURE:"))
            readHarmonicsConfiguration(w, 1);
        if (has(":HARMONICS2:CONFIGURE:"))
            readHarmonicsConfiguration(w, 2);
    } else if (has(":HARMONICS:CONFIGURE:") || has(":HARMONICS1:CONFIGURE:")) {
        readHarmonicsConfiguration(w, 0);
    }
    if (has(":RATE"))
        readRate(w);
    return false;
}

void ElementReadback::readIdentification(const QString& part)
{
    const QStringList fields = part.split(QLatin1Char(','));
    QString model = fields.at(1).trimmed();
    for (int f = 1; f < fields.size(); ++f) {
        const QString field = fields.at(f).trimmed();
        if (!field.isEmpty() && modelPattern().match(field).hasMatch()) {
            model = field;
            break;
        }
    }
    m_controls.setText(QStringLiteral("sysEye"), model);
    ElementFormEngine& e = m_engine;
    e.modules5A = e.modules50A = e.modules20mA = e.modules500mA = 0;
    // A count beyond the analyser's elements is taken as all of them: the counts bound the
    // elements that the form addresses.
    QRegularExpressionMatchIterator it = modulePattern(m_kind).globalMatch(model);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int count = qBound(0, toInt(m.captured(2)), m_kind.bound);
        const QString module = m.captured(1);
        if (module == QLatin1String("5A"))
            e.modules5A = count;
        else if (module == QLatin1String("50A"))
            e.modules50A = count;
        else if (module == QLatin1String("20mA"))
            e.modules20mA = count;
        else if (module == QLatin1String("500mA"))
            e.modules500mA = count;
    }
    const int count = qMin(e.modules5A + e.modules50A + e.modules20mA + e.modules500mA, m_kind.bound);
    m_state.elementCount = count;
    for (int k = 1; k <= m_kind.bound; ++k) {
        const QString button = QStringLiteral("ch%1").arg(k);
        m_controls.setToolTip(button, e.modules5A >= k ? QStringLiteral("5A") : QStringLiteral("50A"));
        m_controls.setEnabled(button, k <= count || count < 1);
    }
}

void ElementReadback::readWiring(QString& w)
{
    w.remove(QStringLiteral(":INPUT:WIRING "));
    w.remove(QStringLiteral("WIRING "));
    const QStringList names = WiringPlan::namesOfReply(w.split(QLatin1Char(',')), m_kind.bound);
    for (int k = 1; k <= m_kind.bound; ++k)
        m_controls.setText(QStringLiteral("lch%1").arg(k), names.at(k - 1));
    if (m_engine.currentElement >= 1 && m_engine.currentElement <= m_kind.bound)
        m_controls.setText(QStringLiteral("cmbLineTp"), names.at(m_engine.currentElement - 1));
}

// The dial goes to the position whose range lies nearest (the lower one on a tie); the display
// shows the value as the analyser gave it.
void ElementReadback::readVoltageRange(QString& w, int i)
{
    const std::optional<QString> part = selectedPart(i);
    if (!part)
        return;
    w = *part;
    const std::optional<QString> value = valueOf(w);
    const double v = value ? toNumber(*value) : 0.0;
    if (!(v > 0))
        return;
    int best = 0;
    for (int p = 1; p < 8; ++p) {
        if (std::abs(ElementFormEngine::voltageRange(m_engine.crestFactor, p) - v)
            < std::abs(ElementFormEngine::voltageRange(m_engine.crestFactor, best) - v))
            best = p;
    }
    m_controls.setValue(QStringLiteral("dialU"), best);
    m_controls.display(QStringLiteral("lcdNumberU"), number(v));
}

void ElementReadback::readCurrentRange(QString& w, int i)
{
    const std::optional<QString> part = selectedPart(i);
    if (!part)
        return;
    w = *part;
    if (const std::optional<QString> value = valueOf(w))
        m_controls.display(QStringLiteral("lcdNumberI"), number(toNumber(*value) * 3 / m_engine.crestFactor));
}

void ElementReadback::readAuto(QString& w, int i, bool voltage)
{
    if (!w.contains(voltage ? QLatin1String("VOLTAGE:AUTO:ALL") : QLatin1String("CURRENT:AUTO:ALL"))) {
        const std::optional<QString> part = selectedPart(i);
        if (!part)
            return;
        w = *part;
    }
    if (const std::optional<QString> value = valueOf(w))
        m_controls.setChecked(voltage ? QStringLiteral("autoU") : QStringLiteral("autoI"), toInt(*value) > 0);
}

// The ranges each unit of the range dialog may take, one part per element; the units beyond the
// analyser's elements are cleared and closed.
void ElementReadback::readRangeConfiguration(QString& w, int i, bool voltage)
{
    const QString prefix = voltage ? QStringLiteral(":INPUT:VOLTAGE:CONFIG:") : QStringLiteral(":INPUT:CURRENT:CONFIG:");
    const int count = qBound(0, m_state.elementCount, m_kind.bound);
    for (int k = 0; k < count && i + k < m_parts.size(); ++k) {
        w = m_parts.at(i + k);
        if (k == 0)
            w.remove(prefix);
        w.remove(QStringLiteral("ELEMENT"));
        const QStringList fields = w.split(QLatin1Char(' '));
        if (k >= kConfigurationUnits || fields.size() < 2)
            continue;
        const int unit = k + 1;
        const QString list = fields.at(1);
        m_controls.setChecked(QStringLiteral("E%1").arg(unit), true);
        m_engine.setUnitRanges(unit, voltage, list == QLatin1String("ALL"));
        if (list == QLatin1String("ALL"))
            continue;
        for (const QString& range : list.split(QLatin1Char(','))) {
            for (const RangeBox& box : voltage ? kVoltageBoxes : kCurrentBoxes) {
                if (range == QLatin1String(box.text))
                    m_controls.setChecked(QStringLiteral("E%1").arg(unit) + QLatin1String(box.box), true);
            }
        }
    }
    for (int unit = count + 1; unit <= kConfigurationUnits; ++unit) {
        const QString box = QStringLiteral("E%1").arg(unit);
        m_controls.setChecked(box, false);
        m_engine.setUnitRanges(unit, voltage, false);
        m_controls.setEnabled(box, false);
        for (const RangeBox& range : voltage ? kVoltageBoxes : kCurrentBoxes)
            m_controls.setEnabled(box + QLatin1String(range.box), false);
    }
}

// A row of the flicker result table: "number:DC" and the ten values after it.
bool ElementReadback::readFlickerRow(const QString& w, int i)
{
    qDebug().noquote() << w;
    const QStringList fields = w.split(QLatin1Char(','));
    const QStringList first = fields.at(0).split(QLatin1Char(':'));
    QStringList cells {first.at(0), first.value(1)};
    for (int f = 1; f <= 10; ++f)
        cells << fields.value(f);
    m_controls.insertResultRow(cells);
    if (i != m_state.flickerRowsExpected - 1)
        return false;
    m_state.flickerRowsExpected = 0;
    m_state.flickerReceiving = 0;
    return true;
}

void ElementReadback::readFlickerLength()
{
    QString first = m_parts.at(0);
    qDebug().noquote() << first;
    const int rows = toInt(first.remove(QStringLiteral(":IEC:FLICKER:LENGTH ")));
    m_state.flickerRowsExpected = rows;
    if (rows >= 1)
        m_engine.requestFlickerResults();
    else
        m_state.flickerReceiving = 0;
}

void ElementReadback::readFilter(QString& w, bool line, const char* switchName, const char* spinName)
{
    std::optional<QString> value;
    bool off = false;
    if (m_kind.filterEntryReplacesPart) {
        const std::optional<QString> entry = selectedEntry(w);
        if (!entry)
            return;
        w = *entry;
        value = valueOf(w);
        off = value && *value == QLatin1String("OFF");
    } else {
        const QStringList fields = w.split(QLatin1Char(','));
        const int e = m_engine.currentElement;
        value = ReplyText::lastWord(fields.at(e >= 1 && e <= fields.size() ? e - 1 : 0));
        off = value->compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0;
    }
    const QString button = QLatin1String(switchName);
    const QString spin = QLatin1String(spinName);
    m_controls.setChecked(button, true);
    if (!value)
        return;
    if (off) {
        m_controls.setChecked(button, false);
        if (line)
            m_controls.setValue(spin, 300);
        return;
    }
    m_controls.setValue(spin, toNumber(*value));
    m_controls.setEnabled(spin, true);
}

void ElementReadback::readAveraging(QString& w, int i)
{
    w.remove(QStringLiteral(":MEASURE:AVERAGING:STATE "));
    m_controls.setChecked(toInt(w) >= 1 ? QStringLiteral("radioButton_23") : QStringLiteral("radioButton_24"), true);
    const auto showType = [this](const QString& type) {
        if (type == QLatin1String("LINEAR"))
            m_controls.setText(QStringLiteral("cmbAvgM"), m_kind.averagingLinear);
        else if (type == QLatin1String("EXPONENT"))
            m_controls.setText(QStringLiteral("cmbAvgM"), m_kind.averagingExponent);
    };
    if (m_kind.averagingCountSpin) {
        if (i + 1 < m_parts.size())
            showType(m_parts[i + 1].remove(QStringLiteral("TYPE ")));
        if (i + 2 < m_parts.size()) {
            const double count = toNumber(m_parts[i + 2].remove(QStringLiteral("COUNT ")));
            qDebug() << count;
            m_controls.setValue(QStringLiteral("spinAVG"), count);
        }
        return;
    }
    if (i + 2 >= m_parts.size())
        return;
    showType(afterFirstBlank(m_parts.at(i + 1)).trimmed().toUpper());
    const QString count = afterFirstBlank(m_parts.at(i + 2)).trimmed();
    if (count.isEmpty())
        return;
    const QString combo = QStringLiteral("cmbAvgC");
    if (!m_controls.hasItem(combo, count))
        m_controls.addItem(combo, count);
    m_controls.setText(combo, count);
}

// The T537 files a group's texts under the group its order part named and shows them with the
// configuration part; the T573 shows them at once.
void ElementReadback::readHarmonicsText(int i, bool thd)
{
    const QString text = m_parts[i].remove(thd ? QStringLiteral("THD ") : QStringLiteral("PLLSOURCE "));
    if (!m_kind.twoHarmonicsGroups) {
        m_controls.setText(thd ? QStringLiteral("cmbthdM") : QStringLiteral("cmbthdS"), text);
        return;
    }
    const int group = m_state.harmonicsReplyGroup;
    if (group == 1)
        (thd ? m_state.harmonicsThd1 : m_state.harmonicsPll1) = text;
    else if (group == 2)
        (thd ? m_state.harmonicsThd2 : m_state.harmonicsPll2) = text;
}

void ElementReadback::readHarmonicsConfiguration(QString& w, int group)
{
    const int e = m_engine.currentElement;
    int* groups = m_state.elementHarmonicsGroup;
    if (group == 0) {
        w.remove(QStringLiteral(":HARMONICS:CONFIGURE:"));
        w.remove(QStringLiteral(":HARMONICS1:CONFIGURE:"));
        const QStringList fields = w.split(QLatin1Char(','));
        const int counted = m_state.elementCount < 1 ? m_kind.bound : m_state.elementCount;
        const int n = std::min({counted, int(fields.size()), m_kind.bound});
        for (int k = 0; k < n; ++k) {
            const QStringList pieces = QString(fields.at(k)).remove(QStringLiteral("ELEMENT")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (pieces.size() >= 2)
                groups[k] = toInt(pieces.at(1));
        }
        if (e >= 1 && e <= m_kind.bound)
            m_controls.setChecked(groups[e - 1] == 1 ? QStringLiteral("radioButton_26") : QStringLiteral("radioButton_25"), true);
        return;
    }
    w.remove(group == 1 ? QStringLiteral(":HARMONICS1:CONFIGURE:") : QStringLiteral(":HARMONICS2:CONFIGURE:"));
    const QStringList fields = w.split(QLatin1Char(','));
    for (int k = 0; k < 8 && k < fields.size(); ++k) {
        const std::optional<QString> g = valueOf(QString(fields.at(k)).remove(QStringLiteral("ELEMENT")));
        if (g)
            groups[k] = toInt(*g);
    }
    if (e < 1 || groups[e - 1] != group)
        return;
    const QString& thd = group == 1 ? m_state.harmonicsThd1 : m_state.harmonicsThd2;
    const QString& pll = group == 1 ? m_state.harmonicsPll1 : m_state.harmonicsPll2;
    qDebug().noquote() << QStringLiteral("thd%1: ").arg(group) + thd;
    qDebug().noquote() << QStringLiteral("pll%1: ").arg(group) + pll;
    m_controls.setChecked(group == 1 ? QStringLiteral("radioButton_26") : QStringLiteral("radioButton_25"), true);
    m_controls.setText(QStringLiteral("cmbthdM"), thd);
    m_controls.setText(QStringLiteral("cmbthdS"), pll);
}

void ElementReadback::readRate(const QString& w)
{
    const std::optional<QString> value = valueOf(w);
    if (!value)
        return;
    const double r = toNumber(*value);
    m_controls.setText(QStringLiteral("cmbRate"), r < 1 ? number(r * 1000) + QStringLiteral("ms") : number(r) + QLatin1Char('s'));
}

void ElementReadback::handOverIntegration(const QString& reply)
{
    bool integration = reply.contains(QLatin1String("INTEGRATE"), Qt::CaseInsensitive)
                       || reply.contains(QLatin1String("ACAL"), Qt::CaseInsensitive);
    if (!integration && !reply.trimmed().isEmpty()) {
        integration = true;
        for (const QString& piece : reply.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            integration = integration && ElementIntegration::isIntegrationStateList(piece);
    }
    if (!integration)
        return;
    m_engine.integration.parseIntegrationReply(reply, m_engine.usedElementCount());
    m_engine.refreshIntegration();
}
