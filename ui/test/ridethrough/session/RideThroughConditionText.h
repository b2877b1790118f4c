#pragma once

#include <QList>
#include <QString>

// The registry text of a list of capture conditions, the same for LVRT ("LVRTEvents") and HVRT
// ("HVRTEvents"): items "name|v1,v2,v3,v4,v5,v6,enabled" joined by ";", the six numbers fixed-point
// with 1, 1, 1, 1, 2 and 1 decimals ("." as decimal point), enabled as 1 or 0. Which number is
// which belongs to the page.
class RideThroughConditionText
{
public:
    struct Item
    {
        QString name;
        double values[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        bool enabled = true;
    };

    // A condition type C with `name`, `enabled` and its six numbers listed as C::kNumberFields
    // (member pointers in the order above) as items, and back.
    template <class C>
    static Item toItem(const C& c)
    {
        Item item;
        item.name = c.name;
        item.enabled = c.enabled;
        for (int k = 0; k < 6; ++k)
            item.values[k] = c.*C::kNumberFields[k];
        return item;
    }
    template <class C>
    static C fromItem(const Item& item)
    {
        C c;
        c.name = item.name;
        c.enabled = item.enabled;
        for (int k = 0; k < 6; ++k)
            c.*C::kNumberFields[k] = item.values[k];
        return c;
    }
    template <class C>
    static QList<Item> toItems(const QList<C>& conditions)
    {
        QList<Item> items;
        for (const C& c : conditions)
            items.append(toItem(c));
        return items;
    }
    template <class C>
    static QList<C> fromItems(const QList<Item>& items)
    {
        QList<C> out;
        for (const Item& item : items)
            out.append(fromItem<C>(item));
        return out;
    }

    // Bars and semicolons of a name become underscores.
    static QString format(const QList<Item>& items);
    // Malformed items (fewer than seven fields, empty name) are skipped; a number that does not
    // read is 0, an enabled field that does not read is false. An item without a bar is older:
    // its first field is both the name and the first number.
    static QList<Item> parse(const QString& text);

    // The registry value as text; false when it is absent or empty.
    static bool load(const QString& registryName, QString* text);
    static void save(const QString& registryName, const QString& text);

    // Generated names ("Condition 3") follow the interface language (translation `context`);
    // typed names stay as typed.
    static QString displayName(const QString& name, const char* context);
};
