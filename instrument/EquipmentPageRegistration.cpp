// Makes the instrument page the device page of the main window.
#include "instrument/EquipmentPageRegistration.h"

#include "app/services/EquipmentPageRegistry.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/acquisition/Qctr.h"
#include "instrument/UiEquipment.h"
#include "settings/frmset.h"
#include "settings/frmsetA.h"
#include "settings/frmsetT537.h"
#include "settings/frmsetZ512.h"

#include <QTreeWidget>

namespace {
// Gives null for a null pointer or a widget of another class; the callbacks below rely on that.
UiEquipment* asPage(QWidget* page)
{
    return qobject_cast<UiEquipment*>(page);
}

// Picks the settings form by the exact model name; T521H and T254C share one. A model not listed
// here has no form, and the caller gets null.
QWidget* formOf(UiEquipment* page)
{
    const QString& m = page->model();
    if (m == QLatin1String("T573A1"))
        return page->m_frmsetA;
    if (m == QLatin1String("T537C1"))
        return page->m_frmsetT537;
    if (m == QLatin1String("Z512H"))
        return page->m_frmsetZ512;
    if (m == QLatin1String("T521H") || m == QLatin1String("T254C"))
        return page->m_frmset;
    return nullptr;
}

// Fills the table of callbacks through which pages are handled as plain QWidget pointers. With a
// widget that is no UiEquipment, the actions do nothing and the queries give false or null.
EquipmentPageType pageType()
{
    EquipmentPageType type;
    type.create = [](const QString& id, const QString& model) -> QWidget* { return new UiEquipment(id, model); };
    type.commInit = [](QWidget* page, QString& ip, QString& port, double spinTimes) {
        if (UiEquipment* p = asPage(page))
            p->comm_init(ip, port, spinTimes);
    };
    type.isDataViewVisible = [](QWidget* page) {
        UiEquipment* p = asPage(page);
        return p && p->isDataViewVisible();
    };
    type.setDataViewVisible = [](QWidget* page, bool visible) {
        if (UiEquipment* p = asPage(page))
            p->setDataViewVisible(visible);
    };
    type.equipmentPage = [](QWidget* page) { return asPage(page); };
    type.communicationSettings = [](QWidget* page) -> QWidget* {
        UiEquipment* p = asPage(page);
        return p ? p->m_ctr.data() : nullptr;
    };
    type.settingsForm = [](QWidget* page) -> QWidget* {
        UiEquipment* p = asPage(page);
        return p ? formOf(p) : nullptr;
    };
    type.parameterTree = [](QWidget* page) -> QTreeWidget* {
        UiEquipment* p = asPage(page);
        // The tree belongs to the communication panel, so without the panel there is none to
        // return.
        return p && p->m_ctr ? p->m_ctr->tree : nullptr;
    };
    return type;
}

// Runs during static initialisation, before main() and so before the application object exists.
// That works because pageType() only stores callbacks; no widget is built until create is called.
const bool registeredAtStartUp = registerInstrumentPage();
}

bool registerInstrumentPage()
{
    return EquipmentPageRegistry::registerPageType(pageType());
}
