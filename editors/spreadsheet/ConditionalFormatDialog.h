#pragma once

#include "editors/spreadsheet/ConditionalFormat.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The dialog of "Add conditional format" (and, in edit mode, of the manage dialog's Edit
// button): condition, replacement text, colours and, when editing, bold and italic.
class ConditionalFormatDialog : public QDialog
{
    Q_OBJECT

public:
    // Add mode when editing is false: red on white, not bold, not italic, nothing replaced.
    ConditionalFormatDialog(const ConditionalFormat& format, bool editing, QWidget* parent);

    // The record as the dialog leaves it (condition as typed, not trimmed).
    ConditionalFormat result() const;

private:
    void chooseColour(QColor* colour, const QString& title);

    ConditionalFormat m_format;
    bool m_editing;
    QLineEdit* m_condition = nullptr;
    QCheckBox* m_replace = nullptr;
    QLineEdit* m_replaceText = nullptr;
    QCheckBox* m_bold = nullptr;
    QCheckBox* m_italic = nullptr;
};
