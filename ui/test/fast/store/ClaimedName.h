#pragma once

#include <QString>

// A name that this process gives to one owner at a time: the sample file of a page instance, or
// the name under which a thread registers its SQLite connection. The first owner gets the name it
// asks for; while that is held, later owners get it with "-2", "-3", … before the file extension.
// So two pages never write, clear or delete each other's store, and two threads never share or
// close each other's connection. The name is given back when the object goes.
class ClaimedName
{
public:
    enum Kind { FileName, ConnectionName };

    ClaimedName() = default;
    ClaimedName(Kind kind, const QString& wanted);
    ~ClaimedName();
    ClaimedName(ClaimedName&& other) noexcept;
    ClaimedName& operator=(ClaimedName&& other) noexcept;
    ClaimedName(const ClaimedName&) = delete;
    ClaimedName& operator=(const ClaimedName&) = delete;

    const QString& name() const { return m_name; }
    bool isEmpty() const { return m_name.isEmpty(); }

private:
    void release();

    Kind m_kind = ConnectionName;
    QString m_name;
    QString m_key;
};
