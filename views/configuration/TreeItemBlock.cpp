#include "views/configuration/TreeItemBlock.h"

#include "views/configuration/UserDefineData.h"

#include <QBrush>
#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFont>
#include <QMetaType>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QVariant>

#include <cstring>
#include <type_traits>

namespace {

// The bytes a value takes in the stream's form, for values whose size does not depend on what
// they hold.
template<typename T>
qint64 streamedSize(const T& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes.size();
}

// Walks a block without building anything; every read is checked against the end of the data.
class Walker
{
public:
    Walker(const QByteArray& data, qint64 at)
        : m_data(data)
        , m_at(at)
    {
    }

    qint64 at() const { return m_at; }
    QString error;

    bool item()
    {
        quint32 columns = 0;
        if (!count(&columns, MaxColumnsOf(), 4, QCoreApplication::translate("TreeItemBlock", "columns")))
            return false;
        for (quint32 c = 0; c < columns; ++c) {
            quint32 roles = 0;
            if (!count(&roles, TreeItemBlock::MaxRoles, 8, QCoreApplication::translate("TreeItemBlock", "roles")))
                return false;
            for (quint32 r = 0; r < roles; ++r) {
                quint32 role = 0;
                if (!word(&role) || !variant(int(role)))
                    return false;
            }
        }
        quint32 shown = 0;
        if (!count(&shown, MaxColumnsOf(), 5, QCoreApplication::translate("TreeItemBlock", "columns")))
            return false;
        for (quint32 c = 0; c < shown; ++c)
            if (!variant(Qt::DisplayRole))
                return false;
        return true;
    }

private:
    static quint32 MaxColumnsOf() { return TreeItemBlock::MaxColumns; }

    bool fail(const QString& why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }
    qint64 left() const { return m_data.size() - m_at; }
    bool skip(qint64 bytes)
    {
        if (bytes < 0 || bytes > left())
            return fail(QCoreApplication::translate("TreeItemBlock", "it ends inside an item"));
        m_at += bytes;
        return true;
    }
    // A number of sizeof(T) bytes, most significant first, as the stream writes it.
    template<typename T>
    bool number(T* value)
    {
        if (left() < qint64(sizeof(T)))
            return fail(QCoreApplication::translate("TreeItemBlock", "it ends inside an item"));
        const auto* p = reinterpret_cast<const uchar*>(m_data.constData() + m_at);
        quint64 bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            bits = bits << 8 | p[i];
        if constexpr (std::is_floating_point_v<T>)
            std::memcpy(value, &bits, sizeof(T));
        else
            *value = T(bits);
        m_at += qint64(sizeof(T));
        return true;
    }
    bool word(quint32* value) { return number(value); }
    bool byte(quint8* value) { return number(value); }
    bool halfWord(quint16* value) { return number(value); }
    bool signedWord(qint32* value) { return number(value); }
    bool real(double* value) { return number(value); }
    // A count of elements each taking at least `smallest` bytes.
    bool count(quint32* n, quint32 most, qint64 smallest, const QString& what)
    {
        if (!word(n))
            return false;
        if (*n > most || qint64(*n) * smallest > left())
            return fail(QCoreApplication::translate("TreeItemBlock", "an item claims %1 %2").arg(*n).arg(what));
        return true;
    }
    // QString and QByteArray: a byte count (all ones for a null one), then the bytes.
    bool bytes(bool utf16)
    {
        quint32 n = 0;
        if (!word(&n))
            return false;
        if (n == 0xffffffffu)
            return true;
        if (utf16 && (n & 1))
            return fail(QCoreApplication::translate("TreeItemBlock", "a text of an item is broken"));
        return skip(n);
    }
    bool stringList(quint32 most)
    {
        quint32 n = 0;
        if (!count(&n, most, 4, QCoreApplication::translate("TreeItemBlock", "names")))
            return false;
        for (quint32 i = 0; i < n; ++i)
            if (!bytes(true))
                return false;
        return true;
    }
    // A value of an item's role, of a kind the view writes, and for the roles that Qt reads as an
    // enum (or whose size it lays out) a value within that enum's range: a check state of 7 read as
    // Qt::CheckState is undefined behaviour where the view reads its ticks.
    bool variant(int role)
    {
        quint32 type = 0;
        quint8 null = 0;
        if (!word(&type) || !byte(&null))
            return false;
        if (role == Qt::CheckStateRole && type != QMetaType::Int && type != QMetaType::UnknownType)
            return fail(QCoreApplication::translate("TreeItemBlock", "an item holds a check state of a kind this program does not write (%1)").arg(type));
        switch (type) {
        case QMetaType::UnknownType:
            return true;
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return skip(1);
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::Int: {
            qint32 value = 0;
            if (!signedWord(&value))
                return false;
            if (role == Qt::CheckStateRole && (value < Qt::Unchecked || value > Qt::Checked))
                return fail(QCoreApplication::translate("TreeItemBlock", "an item holds the check state %1 (0, 1 or 2)").arg(value));
            if (role == Qt::TextAlignmentRole)
                return alignment(quint32(value));
            return true;
        }
        case QMetaType::UInt:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return skip(8);
        case QMetaType::QString:
            return bytes(true);
        case QMetaType::QByteArray:
            return bytes(false);
        case QMetaType::QColor:
            return colour();
        case QMetaType::QSize:
            return role == Qt::SizeHintRole ? sizeHint() : skip(8);
        case QMetaType::QPoint:
            return skip(8);
        case QMetaType::QBrush:
            return brush();
        case QMetaType::QFont:
            return font();
        case QMetaType::User:
            return named();
        default:
            return fail(QCoreApplication::translate("TreeItemBlock", "an item holds a value of a kind this program does not write (%1)").arg(type));
        }
    }
    bool alignment(quint32 value)
    {
        if (value & ~quint32(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask))
            return fail(QCoreApplication::translate("TreeItemBlock", "an item holds the alignment %1, which is none").arg(value));
        return true;
    }
    // A colour of the kind the view writes (its QColor::Spec: red, green and blue; or none), then alpha,
    // three components and padding.
    bool colour()
    {
        quint8 spec = 0;
        if (!byte(&spec))
            return false;
        if (spec != QColor::Invalid && spec != QColor::Rgb)
            return fail(QCoreApplication::translate("TreeItemBlock", "an item holds a colour of a kind this program does not write (%1)").arg(spec));
        return skip(10);
    }
    // A brush of a colour or a pattern, its colour and its transform; gradients and pictures are
    // not the view's.
    bool brush()
    {
        quint8 style = 0;
        if (!byte(&style))
            return false;
        if (style > Qt::DiagCrossPattern)
            return fail(QCoreApplication::translate("TreeItemBlock", "an item holds a brush of a kind this program does not write"));
        static const qint64 transform = streamedSize(QBrush(Qt::black)) - 1 - streamedSize(QColor(Qt::black));
        return colour() && skip(transform);
    }
    // Family, style name, sizes, style hint and strategy, weight, style bits, stretch, extended
    // bits, letter and word spacing, hinting, capitalization, families. The enums and the sizes
    // are held to what a font can be.
    bool font()
    {
        double points = 0;
        qint32 pixels = 0;
        quint8 hint = 0;
        quint16 strategy = 0;
        quint16 weight = 0;
        quint8 bits = 0;
        quint16 stretch = 0;
        quint8 extended = 0;
        qint32 letterSpacing = 0;
        qint32 wordSpacing = 0;
        quint8 hinting = 0;
        quint8 capitals = 0;
        if (!bytes(true) || !bytes(true) || !real(&points) || !signedWord(&pixels) || !byte(&hint)
            || !halfWord(&strategy) || !halfWord(&weight) || !byte(&bits) || !halfWord(&stretch) || !byte(&extended)
            || !signedWord(&letterSpacing) || !signedWord(&wordSpacing) || !byte(&hinting) || !byte(&capitals))
            return false;
        const auto size = [](double v) { return v == -1 || (v > 0 && v <= TreeItemBlock::MaxFontSize); };
        // Spacings are in 1/64 of a pixel or of a per cent.
        const auto spacing = [](qint32 v) { return v >= -1000 * 64 && v <= 1000 * 64; };
        if (!size(points) || !size(pixels))
            return fail(QCoreApplication::translate("TreeItemBlock", "an item holds a font of %1 points, %2 pixels").arg(points).arg(pixels));
        if (hint > QFont::Fantasy || weight < 1 || weight > 1000 || stretch > 4000 || hinting > QFont::PreferFullHinting
            || capitals > QFont::Capitalize || !spacing(letterSpacing) || !spacing(wordSpacing))
            return fail(QCoreApplication::translate("TreeItemBlock", "an item holds a font this program does not write"));
        return stringList(TreeItemBlock::MaxFontFamilies);
    }
    bool sizeHint()
    {
        qint32 width = 0;
        qint32 height = 0;
        if (!signedWord(&width) || !signedWord(&height))
            return false;
        const auto fits = [](qint32 v) { return v >= -1 && v <= TreeItemBlock::MaxSizeHint; };
        if (!fits(width) || !fits(height))
            return fail(QCoreApplication::translate("TreeItemBlock", "an item asks for %1 x %2 pixels").arg(width).arg(height));
        return true;
    }
    // The named types of the items: the parameter's record and the columns' alignments.
    bool named()
    {
        quint32 nameBytes = 0;
        if (!word(&nameBytes))
            return false;
        if (nameBytes == 0 || nameBytes > 64 || left() < nameBytes)
            return fail(QCoreApplication::translate("TreeItemBlock", "an item holds a value of a kind this program does not write"));
        const QByteArray name = m_data.mid(m_at, nameBytes - 1);
        m_at += nameBytes;
        if (name == "UserDefineData")
            return record();
        if (name == "QFlags<Qt::AlignmentFlag>") {
            quint32 value = 0;
            return word(&value) && alignment(value);
        }
        return fail(QCoreApplication::translate("TreeItemBlock", "an item holds a value of a kind this program does not write (%1)")
                        .arg(QString::fromLatin1(name.left(40))));
    }
    // qint32 version, value, name, qint32 precision, row, column, script. A placed cell lies in
    // the table's reach.
    bool record()
    {
        qint32 row = 0;
        qint32 column = 0;
        if (!skip(4) || !bytes(true) || !bytes(true) || !skip(4) || !signedWord(&row) || !signedWord(&column))
            return false;
        if (row < 0 || column < 0 || row > UserDefineData::MaxCellIndex || column > UserDefineData::MaxCellIndex)
            return fail(QCoreApplication::translate("TreeItemBlock", "a parameter is placed in the cell %1, %2, outside the table").arg(row).arg(column));
        return bytes(true);
    }

    const QByteArray& m_data;
    qint64 m_at;
};

}

qint64 TreeItemBlock::measure(const QByteArray& data, qint64 at, QString* error)
{
    Walker walker(data, at);
    if (!walker.item()) {
        *error = walker.error;
        return -1;
    }
    return walker.at() - at;
}

bool TreeItemBlock::read(const QByteArray& data, qint64* at, QTreeWidgetItem* item, QString* error)
{
    const qint64 length = measure(data, *at, error);
    if (length < 0)
        return false;
    QByteArray block = data.mid(*at, length);
    QDataStream in(&block, QIODevice::ReadOnly);
    item->read(in);
    if (in.status() != QDataStream::Ok) {
        *error = QCoreApplication::translate("TreeItemBlock", "an item does not read");
        return false;
    }
    *at += length;
    return true;
}
