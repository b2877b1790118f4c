#pragma once

#include <QString>

#include <functional>

class QTreeWidget;
class QWidget;
class UiEquipment;

// How the main window builds and drives a device page. The instrument library fills this in at
// start-up (see registerPageType); until it does, the shell uses its own stand-in page, which
// connects for real but has no data views (the shell installs it, see setStandInType). The shell
// itself never depends on the page's class.
struct EquipmentPageType
{
    // Builds the page of device id for the model name ("T573A1", "device1", ...), without parent.
    std::function<QWidget*(const QString& id, const QString& model)> create;
    // Shows ip, port and the spin-box number in the page's communication settings.
    std::function<void(QWidget* page, QString& ip, QString& port, double spinTimes)> commInit;
    std::function<bool(QWidget* page)> isDataViewVisible;
    std::function<void(QWidget* page, bool visible)> setDataViewVisible;
    // The page as the instrument library's class, for MainWindow::currentEquipmentPage; null for
    // a page that is not one.
    std::function<UiEquipment*(QWidget* page)> equipmentPage;
    // The widgets the "Parameters" panel shows while the page has the focus: its communication
    // settings (tab "Communication") and the settings form of its model (tab "Set  parameters");
    // either may be null.
    std::function<QWidget*(QWidget* page)> communicationSettings;
    std::function<QWidget*(QWidget* page)> settingsForm;
    // The parameter tree of the page's acquisition control (groups of type 1 holding parameters
    // of type 2), which the multi-device views are built from; null when the page has none.
    std::function<QTreeWidget*(QWidget* page)> parameterTree;
};

class EquipmentPageRegistry
{
public:
    // Installs the device page type; meant for a static initialiser of the page library:
    //   static const bool registered = EquipmentPageRegistry::registerPageType({...});
    // Members left empty fall back to the stand-in's behaviour (create) or to "nothing".
    static bool registerPageType(const EquipmentPageType& type);
    // The registered type, or the stand-in page's type when nothing registered.
    static const EquipmentPageType& pageType();
    static bool hasRegisteredPage();
    // Back to the stand-in (tests).
    static void reset();
    // The shell's stand-in page, used until a page library registers and for what it leaves empty.
    static void setStandInType(const EquipmentPageType& type);
};
