/*
 * Walks the tree once, cutting it into devices at the type 0 items, and finds the first parameter
 * that a set-up cannot carry. items and functions grow in step, so one index serves both.
 */
#include "views/TickedParameters.h"

#include "views/paramtree/ItemSetupCommand.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace TickedParameters {

QList<Device> byDevice(QTreeWidget* tree)
{
    QList<Device> devices;
    Device current;
    const auto flush = [&] {
        if (!current.items.isEmpty())
            devices << current;
        current = Device();
    };
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() == 0) {
            // Closes the previous device; flush drops it when nothing in it was ticked.
            flush();
        } else if (item->type() == 2 && item->checkState(0) != Qt::Unchecked) {
            if (current.items.isEmpty())
                current.index = item->whatsThis(0).split(QLatin1Char(',')).value(0).toInt();
            current.items << item;
            current.functions << item->whatsThis(1);
        }
    }
    // No later type 0 item closes the last device.
    flush();
    return devices;
}

QTreeWidgetItem* firstUnsendable(const QList<Device>& devices)
{
    for (const Device& device : devices) {
        const int at = ItemSetupCommand::firstUnsendable(device.functions);
        if (at >= 0)
            return device.items.at(at);
    }
    return nullptr;
}

}
