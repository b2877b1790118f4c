#pragma once

#include <QLineEdit>

// The sheet's formula field: a line edit never narrower than its hint ("Enter a formula or value")
// needs, so that the window, which it sets the narrowest width of, always shows the hint whole.
class FormulaEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    QSize minimumSizeHint() const override;
};
