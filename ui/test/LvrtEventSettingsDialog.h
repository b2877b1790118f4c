#pragma once

#include <QDialog>
#include <QList>

#include <functional>

class QTableWidget;
struct LvrtCaptureCondition;

// The capture conditions of the LVRT page as rows of a table. Add and Delete change the page's
// list at once; OK takes the table into the list, stores it as "LVRTEvents" and lets the page
// refresh; Cancel, Escape and the title bar's close button all put the list back as it was when
// the dialog opened.
class LvrtEventSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    enum Column { ColOn, ColName, ColEdy, ColEu, ColEdl, ColEp, ColEf, ColMinDur, ColumnCount };

    // conditions: the page's list, edited in place. confirmed runs after OK has stored the list.
    LvrtEventSettingsDialog(QList<LvrtCaptureCondition>& conditions, std::function<void()> confirmed,
                            QWidget* parent = nullptr);
    ~LvrtEventSettingsDialog() override;

    void fillConditionTable();
    void onConditionAdd();
    void onConditionDelete();
    void onEventSettingsOk();
    void onEventSettingsCancel();

    QTableWidget* table() const { return m_table; }

public slots:
    void reject() override;

private:
    QList<LvrtCaptureCondition>& m_conditions;
    QList<LvrtCaptureCondition> m_backup;
    std::function<void()> m_confirmed;
    QTableWidget* m_table = nullptr;
};
