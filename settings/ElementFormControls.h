#pragma once

#include "settings/engine/ElementFormEngine.h"
#include "settings/engine/FormControls.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class Configure;
class FrmIntegrateT537Detail;
class PowerTest;
class QBoxLayout;
class QObject;
class QWidget;
class ToolBox;
class WheelEventFilter;

// The widget side that the T537 and T573 settings forms share: it builds a form's pages and
// connections after its designer form is set up, holds the form's engine and works the form's
// controls for it (by their designer names), and owns the range dialog, the flicker panel and the
// integration detail dialog. The form keeps its own designer form, signals and slot names; its
// slots hand each user action to the engine here.
class ElementFormControls : public FormControls
{
public:
    explicit ElementFormControls(const ElementFormKind& kind);
    ~ElementFormControls() override;

    // The construction after the designer form: pages, items, filters, the commands of the
    // controls, the relays of the dialog and the panel, the integration page; then ready.
    void build(QWidget* form, QBoxLayout* layout, QWidget* designerToolBox);

    // The "Configure" and "PowerTest" buttons, and the integration page's "Detail".
    void runConfigure();
    void showPowerTest();
    void openIntegrationDetail();

    ElementFormEngine engine;
    ToolBox* pageBox = nullptr;
    Configure* configure = nullptr;
    PowerTest* powerTest = nullptr;
    FrmIntegrateT537Detail* intDetail = nullptr;
    WheelEventFilter* wheelFilter = nullptr;

    // FormControls.
    bool checked(const QString& name) const override;
    void setChecked(const QString& name, bool on) override;
    void setCheckedSilently(const QString& name, bool on) override;
    QString text(const QString& name) const override;
    void setText(const QString& name, const QString& text) override;
    void setTextSilently(const QString& name, const QString& text) override;
    double value(const QString& name) const override;
    void setValue(const QString& name, double value) override;
    void display(const QString& name, const QString& text) override;
    void setEnabled(const QString& name, bool on) override;
    void setVisible(const QString& name, bool on) override;
    void setToolTip(const QString& name, const QString& tip) override;
    void replaceItems(const QString& name, int removals, const QStringList& items) override;
    void setItemEnabled(const QString& name, int index, bool on) override;
    bool hasItem(const QString& name, const QString& text) const override;
    void addItem(const QString& name, const QString& text) override;
    void insertResultRow(const QStringList& cells) override;

private:
    template <typename T>
    T* find(const QString& name) const;
    void fillItems();
    void installWheelFilters();
    void connectCommands();
    void setupIntegration();

    const ElementFormKind& m_kind;
    QWidget* m_form = nullptr;
    QHash<QString, QObject*> m_named;
    std::vector<std::unique_ptr<WheelEventFilter>> m_comboFilters;
};
