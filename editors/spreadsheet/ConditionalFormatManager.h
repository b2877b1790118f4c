#pragma once

#include "editors/spreadsheet/ConditionalFormat.h"

#include <QDialog>

#include <functional>

class QTableWidget;

// "Manage conditional formats": the list of the sheet's formats with Edit and Delete. Every
// change of the list is followed by the given evaluation pass.
class ConditionalFormatManager : public QDialog
{
    Q_OBJECT

public:
    ConditionalFormatManager(QList<ConditionalFormat>* formats, std::function<void()> apply, QWidget* parent);

private:
    void fillRow(int row);
    void editSelected();
    void deleteSelected();

    QList<ConditionalFormat>* m_formats;
    std::function<void()> m_apply;
    QTableWidget* m_list = nullptr;
};
