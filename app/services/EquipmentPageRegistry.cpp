#include "app/services/EquipmentPageRegistry.h"

namespace {

struct State
{
    EquipmentPageType type;
    bool registered = false;
};

// The shell's own page, installed by the shell; it outlives reset().
EquipmentPageType& standIn()
{
    static EquipmentPageType t;
    return t;
}

State& state()
{
    static State s;
    return s;
}

// Fills the members a page library left empty, so that callers never test for them.
void completeType(EquipmentPageType& t)
{
    if (!t.create)
        t.create = standIn().create;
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

const EquipmentPageType& EquipmentPageRegistry::pageType()
{
    State& s = state();
    if (!s.registered && !s.type.create)
        s.type = standIn();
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

void EquipmentPageRegistry::setStandInType(const EquipmentPageType& type)
{
    standIn() = type;
    State& s = state();
    if (!s.registered)
        s.type = type;
}
