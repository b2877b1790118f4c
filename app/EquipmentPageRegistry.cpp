#include "app/EquipmentPageRegistry.h"

#include "app/StandInEquipmentPage.h"

namespace {

struct State
{
    EquipmentPageType type;
    bool registered = false;
};

// The function-local static is made on first use, so a registration during static initialisation
// finds it ready.
State& state()
{
    static State s;
    return s;
}

EquipmentPageType standInType()
{
    EquipmentPageType t;
    t.create = [](const QString& id, const QString& model) -> QWidget* { return new StandInEquipmentPage(id, model); };
    t.commInit = [](QWidget* page, QString& ip, QString& port, double spinTimes) {
        // A page of another class is left alone, because qobject_cast gives null for it.
        if (auto* p = qobject_cast<StandInEquipmentPage*>(page))
            p->comm_init(ip, port, spinTimes);
    };
    t.isDataViewVisible = [](QWidget*) { return false; };
    t.setDataViewVisible = [](QWidget*, bool) {};
    t.equipmentPage = [](QWidget*) -> UiEquipment* { return nullptr; };
    // The stand-in keeps its few settings on the page itself.
    t.communicationSettings = [](QWidget*) -> QWidget* { return nullptr; };
    t.settingsForm = [](QWidget*) -> QWidget* { return nullptr; };
    return t;
}

// Fills the members a page library left empty, so that callers never test for them.
void completeType(EquipmentPageType& t)
{
    const EquipmentPageType fallback = standInType();
    if (!t.create)
        t.create = fallback.create;
    // Gaps other than create are filled with callbacks that ignore the page.
    if (!t.commInit)
        t.commInit = [](QWidget*, QString&, QString&, double) {};
    if (!t.isDataViewVisible)
        t.isDataViewVisible = [](QWidget*) { return false; };
    if (!t.setDataViewVisible)
        t.setDataViewVisible = [](QWidget*, bool) {};
    if (!t.equipmentPage)
        t.equipmentPage = [](QWidget*) -> UiEquipment* { return nullptr; };
    if (!t.communicationSettings)
        t.communicationSettings = [](QWidget*) -> QWidget* { return nullptr; };
    if (!t.settingsForm)
        t.settingsForm = [](QWidget*) -> QWidget* { return nullptr; };
}

}

bool EquipmentPageRegistry::registerPageType(const EquipmentPageType& type)
{
    State& s = state();
    s.type = type;
    completeType(s.type);
    s.registered = true;
    return true;
}

// The reference stays usable while the program runs, but a later registerPageType or reset changes
// what it refers to.
const EquipmentPageType& EquipmentPageRegistry::pageType()
{
    State& s = state();
    if (!s.registered && !s.type.create)
        s.type = standInType();
    return s.type;
}

bool EquipmentPageRegistry::hasRegisteredPage()
{
    return state().registered;
}

void EquipmentPageRegistry::reset()
{
    state() = State();
}
