#pragma once

#include "app/services/PageShell.h"

// The main window as the pages see it: every request goes to theMainWindow while there is one.
// MainWindow installs it when it is built.
class MainWindowPageShell : public PageShell
{
public:
    static MainWindowPageShell& instance();

    QObject* window() const override;
    void updateTestAddress(const QString& testId, const QString& ip, const QString& port) override;
    bool connectEquipment(const QString& id) override;
    bool disconnectEquipment(const QString& id) override;
    void updateEquipmentAddress(const QString& id, const QString& ip, const QString& port, double value) override;
    QTabWidget* parameterTabs() const override;
    void setCurrentEquipmentPage(UiEquipment* page) override;
    void setDockIcon(const QString& id, const QString& icon) override;
    void setActionChecked(const QString& text, bool checked) override;

private:
    MainWindowPageShell() = default;
};
