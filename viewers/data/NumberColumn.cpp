#include "viewers/data/NumberColumn.h"

#include "store/SeriesShares.h"
#include "viewers/data/UnfilledList.h"

#include <cmath>

namespace {
// A code is digits * 8 + decimals: 29 bits of digits with their sign, 3 of decimals.
constexpr int kDecimalBits = 3;
constexpr int kMostDecimals = (1 << kDecimalBits) - 1;
constexpr qint64 kMostDigits = (qint64(1) << (31 - kDecimalBits)) - 1;
// Every power here is a double exactly, so digits / power is rounded once, as the text's reading.
constexpr double kPowers[kMostDecimals + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
// A zero keeps no decimals ("0.000" is 0 / 1), so the code of zero with one stands for "-0" (a
// negative value printed with too few decimals), which reads as a negative zero.
constexpr qint32 kNegativeZero = 1;
} // namespace

bool NumberColumn::encode(const char* begin, const char* end, qint32* code, const char** stop)
{
    const char* p = begin;
    const bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    qint64 digits = 0;
    int decimals = 0;
    // Zeros after the point wait until a digit follows them: "1.5000" is 15 / 10.
    int waitingZeros = 0;
    bool any = false;
    bool point = false;
    for (; p < end; ++p) {
        const char ch = *p;
        if (ch == '.' && !point) {
            point = true;
            continue;
        }
        if (ch < '0' || ch > '9')
            break;
        any = true;
        if (point && ch == '0') {
            ++waitingZeros;
            continue;
        }
        for (; waitingZeros > 0; --waitingZeros) {
            digits *= 10;
            ++decimals;
            if (digits > kMostDigits)
                return false;
        }
        digits = digits * 10 + (ch - '0');
        if (point)
            ++decimals;
        if (digits > kMostDigits || decimals > kMostDecimals)
            return false;
    }
    if (!any)
        return false;
    *code = negative && digits == 0 ? kNegativeZero : qint32((negative ? -digits : digits) * (1 << kDecimalBits) + decimals);
    *stop = p;
    return true;
}

bool NumberColumn::encodeNumber(double value, qint32* code)
{
    if (std::isnan(value)) {
        *code = kMissing;
        return true;
    }
    if (value == 0.0) {
        *code = std::signbit(value) ? kNegativeZero : 0;
        return true;
    }
    return false;
}

double NumberColumn::decode(qint32 code)
{
    if (code == kMissing)
        return std::numeric_limits<double>::quiet_NaN();
    if (code == kNegativeZero)
        return -0.0;
    // The shift keeps the sign (floor), the mask the decimals of a negative code too.
    return double(code >> kDecimalBits) / kPowers[code & kMostDecimals];
}

NumberColumn NumberColumn::ofValues(const QVector<double>& values)
{
    NumberColumn column;
    column.m_form = Form::Wide;
    column.m_wide = values;
    return column;
}

qsizetype NumberColumn::size() const
{
    return m_form == Form::Compact ? m_codes.size() : m_form == Form::Wide ? m_wide.size() : 0;
}

void NumberColumn::setForm(Form form)
{
    m_form = form;
    m_codes = QVector<qint32>();
    m_wide = QVector<double>();
}

void NumberColumn::grow(qsizetype rows)
{
    if (m_form == Form::Compact)
        m_codes.resize(m_codes.size() + rows);
    else if (m_form == Form::Wide)
        m_wide.resize(m_wide.size() + rows);
}

void NumberColumn::reserve(qsizetype rows)
{
    if (m_form == Form::Compact)
        m_codes.reserve(rows);
    else if (m_form == Form::Wide)
        m_wide.reserve(rows);
}

void NumberColumn::truncate(qsizetype rows)
{
    if (rows == 0) {
        setForm(m_form);
        return;
    }
    if (m_codes.size() > rows)
        m_codes.resize(rows);
    if (m_wide.size() > rows)
        m_wide.resize(rows);
}

void NumberColumn::widen()
{
    if (m_form != Form::Compact)
        return;
    m_wide = values(0, m_codes.size());
    m_codes = QVector<qint32>();
    m_form = Form::Wide;
}

QVector<double> NumberColumn::values(qsizetype from, qsizetype to) const
{
    if (m_form == Form::Wide)
        return from == 0 && to == m_wide.size() ? m_wide : m_wide.mid(from, to - from);
    if (m_form != Form::Compact)
        return {};
    QVector<double> out = unfilledList<double>(to - from);
    double* values = out.data();
    const qint32* codes = m_codes.constData() + from;
    // A curve's column of ten million rows: its pages written on a few threads.
    SeriesShares::run(to - from, 4096, to - from, [values, codes](qsizetype a, qsizetype b) {
        for (qsizetype i = a; i < b; ++i)
            values[i] = decode(codes[i]);
    });
    return out;
}
