#pragma once

#include <QPointer>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

// The test tab of the left side panel: "New Test" above the list of the project's tests. Each
// item carries its test id; opening, hiding and deleting go to the main window.
class PanelTest : public QWidget
{
    Q_OBJECT

public:
    explicit PanelTest(QWidget* parent = nullptr);
    ~PanelTest() override;

    void addItem(const QString& id, int testType, const QString& name);
    void setTestToolTip(const QString& id, const QString& ip);
    void clear();

    // "VRT-LVRT(2)" shows as the translation of "VRT-LVRT" followed by "(2)".
    static QString displayName(const QString& name, const char* context);

    QListWidget* list() const { return testList; }
    QMenu* contextMenu() const { return menu; }
    QPushButton* newButton() const { return newTest; }
    QListWidgetItem* findItem(const QString& id) const;

private:
    void onContextMenuRequested(const QPoint& pos);
    void onDisplay();
    void onHide();
    void onDelete();

    QPushButton* newTest;
    QListWidget* testList;
    QMenu* menu;
    QListWidgetItem* contextItem = nullptr;
};
