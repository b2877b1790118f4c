#pragma once

#include "ui/test/ridethrough/session/RideThroughConditionText.h"

#include <QDialog>
#include <QList>

#include <functional>

class QTableWidget;

// The capture conditions of a ride-through page as rows of a table, the same dialog for LVRT and
// HVRT: the page names the texts, the values of a new row and how its list is read, written and
// stored. Add and Delete change the page's list at once; OK takes the table into the list, stores
// it and lets the page refresh; Cancel, Escape and the title bar's close button all put the list
// back as it was when the dialog opened.
class RideThroughEventSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    using Item = RideThroughConditionText::Item;
    enum Column { ColOn, ColName, ColLevel, ColRatedU, ColReactiveI, ColRatedP, ColFreq, ColMinDur, ColumnCount };

    struct Page
    {
        QString title;
        QString intro;
        QString levelHeader;   // "Drop to (V)", "Rise to (V)"
        Item newRow;           // values a row gets on Add (its name is generated)
        std::function<QList<Item>()> read;
        std::function<void(const QList<Item>&)> write;
        std::function<void()> store;      // saves the page's list
        std::function<void()> confirmed;  // after OK has stored the list
    };

    explicit RideThroughEventSettingsDialog(Page page, QWidget* parent = nullptr);
    ~RideThroughEventSettingsDialog() override;

    void fillConditionTable();
    void onConditionAdd();
    void onConditionDelete();
    void onEventSettingsOk();
    void onEventSettingsCancel();

    QTableWidget* table() const { return m_table; }

public slots:
    void reject() override;

private:
    Page m_page;
    QList<Item> m_backup;
    QTableWidget* m_table = nullptr;
};
