#pragma once

#include <QVector>
#include <QtGlobal>

#include <limits>

// One number column of a row store, a number per row, kept in the least room that gives every
// number back exactly as its text reads: while each field of the column is a plain decimal
// ("-12.5", "230.1234", "7") of few digits, four bytes a number (its digits and its count of
// decimals: digits / 10^decimals is the double the text reads, rounded once, as a reading of the
// text rounds it); once one is not (an exponent, many digits, an infinity), eight bytes (doubles);
// or nothing, when the store had no room left for it (its numbers are then read from the text).
class NumberColumn
{
public:
    enum class Form { None, Compact, Wide };

    // The code of a row without a number (NaN: an empty field, or one the row does not have).
    static constexpr qint32 kMissing = std::numeric_limits<qint32>::min();

    // Text [begin, ...) read as a plain decimal up to the first character that is not of it:
    // true with its code and where it stopped, when it is one that four bytes hold.
    static bool encode(const char* begin, const char* end, qint32* code, const char** stop);
    // The code of a number, when it is one that four bytes hold exactly (NaN, and a zero, which a
    // field that is no number reads); false else.
    static bool encodeNumber(double value, qint32* code);
    static double decode(qint32 code);

    // A wide column of these numbers.
    static NumberColumn ofValues(const QVector<double>& values);

    Form form() const { return m_form; }
    qsizetype size() const;
    qint64 bytesPerRow() const { return m_form == Form::Compact ? 4 : m_form == Form::Wide ? 8 : 0; }

    void setForm(Form form);
    // Grown by rows numbers (zeroed); their place in codes() or wide().
    void grow(qsizetype rows);
    void reserve(qsizetype rows);
    void truncate(qsizetype rows);
    // Compact to Wide, every number kept.
    void widen();
    qint32* codes() { return m_codes.data(); }
    double* wide() { return m_wide.data(); }
    // The wide form's numbers as they stand, shared.
    const QVector<double>& wideValues() const { return m_wide; }

    // Numbers [from, to) as doubles. A copy of a column shares its numbers (until either grows),
    // so another thread may read them from one while the store goes on.
    QVector<double> values(qsizetype from, qsizetype to) const;

private:
    Form m_form = Form::Compact;
    QVector<qint32> m_codes;
    QVector<double> m_wide;
};
