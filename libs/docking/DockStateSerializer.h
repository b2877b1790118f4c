#pragma once

#include <QByteArray>

class QString;

namespace ads {

class CDockAreaWidget;
class CDockManager;
class CDockWidget;

// Writes and reads a manager's arrangement: the splitter tree with its sizes, the docks of each
// area in tab order with the current tab and their closed state, and the auto-hidden docks with
// their side and size. Docks are named by object name; the XML is compressed when the manager's
// flags ask for it.
class CDockStateSerializer
{
public:
    static QByteArray save(const CDockManager* manager, int version);
    // Reads everything before it changes anything: false leaves the layout as it was.
    static bool restore(CDockManager* manager, const QByteArray& state, int version);
    // False, with the reason, for a state past the limits a real layout keeps to (splitters nested
    // too deep, compressed XML that expands too far); restore refuses such a state too. Any other
    // state passes, also one that restore cannot read.
    static bool checkLimits(const QByteArray& state, QString* error = nullptr);

private:
    class Builder;
    static CDockAreaWidget* newArea(CDockManager* manager);
    static void placeAtSide(CDockManager* manager, CDockAreaWidget* area);
    static void setClosed(CDockWidget* dock, bool closed);
};

} // namespace ads
