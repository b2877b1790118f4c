/*
 * Builds the fixed description of the panel's three functions: which registers hold settings and
 * status, which blocks can be read, and which tabs and matrix show them. Each builder fills one
 * IecFunction, and funcTable keeps the results in one shared list. The parts refer to each other
 * by position and address, so blocks, tabs, rows and the register fields at the end of a builder
 * must be changed together. Texts are stored as marked source texts, not translations, so the
 * table does not depend on the language in use when it is built.
 */
#include "iec/panel/session/IecFunctionTable.h"

#include "iec/panel/session/IecTexts.h"

#include <QCoreApplication>

namespace {

// The position of a text is the register value it stands for, so the order must not change. The
// texts are read as UTF-8 because some hold characters such as ≤.
QStringList choices(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// Here kind 0 goes with a list of choices, 1 with whole numbers, 2 with decimal values, 4 with a
// date and 3 with a time of day. For a choice row the maximum is the last index, so a new choice
// also needs a higher maximum. Read-only rows pass 0 for both limits. A unit text brings its own
// leading space.
IecSetRow row(quint16 address, const char* name, int kind, QStringList options, const char* unit, const char* hint,
              bool editable, double minimum, double maximum)
{
    IecSetRow r;
    r.address = address;
    r.name = name;
    r.kind = kind;
    r.choices = std::move(options);
    r.unit = unit;
    r.hint = hint;
    r.editable = editable;
    r.minimum = minimum;
    r.maximum = maximum;
    return r;
}

// The status word and the settings and status ranges keep their default of 0, so isIec() is false
// for this function.
IecFunction normalData()
{
    IecFunction f;
    f.name = QT_TRANSLATE_NOOP("PanelIec", "Normal data");
    // 2048 registers from 0x6810 end at 0x700F, the voltage range named in the note of the
    // waveform tab.
    f.blocks = {{0x6810, 2048, QT_TRANSLATE_NOOP("PanelIec",
        "Unit 1 voltage waveform (units 1–8 on the waveform page)"),
                 0, 1}};
    QList<IecTabEntry> trend;
    // These texts carry no translation mark here; the same strings are marked in matrix.rows
    // below, which is where the translation tools find them. A text changed in only one of the two
    // places would lose its translation. The -1 means that the entry has no block of its own: the
    // trend is drawn from the matrix values.
    for (const char* q : {"U (V)", "I (A)", "P (W)", "Q (var)", "S (VA)", "λ", "φ (°)", "fU (Hz)", "fI (Hz)"})
        trend.append({q, -1, 9});
    f.tabs = {
        {QT_TRANSLATE_NOOP("PanelIec", "Trend"), trend,
         QT_TRANSLATE_NOOP("PanelIec", "Quantity = all 9 parameters of the left matrix; the unit dropdown selects the "
                                       "column. The time axis replays the matrix.")},
        {QT_TRANSLATE_NOOP("PanelIec", "Waveform"),
         {{QT_TRANSLATE_NOOP("PanelIec", "Voltage"), 0, 4}, {QT_TRANSLATE_NOOP("PanelIec", "Current"), 1, 4}},
         QT_TRANSLATE_NOOP("PanelIec", "Manual: 6810H–700FH / 7010H–780FH, 2048 points each")},
    };
    f.matrix.title = QT_TRANSLATE_NOOP("PanelIec", "Real-time power");
    f.matrix.note = QT_TRANSLATE_NOOP("PanelIec",
        "9 quantities per unit; columns without a response are hidden automatically");
    // The column order is the one IecCsv::unitName uses: units 1 to 8, then the four sums.
    f.matrix.columns = {QT_TRANSLATE_NOOP("PanelIec", "Unit 1"), QT_TRANSLATE_NOOP("PanelIec", "Unit 2"),
                        QT_TRANSLATE_NOOP("PanelIec", "Unit 3"), QT_TRANSLATE_NOOP("PanelIec", "Unit 4"),
                        QT_TRANSLATE_NOOP("PanelIec", "Unit 5"), QT_TRANSLATE_NOOP("PanelIec", "Unit 6"),
                        QT_TRANSLATE_NOOP("PanelIec", "Unit 7"), QT_TRANSLATE_NOOP("PanelIec", "Unit 8"), "ΣA", "ΣB",
                        "ΣC", "ΣD"};
    f.matrix.rows = {QT_TRANSLATE_NOOP("PanelIec", "U (V)"), QT_TRANSLATE_NOOP("PanelIec", "I (A)"),
                     QT_TRANSLATE_NOOP("PanelIec", "P (W)"), QT_TRANSLATE_NOOP("PanelIec", "Q (var)"),
                     QT_TRANSLATE_NOOP("PanelIec", "S (VA)"), QT_TRANSLATE_NOOP("PanelIec", "λ"),
                     QT_TRANSLATE_NOOP("PanelIec", "φ (°)"), QT_TRANSLATE_NOOP("PanelIec", "fU (Hz)"),
                     QT_TRANSLATE_NOOP("PanelIec", "fI (Hz)")};
    // Eight units and four sums, the same 12 that the trend export uses to pack quantity and unit
    // into one column number.
    f.unitCount = 12;
    return f;
}

// Describes the harmonics test, whose registers begin at 0xEF00. Settings, status values and data
// blocks lie in separate address ranges, and the fields at the end name the ranges and registers
// that are used on their own.
IecFunction harmonics()
{
    IecFunction f;
    f.name = QT_TRANSLATE_NOOP("PanelIec", "IEC harmonics");
    // Addresses rise by 2 because each value takes two registers. Rows up to 0xEF08 are settings
    // that can be edited, and those from 0xEF10 on are read-only status. Begin and End each
    // consist of a date row followed by a time row at the next address.
    f.rows = {
        row(0xEF00, QT_TRANSLATE_NOOP("PanelIec", "Test status"), 0, choices({QT_TRANSLATE_NOOP("PanelIec", "Start"),
            QT_TRANSLATE_NOOP("PanelIec", "Stop"), QT_TRANSLATE_NOOP("PanelIec", "Reset")}), "",
            QT_TRANSLATE_NOOP("PanelIec", "Run state of the IEC harmonics test inside the instrument"), true, 0, 2),
        row(0xEF02, QT_TRANSLATE_NOOP("PanelIec", "Category"), 0, choices({"A", "B", "C >25W", "C ≤25W", "D"}), "",
            QT_TRANSLATE_NOOP("PanelIec", "0:A  1:B  2:C(>25W)  3:C(≤25W)  4:D"), true, 0, 4),
        row(0xEF04, QT_TRANSLATE_NOOP("PanelIec", "Mains frequency"), 0, choices({"50Hz", "60Hz"}), "",
            QT_TRANSLATE_NOOP("PanelIec", "Meter \"mains frequency\": 0 = 50 Hz, 1 = 60 Hz"), true, 0, 1),
        row(0xEF06, QT_TRANSLATE_NOOP("PanelIec", "IEC test duration"), 2, {}, QT_TRANSLATE_NOOP("PanelIec", " min"),
            QT_TRANSLATE_NOOP("PanelIec", "Meter \"IEC test duration\": 0.1 – 1440.0 min"), true,
            0.1, 1440.0),
        row(0xEF08, QT_TRANSLATE_NOOP("PanelIec", "IEC record count"), 1, {}, QT_TRANSLATE_NOOP("PanelIec",
            " records"), QT_TRANSLATE_NOOP("PanelIec", "Meter \"IEC record count\": 5 – 1000"), true, 5,
            1000),
        row(0xEF10, QT_TRANSLATE_NOOP("PanelIec", "Collected"), 1, {}, QT_TRANSLATE_NOOP("PanelIec", " records"),
            "EF10", false, 0, 0),
        row(0xEF12, QT_TRANSLATE_NOOP("PanelIec", "Elapsed"), 2, {}, QT_TRANSLATE_NOOP("PanelIec", " min"),
            QT_TRANSLATE_NOOP("PanelIec", "EF12, read from the instrument, truncated to 0.01 min"), false, 0,
            0),
        row(0xEF14, QT_TRANSLATE_NOOP("PanelIec", "Begin"), 4, {}, "", QT_TRANSLATE_NOOP("PanelIec",
            "EF14 date YYYYMMDD + EF16 time HHMMSS, both decimal"), false, 0, 0),
        row(0xEF16, QT_TRANSLATE_NOOP("PanelIec", "Begin time"), 3, {}, "", QT_TRANSLATE_NOOP("PanelIec",
            "EF16 time HHMMSS (decimal)"), false, 0, 0),
        row(0xEF18, QT_TRANSLATE_NOOP("PanelIec", "End"), 4, {}, "", QT_TRANSLATE_NOOP("PanelIec",
            "EF18 date + EF1A time, same as \"Begin\""), false, 0, 0),
        row(0xEF1A, QT_TRANSLATE_NOOP("PanelIec", "End time"), 3, {}, "", QT_TRANSLATE_NOOP("PanelIec",
            "EF1A time HHMMSS (decimal)"), false, 0, 0),
    };
    // The tabs below refer to these blocks by position, so a new block belongs at the end unless
    // the tab numbers are changed too. A start address selects a whole data set: the blocks are
    // far longer than the gaps between their starts. With a step of 1, units 1 to 8 of the first
    // block use 0xEF30 to 0xEF37, just before the next block at 0xEF38.
    f.blocks = {
        {0xEF30, 128, QT_TRANSLATE_NOOP("PanelIec", "A real-time power, 16 params × 4 groups"), 0, 1},
        {0xEF38, 172, QT_TRANSLATE_NOOP("PanelIec", "B real-time harmonics"), 0, 1},
        {0xEF40, 172, QT_TRANSLATE_NOOP("PanelIec", "B average harmonics"), 0, 1},
        {0xEF48, 172, QT_TRANSLATE_NOOP("PanelIec", "B max harmonics"), 0, 1},
        {0xEF50, 516, QT_TRANSLATE_NOOP("PanelIec", "C real-time waveform, 256 points"), 0, 1},
        {0xEF58, 1028, QT_TRANSLATE_NOOP("PanelIec", "D real-time waveform, 512 points"), 0, 1},
        {0xEF60, 2052, QT_TRANSLATE_NOOP("PanelIec", "E real-time waveform, 1024 points"), 0, 1},
        {0xEF68, 204, QT_TRANSLATE_NOOP("PanelIec", "F recorded harmonics"), 16, 8},
        {0xEFA8, 1026, QT_TRANSLATE_NOOP("PanelIec", "G recorded voltage waveform"), 0, 1},
        {0xEFB0, 1026, QT_TRANSLATE_NOOP("PanelIec", "H recorded current waveform"), 0, 1},
        {0xEFB8, 1160, QT_TRANSLATE_NOOP("PanelIec", "I all real-time data"), 0, 1},
        {0xEFC0, 2020, QT_TRANSLATE_NOOP("PanelIec", "J real-time 5 Hz spectrum"), 0, 1},
        {0xEFC8, 2020, QT_TRANSLATE_NOOP("PanelIec", "J average 5 Hz spectrum"), 0, 1},
        {0xEFD0, 2020, QT_TRANSLATE_NOOP("PanelIec", "J max 5 Hz spectrum"), 0, 1},
        {0xEFD8, 816, QT_TRANSLATE_NOOP("PanelIec", "K real-time groups/subgroups"), 0, 1},
        {0xEFE0, 816, QT_TRANSLATE_NOOP("PanelIec", "K average groups/subgroups"), 0, 1},
        {0xEFE8, 816, QT_TRANSLATE_NOOP("PanelIec", "K max groups/subgroups"), 0, 1},
    };
    // Three tabs share these names. They point to string literals, which last for the whole run,
    // so the entries may keep the pointers after this function returns.
    const char* rt = QT_TRANSLATE_NOOP("PanelIec", "Real-time");
    const char* av = QT_TRANSLATE_NOOP("PanelIec", "Average");
    const char* mx = QT_TRANSLATE_NOOP("PanelIec", "Max");
    // The first number of an entry is a position in f.blocks, the second the view kind: {av, 12,
    // 5} shows the average 5 Hz spectrum with view 5. Kinds 1, 2, 5 and 6 are those that
    // IecCsv::harmonicsPage can export.
    f.tabs = {
        {QT_TRANSLATE_NOOP("PanelIec", "Harmonics"), {{rt, 1, 1}, {av, 2, 1}, {mx, 3, 1}},
         QT_TRANSLATE_NOOP("PanelIec", "Note B · order 1–40")},
        {QT_TRANSLATE_NOOP("PanelIec", "5 Hz spectrum"), {{rt, 11, 5}, {av, 12, 5}, {mx, 13, 5}},
         QT_TRANSLATE_NOOP("PanelIec", "One line per 5 Hz up to 2500 Hz; voltage on top, current below")},
        {QT_TRANSLATE_NOOP("PanelIec", "Groups"), {{rt, 14, 6}, {av, 15, 6}, {mx, 16, 6}},
         QT_TRANSLATE_NOOP("PanelIec", "Voltage on top, current below. Group = energy summed around a harmonic; "
                                       "interharmonic = between two harmonics")},
        {QT_TRANSLATE_NOOP("PanelIec", "Waveform"), {{QT_TRANSLATE_NOOP("PanelIec", "512 points"), 5, 2}},
         QT_TRANSLATE_NOOP("PanelIec", "Note D · 512 points")},
        {QT_TRANSLATE_NOOP("PanelIec", "Records"),
         {{QT_TRANSLATE_NOOP("PanelIec", "Harmonics"), 7, 1},
          {QT_TRANSLATE_NOOP("PanelIec", "Voltage waveform"), 8, 3},
          {QT_TRANSLATE_NOOP("PanelIec", "Current waveform"), 9, 3}},
         QT_TRANSLATE_NOOP("PanelIec",
             "Harmonics F/EF68H · voltage waveform G/EFA8H · current waveform H/EFB0H, record "
                                       "index 1–1000")},
    };
    f.matrix.title = QT_TRANSLATE_NOOP("PanelIec", "Power quantities");
    f.matrix.note = QT_TRANSLATE_NOOP("PanelIec", "Note A · 16 parameters × 4 groups");
    // Four columns of 16 parameters are 64 floats, the 128 registers of block 0.
    f.matrix.columns = {QT_TRANSLATE_NOOP("PanelIec", "Real-time"), QT_TRANSLATE_NOOP("PanelIec", "Average"),
                        QT_TRANSLATE_NOOP("PanelIec", "Min"), QT_TRANSLATE_NOOP("PanelIec", "Max")};
    f.matrix.rows = paramColumnSources();
    f.unitCount = 8;
    f.statusWord = 0xEF00;
    // The 10 registers cover the five settings at 0xEF00 to 0xEF08, and the 12 status registers
    // cover the six values at 0xEF10 to 0xEF1A. A row added beyond these ranges would need a
    // larger count to be read with them.
    f.settingsStart = 0xEF00;
    f.settingsCount = 10;
    f.statusStart = 0xEF10;
    f.statusCount = 12;
    f.countReg = 0xEF10;
    f.elapsedReg = 0xEF12;
    f.recCountReg = 0xEF08;
    // Equals the maximum of the record count row and the highest record index in the note of the
    // Records tab.
    f.countCap = 1000;
    f.durationReg = 0xEF06;
    return f;
}

// Describes the flicker test, built like the harmonics test but without begin and end times. It
// has no duration register either, so durationReg keeps its default of 0.
IecFunction flicker()
{
    IecFunction f;
    f.name = QT_TRANSLATE_NOOP("PanelIec", "IEC flicker");
    f.rows = {
        row(0xF100, QT_TRANSLATE_NOOP("PanelIec", "Test status"), 0, choices({QT_TRANSLATE_NOOP("PanelIec", "Start"),
            QT_TRANSLATE_NOOP("PanelIec", "Stop"), QT_TRANSLATE_NOOP("PanelIec", "Reset")}), "",
                QT_TRANSLATE_NOOP("PanelIec", "0 start / 1 stop / 2 reset"), true,
            0, 2),
        row(0xF102, QT_TRANSLATE_NOOP("PanelIec", "Pst time setting"), 2, {}, QT_TRANSLATE_NOOP("PanelIec", " min"),
            QT_TRANSLATE_NOOP("PanelIec", "Meter \"Pst time setting\": 0.1–59.9"), true, 0.1, 59.9),
        row(0xF104, QT_TRANSLATE_NOOP("PanelIec", "Mains voltage"), 0, choices({"230V", "120V"}), "",
            QT_TRANSLATE_NOOP("PanelIec", "Meter \"mains voltage\": 0 = 230 V, 1 = 120 V"),
            true, 0, 1),
        row(0xF106, QT_TRANSLATE_NOOP("PanelIec", "Mains frequency"), 0, choices({"50Hz", "60Hz"}), "",
            QT_TRANSLATE_NOOP("PanelIec", "Meter \"mains frequency\": 0 = 50 Hz, 1 = 60 Hz"), true, 0, 1),
        row(0xF108, QT_TRANSLATE_NOOP("PanelIec", "Un mode"), 0, choices({QT_TRANSLATE_NOOP("PanelIec", "Auto"),
            QT_TRANSLATE_NOOP("PanelIec", "Fixed")}), "", QT_TRANSLATE_NOOP("PanelIec",
                "Meter \"Un mode\": auto / fixed"), true, 0, 1),
        row(0xF10A, QT_TRANSLATE_NOOP("PanelIec", "Un setting"), 2, {}, QT_TRANSLATE_NOOP("PanelIec", " V"),
            QT_TRANSLATE_NOOP("PanelIec", "Meter \"Un setting\": 0.1–1500.0"), true, 0.1, 1500.0),
        row(0xF10C, QT_TRANSLATE_NOOP("PanelIec", "dmin"), 2, {}, QT_TRANSLATE_NOOP("PanelIec", " %"),
            QT_TRANSLATE_NOOP("PanelIec", "0.01–99.99, default 0.20"), true, 0.01, 99.99),
        row(0xF10E, QT_TRANSLATE_NOOP("PanelIec", "IEC flicker record count"), 1, {}, QT_TRANSLATE_NOOP("PanelIec",
            " records"), QT_TRANSLATE_NOOP("PanelIec", "Meter \"IEC flicker record count\": 5–6000"),
            true, 5, 6000),
        row(0xF110, QT_TRANSLATE_NOOP("PanelIec", "dc limit"), 2, {}, QT_TRANSLATE_NOOP("PanelIec", " %"),
            QT_TRANSLATE_NOOP("PanelIec", "default 3.30"), true, 0.01, 99.99),
        row(0xF112, QT_TRANSLATE_NOOP("PanelIec", "dmax limit"), 2, {}, QT_TRANSLATE_NOOP("PanelIec", " %"),
            QT_TRANSLATE_NOOP("PanelIec", "default 4.00"), true, 0.01, 99.99),
        row(0xF114, QT_TRANSLATE_NOOP("PanelIec", "Tmax time"), 2, {}, QT_TRANSLATE_NOOP("PanelIec", " mS"),
            QT_TRANSLATE_NOOP("PanelIec", "1.0–99999.0, default 500.0"), true, 1.0, 99999.0),
        row(0xF116, QT_TRANSLATE_NOOP("PanelIec", "Tmax threshold"), 2, {}, QT_TRANSLATE_NOOP("PanelIec", " %"),
            QT_TRANSLATE_NOOP("PanelIec", "default 3.30"), true, 0.01, 99.99),
        row(0xF118, QT_TRANSLATE_NOOP("PanelIec", "Pst limit"), 2, {}, "", QT_TRANSLATE_NOOP("PanelIec",
            "IEC 61000-3-3 limit 1.00 (dimensionless)"), true, 0.01, 99.99),
        row(0xF11A, QT_TRANSLATE_NOOP("PanelIec", "Plt limit"), 2, {}, "", QT_TRANSLATE_NOOP("PanelIec",
            "IEC 61000-3-3 limit 0.65 (dimensionless)"), true, 0.01, 99.99),
        row(0xF11C, QT_TRANSLATE_NOOP("PanelIec", "Plt count N"), 1, {}, "", QT_TRANSLATE_NOOP("PanelIec",
            "1–99, default 12"), true, 1, 99),
        row(0xF120, QT_TRANSLATE_NOOP("PanelIec", "Recorded"), 1, {}, QT_TRANSLATE_NOOP("PanelIec", " records"),
            QT_TRANSLATE_NOOP("PanelIec", "F120, max 6000"), false, 0, 0),
        row(0xF122, QT_TRANSLATE_NOOP("PanelIec", "Elapsed"), 2, {}, QT_TRANSLATE_NOOP("PanelIec", " min"),
            QT_TRANSLATE_NOOP("PanelIec", "F122, read from the instrument, truncated to 0.01 min"), false, 0,
            0),
    };
    // A record takes 18 registers, so one read brings 20 records, and 6000 records make 300 pages.
    // The start lies above 0xF12F, which makes this a record block whose requests carry the page
    // number in the count field.
    f.blocks = {{0xF130, 360, QT_TRANSLATE_NOOP("PanelIec", "Record block, 20 records × 18 registers"), 0, 1}};
    QList<IecTabEntry> trend;
    // These five texts get their translation marks in matrix.columns below, so both spellings must
    // stay the same. All entries read block 0 and differ only in the value they plot.
    for (const char* q : {"dc [%]", "dmax [%]", "Tmax [mS]", "Pst", "Plt"})
        trend.append({q, 0, 7});
    f.tabs = {
        {QT_TRANSLATE_NOOP("PanelIec", "Records"), {{QT_TRANSLATE_NOOP("PanelIec", "All records"), 0, 8}},
         QT_TRANSLATE_NOOP("PanelIec",
             "Records page: full-width record matrix (10 columns, value + status) with unit / "
                                       "paging")},
        {QT_TRANSLATE_NOOP("PanelIec", "Trend"), trend,
         QT_TRANSLATE_NOOP("PanelIec",
             "Trend page: full-width trend chart; quantity = one of the 5 record-block values, "
                                       "X axis = record index, drawn from local data only")},
    };
    f.matrix.title = QT_TRANSLATE_NOOP("PanelIec", "Flicker records");
    f.matrix.note = QT_TRANSLATE_NOOP("PanelIec", "All recorded entries; scroll to browse, up/down jumps 20 records");
    // Each of the five values is followed by its status, in the same order as the trend entries
    // above.
    f.matrix.columns = {QT_TRANSLATE_NOOP("PanelIec", "dc [%]"), QT_TRANSLATE_NOOP("PanelIec", "dc status"),
                        QT_TRANSLATE_NOOP("PanelIec", "dmax [%]"), QT_TRANSLATE_NOOP("PanelIec", "dmax status"),
                        QT_TRANSLATE_NOOP("PanelIec", "Tmax [mS]"), QT_TRANSLATE_NOOP("PanelIec", "Tmax status"),
                        QT_TRANSLATE_NOOP("PanelIec", "Pst"), QT_TRANSLATE_NOOP("PanelIec", "Pst status"),
                        QT_TRANSLATE_NOOP("PanelIec", "Plt"), QT_TRANSLATE_NOOP("PanelIec", "Plt status")};
    // Matches the 20 records of one block. The row list stays empty because the rows are records,
    // not named quantities.
    f.matrix.fixedRows = 20;
    f.unitCount = 8;
    f.statusWord = 0xF100;
    f.settingsStart = 0xF100;
    // Fifteen settings of two registers, 0xF100 to 0xF11D. The status range is just the recorded
    // count and the elapsed time, two registers each.
    f.settingsCount = 30;
    f.statusStart = 0xF120;
    f.statusCount = 4;
    f.countReg = 0xF120;
    f.elapsedReg = 0xF122;
    f.recCountReg = 0xF10E;
    f.countCap = 6000;
    return f;
}

} // namespace

// The list is built on the first call and lives until the program ends, so references into it stay
// valid. The order is fixed: 0 is Normal data, 1 harmonics and 2 flicker.
const QList<IecFunction>& funcTable()
{
    static const QList<IecFunction> table = {normalData(), harmonics(), flicker()};
    return table;
}
