#pragma once

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include <list>

// A map from text keys to shared records that remembers insertion order. Iteration and
// serialisation follow the order of keys; re-inserting a key moves it to the end.
template <typename T>
class OrderedMap
{
public:
    OrderedMap() = default;
    // Entries point into the key list, so a copy is rebuilt rather than copied member-wise.
    OrderedMap(const OrderedMap& other) { copyFrom(other); }
    OrderedMap& operator=(const OrderedMap& other)
    {
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }
    // Moving a std::list keeps its nodes, so the stored positions stay valid.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    void insert(const QString& key, const QSharedPointer<T>& value)
    {
        auto it = hash.find(key);
        if (it != hash.end()) {
            keys.erase(it->node);
            keys.push_back(key);
            it->node = std::prev(keys.end());
            it->value = value;
            return;
        }
        keys.push_back(key);
        hash.insert(key, Entry{value, std::prev(keys.end())});
    }

    QSharedPointer<T>& operator[](const QString& key)
    {
        auto it = hash.find(key);
        if (it == hash.end()) {
            keys.push_back(key);
            it = hash.insert(key, Entry{QSharedPointer<T>(), std::prev(keys.end())});
        }
        return it->value;
    }

    void remove(const QString& key)
    {
        auto it = hash.find(key);
        if (it == hash.end())
            return;
        keys.erase(it->node);
        hash.erase(it);
    }

    QSharedPointer<T> value(const QString& key) const { return hash.value(key).value; }
    bool contains(const QString& key) const { return hash.contains(key); }

    QList<QSharedPointer<T>> values() const
    {
        QList<QSharedPointer<T>> result;
        result.reserve(hash.size());
        for (const QString& key : keys)
            result.append(hash.value(key).value);
        return result;
    }

    QStringList orderedKeys() const { return QStringList(keys.begin(), keys.end()); }
    int size() const { return int(hash.size()); }
    void clear()
    {
        hash.clear();
        keys.clear();
    }

private:
    void copyFrom(const OrderedMap& other)
    {
        for (const QString& key : other.keys)
            insert(key, other.hash.value(key).value);
    }

    struct Entry
    {
        QSharedPointer<T> value;
        typename std::list<QString>::iterator node;
    };

    QHash<QString, Entry> hash;
    std::list<QString> keys;
};
