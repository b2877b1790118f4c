#pragma once

#include <QList>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

// The ticked parameters (item type 2) of a multi-device view's data-source tree, per device item
// in tree order, with their analyser function texts (column-1 what's-this). A device's index is
// the first field of its parameters' column-0 what's-this, as the main window numbered them: a
// device whose page is closed keeps its place in the view's device list but has no item, so
// counting device items would send a set-up to the wrong page.
namespace TickedParameters {

struct Device
{
    int index = -1;
    QList<QTreeWidgetItem*> items;
    QStringList functions;
};

// Devices without ticked parameters are left out.
QList<Device> byDevice(QTreeWidget* tree);

// The first ticked parameter whose function text cannot stand in a set-up command
// (ItemSetupCommand::isSendable); null when all can.
QTreeWidgetItem* firstUnsendable(const QList<Device>& devices);

}
