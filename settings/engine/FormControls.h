#pragma once

#include <QString>
#include <QStringList>

// The controls of a settings form as its engine reads and sets them, each named by its designer
// name. The form's side finds the widget and works it the way a program works a widget: a change
// emits the widget's signals as usual (setChecked emits toggled, setValue valueChanged), except
// where a call says it is silent. A name the form does not have is passed over.
class FormControls
{
public:
    virtual ~FormControls();

    // Check boxes, radio buttons, switches and checkable push buttons.
    virtual bool checked(const QString& name) const = 0;
    virtual void setChecked(const QString& name, bool on) = 0;
    // Without the control's signals (a switch also puts its knob at the end at once).
    virtual void setCheckedSilently(const QString& name, bool on) = 0;

    // The text a user sees: of a line edit, a label, a combo box's current item, a spin box.
    virtual QString text(const QString& name) const = 0;
    // Line edits and labels take the text; a combo box makes the item of that text current
    // (an item it does not have leaves it as it is).
    virtual void setText(const QString& name, const QString& text) = 0;
    // The same, with the control's signals blocked.
    virtual void setTextSilently(const QString& name, const QString& text) = 0;

    // Dials and spin boxes.
    virtual double value(const QString& name) const = 0;
    virtual void setValue(const QString& name, double value) = 0;
    // LCD displays.
    virtual void display(const QString& name, const QString& text) = 0;

    virtual void setEnabled(const QString& name, bool on) = 0;
    virtual void setVisible(const QString& name, bool on) = 0;
    virtual void setToolTip(const QString& name, const QString& tip) = 0;

    // Combo boxes: the items replaced (the first item removed `removals` times, then the new ones
    // appended, all enabled), one item made unavailable, an item appended when missing.
    virtual void replaceItems(const QString& name, int removals, const QStringList& items) = 0;
    virtual void setItemEnabled(const QString& name, int index, bool on) = 0;
    virtual bool hasItem(const QString& name, const QString& text) const = 0;
    virtual void addItem(const QString& name, const QString& text) = 0;

    // The result table of the flicker panel: a new row at the top holding these texts.
    virtual void insertResultRow(const QStringList& cells) = 0;
};
