/*
 * Shows the formats as a table and edits or deletes entries of the list it was given, directly in
 * that list. Row i of m_list stands for entry i of m_formats, and both handlers use the current
 * row as the list index, so a removal has to happen on both sides. After a change the m_apply
 * callback runs before the closing message, so the new state is evaluated before the message box
 * blocks.
 */
#include "editors/spreadsheet/ConditionalFormatManager.h"

#include "editors/spreadsheet/ConditionalFormatDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// formats is borrowed and must outlive the dialog; apply must hold a callable, because invoking an
// empty std::function throws.
ConditionalFormatManager::ConditionalFormatManager(QList<ConditionalFormat>* formats, std::function<void()> apply,
                                                   QWidget* parent)
    : QDialog(parent)
    , m_formats(formats)
    , m_apply(std::move(apply))
{
    setWindowTitle(tr("Manage conditional formats"));
    resize(600, 400);
    auto* layout = new QVBoxLayout(this);
    m_list = new QTableWidget(int(formats->size()), 6, this);
    m_list->setObjectName(QStringLiteral("formatList"));
    m_list->setHorizontalHeaderLabels({tr("Condition"), tr("Replace text"), tr("Font color"), tr("Background color"),
                                       tr("Bold"), tr("Italic")});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->horizontalHeader()->setStretchLastSection(false);
    for (int i = 0; i < formats->size(); ++i)
        fillRow(i);
    // Columns 1 to 5 follow their contents but not below 75 pixels; the condition column starts at
    // 200 and can be dragged by the user.
    m_list->horizontalHeader()->setMinimumSectionSize(75);
    for (int c = 1; c < 6; ++c)
        m_list->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_list->setColumnWidth(0, 200);
    layout->addWidget(m_list);

    auto* buttons = new QHBoxLayout;
    auto* edit = new QPushButton(QStringLiteral(" %1 ").arg(tr("Edit")), this);
    edit->setObjectName(QStringLiteral("editButton"));
    auto* remove = new QPushButton(QStringLiteral(" %1 ").arg(tr("Delete")), this);
    remove->setObjectName(QStringLiteral("deleteButton"));
    auto* close = new QPushButton(QStringLiteral(" %1 ").arg(tr("Close")), this);
    close->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(edit, &QPushButton::clicked, this, &ConditionalFormatManager::editSelected);
    connect(remove, &QPushButton::clicked, this, &ConditionalFormatManager::deleteSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Serves both the first filling and the refresh after an edit: setItem takes ownership of the new
// item and deletes the one it replaces.
void ConditionalFormatManager::fillRow(int row)
{
    const ConditionalFormat& f = m_formats->at(row);
    const auto yesNo = [this](bool on) { return on ? tr("Yes") : tr("No"); };
    m_list->setItem(row, 0, new QTableWidgetItem(f.condition));
    // The stored text is shown only while replacement is switched on, since the record can keep a
    // text that is not in use.
    m_list->setItem(row, 1, new QTableWidgetItem(f.replaceContent ? f.replaceText : tr("(none)")));
    auto* font = new QTableWidgetItem(f.fontColor.name());
    font->setBackground(f.fontColor);
    m_list->setItem(row, 2, font);
    auto* background = new QTableWidgetItem(f.bgColor.name());
    background->setBackground(f.bgColor);
    m_list->setItem(row, 3, background);
    m_list->setItem(row, 4, new QTableWidgetItem(yesNo(f.bold)));
    m_list->setItem(row, 5, new QTableWidgetItem(yesNo(f.italic)));
}

void ConditionalFormatManager::deleteSelected()
{
    const int row = m_list->currentRow();
    // currentRow() is -1 when no row is current, for instance when the list is empty.
    if (row < 0 || row >= m_formats->size()) {
        QMessageBox::warning(this, tr("Delete failed"), tr("Select the conditional format to delete first"));
        return;
    }
    m_formats->removeAt(row);
    m_list->removeRow(row);
    m_apply();
    QMessageBox::information(this, tr("Deleted successfully"), tr("Conditional format deleted"));
}

void ConditionalFormatManager::editSelected()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_formats->size()) {
        QMessageBox::warning(this, tr("Edit failed"), tr("Select the conditional format to edit first"));
        return;
    }
    ConditionalFormatDialog dialog(m_formats->at(row), true, this);
    // The dialog works on a copy, so rejecting it leaves the list entry as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    (*m_formats)[row] = dialog.result();
    fillRow(row);
    m_list->resizeColumnsToContents();
    const QFontMetrics metrics(m_list->horizontalHeader()->font());
    for (int c = 0; c < m_list->columnCount(); ++c) {
        // The heading must fit with 20 pixels to spare: a text 70 pixels wide asks for 90, and a
        // column already wider keeps its width.
        const int wanted = metrics.horizontalAdvance(m_list->horizontalHeaderItem(c)->text()) + 20;
        if (m_list->columnWidth(c) < wanted)
            m_list->setColumnWidth(c, wanted);
    }
    m_apply();
    QMessageBox::information(this, tr("Edited successfully"), tr("Conditional format updated"));
}
