/*
 * Builds the parameter box in one call: the injection current on top, a grid of labels and edits
 * below it, and a stretch at the foot. The new edits reach the caller through the pointers passed
 * in, injection by reference and the others through the address in each row, so every row needs a
 * valid address.
 */
#include "ui/test/shared/ParameterGroup.h"

#include "toolkit/widgets/FixEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

QGroupBox* ParameterGroup::build(FixEdit*& injection, const QList<Row>& rows, const Options& options)
{
    auto* group = new QGroupBox;
    group->setObjectName("gLayout");
    group->setTitle(QString());
    group->setFixedSize(210, 135);
    group->setContentsMargins(0, 2, 0, 2);
    group->setStyleSheet("QGroupBox {margin-top: 1px;}QGroupBox::title {margin-top: 1px;}");
    auto* box = new QVBoxLayout(group);
    box->setContentsMargins(0, 2, 0, 2);
    box->setSpacing(3);
    box->addWidget(new QLabel(tr("Reactive current injection(A)")), 0, Qt::AlignTop);
    injection = new FixEdit(QStringLiteral("   A"), false);
    injection->setAlignment(Qt::AlignRight);
    injection->setText(QStringLiteral("50"));
    injection->setMaximumHeight(20);
    box->addWidget(injection);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(1);
    grid->setContentsMargins(0, 2, 0, 2);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 4);
    int r = 0;
    for (const Row& row : rows) {
        grid->addWidget(new QLabel(row.label), r, 0);
        auto* edit = new FixEdit(QString::fromLatin1(row.unit), false);
        if (options.rowsRightAligned)
            edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(77);
        edit->setText(row.text);
        *row.edit = edit;
        // r moves on only after the edit is placed, so label and edit share a grid row: the second
        // entry of rows lands in row 1.
        grid->addWidget(edit, r++, 1);
    }
    box->addLayout(grid);
    box->addStretch(options.stretch);
    return group;
}
