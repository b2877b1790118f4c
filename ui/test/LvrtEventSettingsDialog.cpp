/*
 * Edits a list of capture conditions as table rows of cell widgets. The list belongs to the caller
 * and is held by reference, so it must outlive the dialog. Add and Delete change it directly and
 * rebuild the table from it; values typed into cells reach it only through OK, which reads the
 * widgets back, saves the list and runs the callback before closing.
 */
#include "ui/test/LvrtEventSettingsDialog.h"

#include "ui/test/lvrt/LvrtCaptureCondition.h"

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

struct SpinRange
{
    double max;
    int decimals;
};

// Columns 2..7: Edy, Eu, Edl, Ep, Ef, minDurMs.
const SpinRange kSpinRanges[6] = {{500.0, 1}, {1000.0, 1}, {2000.0, 1}, {2000.0, 1}, {100.0, 2}, {60000.0, 1}};

QDoubleSpinBox* makeSpin(double value, const SpinRange& range)
{
    auto* spin = new QDoubleSpinBox;
    spin->setLocale(QLocale::c());
    // Decimals and range must come before the value: a new spin box stops at 99.99, so 690 set
    // first would be cut. With the Eu column's {1000.0, 1}, 690.26 becomes 690.3.
    spin->setDecimals(range.decimals);
    spin->setRange(0.0, range.max);
    // QDoubleSpinBox clamps into its range and rounds to its decimals.
    spin->setValue(value);
    return spin;
}

} // namespace

LvrtEventSettingsDialog::LvrtEventSettingsDialog(QList<LvrtCaptureCondition>& conditions,
                                                 std::function<void()> confirmed, QWidget* parent)
    : QDialog(parent)
    , m_conditions(conditions)
    , m_confirmed(std::move(confirmed))
{
    setWindowTitle(tr("LVRT event settings"));
    resize(860, 380);
    auto* box = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Define one or more drop-event capture conditions. Each captured event is tagged "
                                "with the matched condition, so different settings can be distinguished."));
    intro->setWordWrap(true);
    box->addWidget(intro);

    m_table = new QTableWidget(0, ColumnCount);
    m_table->setHorizontalHeaderLabels({tr("On"), tr("Name"), tr("Drop to (V)"), tr("Rated U (V)"),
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
    // Copied before the buttons are connected, so it holds the list as it was before the first Add
    // or Delete.
    m_backup = m_conditions;
    connect(add, &QPushButton::clicked, this, &LvrtEventSettingsDialog::onConditionAdd);
    connect(remove, &QPushButton::clicked, this, &LvrtEventSettingsDialog::onConditionDelete);
    connect(ok, &QPushButton::clicked, this, &LvrtEventSettingsDialog::onEventSettingsOk);
    connect(cancel, &QPushButton::clicked, this, &LvrtEventSettingsDialog::onEventSettingsCancel);
}

// Defined here, where LvrtCaptureCondition is a complete type: the header only declares it, and
// destroying the backup list needs its definition.
LvrtEventSettingsDialog::~LvrtEventSettingsDialog() = default;

void LvrtEventSettingsDialog::fillConditionTable()
{
    // Shrinking drops surplus rows with their widgets, and setCellWidget replaces the old widget
    // in rows that stay, so no pointer to a cell widget may be kept across a refill.
    m_table->setRowCount(int(m_conditions.size()));
    for (int r = 0; r < m_conditions.size(); ++r) {
        const LvrtCaptureCondition& c = m_conditions[r];
        auto* on = new QCheckBox;
        on->setChecked(c.enabled);
        m_table->setCellWidget(r, ColOn, on);
        m_table->setCellWidget(r, ColName, new QLineEdit(c.name));
        // Same order as kSpinRanges and the columns from ColEdy on: k = 0 is column 2, k = 5 is
        // ColMinDur, column 7.
        const double values[6] = {c.Edy, c.Eu, c.Edl, c.Ep, c.Ef, c.minDurMs};
        for (int k = 0; k < 6; ++k)
            m_table->setCellWidget(r, ColEdy + k, makeSpin(values[k], kSpinRanges[k]));
    }
}

void LvrtEventSettingsDialog::onConditionAdd()
{
    LvrtCaptureCondition c;
    // rowCount() is still the count before the append: with three rows the new one is "Condition
    // 4".
    c.name = tr("Condition %1").arg(m_table->rowCount() + 1);
    m_conditions.append(c);
    fillConditionTable();
}

void LvrtEventSettingsDialog::onConditionDelete()
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange& range : m_table->selectedRanges())
        for (int r = range.topRow(); r <= range.bottomRow(); ++r)
            if (!rows.contains(r))
                rows << r;
    // Highest row first, as each removal shifts the rows after it: for rows 1 and 3, removing 1
    // first would turn 3 into 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows)
        if (r >= 0 && r < m_conditions.size())
            m_conditions.removeAt(r);
    fillConditionTable();
}

void LvrtEventSettingsDialog::onEventSettingsOk()
{
    QList<LvrtCaptureCondition> list;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        LvrtCaptureCondition c;
        auto* on = qobject_cast<QCheckBox*>(m_table->cellWidget(r, ColOn));
        c.enabled = on ? on->isChecked() : true;
        auto* name = qobject_cast<QLineEdit*>(m_table->cellWidget(r, ColName));
        c.name = name ? name->text() : tr("Condition %1").arg(r + 1);
        // The counterpart of values[] in fillConditionTable; both orders must change together.
        double* fields[6] = {&c.Edy, &c.Eu, &c.Edl, &c.Ep, &c.Ef, &c.minDurMs};
        for (int k = 0; k < 6; ++k) {
            auto* spin = qobject_cast<QDoubleSpinBox*>(m_table->cellWidget(r, ColEdy + k));
            *fields[k] = spin ? spin->value() : 0.0;
        }
        list.append(c);
    }
    // Replaced and saved before the callback runs, so the callback finds the new list. The backup
    // moves along, so a later reject() would not bring the old one back.
    m_conditions = list;
    LvrtCaptureCondition::save(m_conditions);
    m_backup = m_conditions;
    if (m_confirmed)
        m_confirmed();
    accept();
}

void LvrtEventSettingsDialog::onEventSettingsCancel()
{
    reject();
}

void LvrtEventSettingsDialog::reject()
{
    // Escape and the title bar's close button come here too: whatever Add and Delete changed
    // since the dialog opened is undone, as with Cancel.
    m_conditions = m_backup;
    QDialog::reject();
}
