/*
 * Lets the user edit a list of capture conditions in a table whose cells are widgets: a check box,
 * a line edit and six spin boxes per row. The list itself stays with the owner and is reached
 * through the read and write functions of Page. Add and Delete write a changed list and refill the
 * table from it; OK goes the other way and builds the list from the cells. m_backup is what
 * reject() writes back, so it has to be read before a button can change the list.
 */
#include "ui/test/ridethrough/RideThroughEventSettingsDialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Entry k belongs to column ColLevel + k and to values[k] of an Item, so these three orders have
// to stay the same.
struct SpinRange
{
    double max;
    int decimals;
};

// Columns 2..7: level, rated voltage, reactive current, rated power, frequency, minimum duration.
const SpinRange kSpinRanges[6] = {{500.0, 1}, {1000.0, 1}, {2000.0, 1}, {2000.0, 1}, {100.0, 2}, {60000.0, 1}};

QDoubleSpinBox* makeSpin(double value, const SpinRange& range)
{
    auto* spin = new QDoubleSpinBox;
    spin->setLocale(QLocale::c());
    spin->setDecimals(range.decimals);
    // The range has to come before the value: a new spin box ends at 99.99, so a rated voltage of
    // 230 would be cut to that first.
    spin->setRange(0.0, range.max);
    // QDoubleSpinBox clamps into its range and rounds to its decimals.
    spin->setValue(value);
    return spin;
}

} // namespace

RideThroughEventSettingsDialog::RideThroughEventSettingsDialog(Page page, QWidget* parent)
    : QDialog(parent)
    , m_page(std::move(page))
{
    setWindowTitle(m_page.title);
    resize(860, 380);
    auto* box = new QVBoxLayout(this);
    auto* intro = new QLabel(m_page.intro);
    intro->setWordWrap(true);
    box->addWidget(intro);

    m_table = new QTableWidget(0, ColumnCount);
    m_table->setHorizontalHeaderLabels({tr("On"), tr("Name"), m_page.levelHeader, tr("Rated U (V)"),
                                        tr("Reactive I (A)"), tr("Rated P (kW)"), tr("Freq (Hz)"),
                                        tr("Min dur (ms)")});
    m_table->setColumnWidth(ColOn, 45);
    m_table->setColumnWidth(ColMinDur, 110);
    box->addWidget(m_table);

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(tr("Add"));
    auto* remove = new QPushButton(tr("Delete"));
    auto* ok = new QPushButton(tr("OK"));
    auto* cancel = new QPushButton(tr("Cancel"));
    add->setObjectName(QStringLiteral("addButton"));
    remove->setObjectName(QStringLiteral("deleteButton"));
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    box->addLayout(buttons);

    fillConditionTable();
    m_backup = m_page.read();
    connect(add, &QPushButton::clicked, this, &RideThroughEventSettingsDialog::onConditionAdd);
    connect(remove, &QPushButton::clicked, this, &RideThroughEventSettingsDialog::onConditionDelete);
    connect(ok, &QPushButton::clicked, this, &RideThroughEventSettingsDialog::onEventSettingsOk);
    connect(cancel, &QPushButton::clicked, this, &RideThroughEventSettingsDialog::onEventSettingsCancel);
}

RideThroughEventSettingsDialog::~RideThroughEventSettingsDialog() = default;

void RideThroughEventSettingsDialog::fillConditionTable()
{
    const QList<Item> items = m_page.read();
    m_table->setRowCount(int(items.size()));
    for (int r = 0; r < items.size(); ++r) {
        auto* on = new QCheckBox;
        on->setChecked(items[r].enabled);
        // The table owns its cell widgets and deletes the old one when a cell gets another, so
        // existing rows can be refilled in place.
        m_table->setCellWidget(r, ColOn, on);
        m_table->setCellWidget(r, ColName, new QLineEdit(items[r].name));
        for (int k = 0; k < 6; ++k)
            m_table->setCellWidget(r, ColLevel + k, makeSpin(items[r].values[k], kSpinRanges[k]));
    }
}

void RideThroughEventSettingsDialog::onConditionAdd()
{
    QList<Item> items = m_page.read();
    Item row = m_page.newRow;
    // With three rows in the table the new one is named "Condition 4".
    row.name = tr("Condition %1").arg(m_table->rowCount() + 1);
    items.append(row);
    m_page.write(items);
    fillConditionTable();
}

void RideThroughEventSettingsDialog::onConditionDelete()
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange& range : m_table->selectedRanges())
        for (int r = range.topRow(); r <= range.bottomRow(); ++r)
            if (!rows.contains(r))
                rows << r;
    // The highest row goes first, so that a removal does not shift the rows still to come: with
    // rows 1 and 3 selected, removing 1 first would put the old row 4 at index 3.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    QList<Item> items = m_page.read();
    for (int r : rows)
        if (r >= 0 && r < items.size())
            items.removeAt(r);
    m_page.write(items);
    fillConditionTable();
}

void RideThroughEventSettingsDialog::onEventSettingsOk()
{
    QList<Item> list;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        Item item;
        // A cell without the expected widget gives null from the cast and falls back to a default:
        // enabled, a generated name, 0.0 for a value.
        auto* on = qobject_cast<QCheckBox*>(m_table->cellWidget(r, ColOn));
        item.enabled = on ? on->isChecked() : true;
        auto* name = qobject_cast<QLineEdit*>(m_table->cellWidget(r, ColName));
        item.name = name ? name->text() : tr("Condition %1").arg(r + 1);
        for (int k = 0; k < 6; ++k) {
            auto* spin = qobject_cast<QDoubleSpinBox*>(m_table->cellWidget(r, ColLevel + k));
            item.values[k] = spin ? spin->value() : 0.0;
        }
        list.append(item);
    }
    m_page.write(list);
    // store() gets no list of its own, so write() has to come before it.
    if (m_page.store)
        m_page.store();
    // A reject() after this point writes back the confirmed list, not the one from before OK.
    m_backup = list;
    if (m_page.confirmed)
        m_page.confirmed();
    accept();
}

void RideThroughEventSettingsDialog::onEventSettingsCancel()
{
    reject();
}

void RideThroughEventSettingsDialog::reject()
{
    // Escape and the title bar's close button come here too: whatever Add and Delete changed
    // since the dialog opened is undone, as with Cancel.
    m_page.write(m_backup);
    // The base class hides the dialog and emits rejected() and finished(), so whoever listens
    // already finds the restored list.
    QDialog::reject();
}
