#pragma once

#include "viewers/UiInputDrop.h"

class DataStorageModel;
class QTableView;

// The plot canvas of the interpolating CSV viewer: the plain viewer's canvas whose data table
// shows every stored row (a view over the row store, not a page of copied items). A key between
// two rows is a time between their time stamps: the cursor's label on the strip reads the linearly
// interpolated time. The comparison plot keys are samples (0.078125 ms each). Instrument pages
// set the columns, append the rows they recall and label each block with addMark.
class UiInputLerpDrop : public UiInputDrop
{
    Q_OBJECT

public:
    explicit UiInputLerpDrop(QWidget* parent = nullptr);

    // The data table: the row store's rows in a view (the canvas's "tablegrid").
    QTableView* tableView = nullptr;
    DataStorageModel* tableModel = nullptr;

    // The table's columns set by a caller that fills the rows itself; stored rows are dropped.
    void setColumns(const QStringList& names);
    // Rows appended to the store and shown, the table scrolled to the last of them.
    void appendRows(const QList<QStringList>& rows);

    void showRow(int row) override;
    void setTableColumns(const QStringList& header, bool orderColumn) override;
    void showLoadedRows(bool newFile) override;
    void clearTable() override;
    QAbstractItemModel* shownTable() const override;

protected:
    int cursorRow(double key) const override;
    QString cursorText(double key) const override;
};
