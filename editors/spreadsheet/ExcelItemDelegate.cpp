/*
 * Chooses an editor widget by the type of the edit-role value, fills it and writes the result
 * back. createEditor looks at the value's type, while setEditorData and setModelData look at the
 * widget's class, so a new editor kind needs a branch in all three.
 */
#include "editors/spreadsheet/ExcelItemDelegate.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>

ExcelItemDelegate::ExcelItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* ExcelItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option);
    const QVariant value = index.data(Qt::EditRole);
    const QMetaType type = value.metaType();
    // Text and booleans can also be converted to double, so they are excluded by name; otherwise
    // the text "12" would open a spin box.
    if (QMetaType::canConvert(type, QMetaType(QMetaType::Double)) && type.id() != QMetaType::QString
        && type.id() != QMetaType::Bool) {
        auto* spin = new QDoubleSpinBox(parent);
        // The spin box defaults of two decimals and 0 to 99.99 would alter many numbers, hence the
        // wider settings.
        spin->setDecimals(6);
        spin->setRange(-1e9, 1e9);
        spin->setSingleStep(1);
        return spin;
    }
    if (type.id() == QMetaType::QDate) {
        auto* edit = new QDateEdit(parent);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        return edit;
    }
    if (type.id() == QMetaType::QDateTime) {
        auto* edit = new QDateTimeEdit(parent);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        return edit;
    }
    return new QLineEdit(parent);
}

void ExcelItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::EditRole);
    // QDateEdit derives from QDateTimeEdit, so it has to be tested first; the other way round a
    // date would take the date-time branch.
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
        spin->setValue(value.toDouble());
    else if (auto* date = qobject_cast<QDateEdit*>(editor))
        date->setDate(value.toDate());
    else if (auto* dateTime = qobject_cast<QDateTimeEdit*>(editor))
        dateTime->setDateTime(value.toDateTime());
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(value.toString());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void ExcelItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The spin box writes a double back, even when the value was an integer.
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
        model->setData(index, spin->value(), Qt::EditRole);
    else if (auto* date = qobject_cast<QDateEdit*>(editor))
        model->setData(index, date->date(), Qt::EditRole);
    else if (auto* dateTime = qobject_cast<QDateTimeEdit*>(editor))
        model->setData(index, dateTime->dateTime(), Qt::EditRole);
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}
