#include "views/configuration/TreeItemBlock.h"

#include <QBrush>
#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFont>
#include <QMetaType>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QVariant>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TreeItemBlock", text);
}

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

// A QFont is written as its family, its style name, a part of fixed size and the list of its
// families. The fixed part is measured on a font of this Qt once.
qint64 fontFixedPart()
{
    static const qint64 fixed = [] {
        QFont probe(QStringLiteral("Fam"));
        probe.setStyleName(QStringLiteral("Sty"));
        probe.setFamilies({QStringLiteral("Fam"), QStringLiteral("X")});
        return streamedSize(probe) - streamedSize(QStringLiteral("Fam")) - streamedSize(QStringLiteral("Sty"))
            - streamedSize(QStringList {QStringLiteral("Fam"), QStringLiteral("X")});
    }();
    return fixed;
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
        if (!count(&columns, MaxColumnsOf(), 4, tr("columns")))
            return false;
        for (quint32 c = 0; c < columns; ++c) {
            quint32 roles = 0;
            if (!count(&roles, TreeItemBlock::MaxRoles, 8, tr("roles")))
                return false;
            for (quint32 r = 0; r < roles; ++r)
                if (!skip(4) || !variant())
                    return false;
        }
        quint32 shown = 0;
        if (!count(&shown, MaxColumnsOf(), 5, tr("columns")))
            return false;
        for (quint32 c = 0; c < shown; ++c)
            if (!variant())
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
            return fail(tr("it ends inside an item"));
        m_at += bytes;
        return true;
    }
    bool word(quint32* value)
    {
        if (left() < 4)
            return fail(tr("it ends inside an item"));
        const auto* p = reinterpret_cast<const uchar*>(m_data.constData() + m_at);
        *value = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
        m_at += 4;
        return true;
    }
    bool byte(quint8* value)
    {
        if (left() < 1)
            return fail(tr("it ends inside an item"));
        *value = quint8(m_data.at(m_at));
        ++m_at;
        return true;
    }
    // A count of elements each taking at least `smallest` bytes.
    bool count(quint32* n, quint32 most, qint64 smallest, const QString& what)
    {
        if (!word(n))
            return false;
        if (*n > most || qint64(*n) * smallest > left())
            return fail(tr("an item claims %1 %2").arg(*n).arg(what));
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
            return fail(tr("a text of an item is broken"));
        return skip(n);
    }
    bool stringList(quint32 most)
    {
        quint32 n = 0;
        if (!count(&n, most, 4, tr("names")))
            return false;
        for (quint32 i = 0; i < n; ++i)
            if (!bytes(true))
                return false;
        return true;
    }
    bool variant()
    {
        quint32 type = 0;
        quint8 null = 0;
        if (!word(&type) || !byte(&null))
            return false;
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
        case QMetaType::Int:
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
            return skip(streamedSize(QColor(Qt::black)));
        case QMetaType::QSize:
        case QMetaType::QPoint:
            return skip(8);
        case QMetaType::QBrush:
            return brush();
        case QMetaType::QFont:
            return bytes(true) && bytes(true) && skip(fontFixedPart()) && stringList(TreeItemBlock::MaxFontFamilies);
        case QMetaType::User:
            return named();
        default:
            return fail(tr("an item holds a value of a kind this program does not write (%1)").arg(type));
        }
    }
    // A brush of a colour or a pattern; gradients and pictures are not the view's.
    bool brush()
    {
        quint8 style = 0;
        if (!byte(&style))
            return false;
        if (style > Qt::DiagCrossPattern)
            return fail(tr("an item holds a brush of a kind this program does not write"));
        static const qint64 rest = streamedSize(QBrush(Qt::black)) - 1;
        return skip(rest);
    }
    // The named types of the items: the parameter's record and the columns' alignments.
    bool named()
    {
        quint32 nameBytes = 0;
        if (!word(&nameBytes))
            return false;
        if (nameBytes == 0 || nameBytes > 64 || left() < nameBytes)
            return fail(tr("an item holds a value of a kind this program does not write"));
        const QByteArray name = m_data.mid(m_at, nameBytes - 1);
        m_at += nameBytes;
        if (name == "UserDefineData") // qint32 version, value, name, qint32 precision, row, column, script
            return skip(4) && bytes(true) && bytes(true) && skip(12) && bytes(true);
        if (name == "QFlags<Qt::AlignmentFlag>")
            return skip(4);
        return fail(tr("an item holds a value of a kind this program does not write (%1)")
                        .arg(QString::fromLatin1(name.left(40))));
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
        *error = tr("an item does not read");
        return false;
    }
    *at += length;
    return true;
}
