#pragma once

#include <QString>

#include <memory>

class QLineEdit;
class QTableWidget;
class QWidget;
class Ui_PowerTest;

// The flicker form as the command panel and the power-quality page both build it: the designer
// form on its owner (whose "on_" slots connect themselves), the interval field that takes only a
// number of minutes, and the mark of a refused interval.
class FlickerForm
{
public:
    FlickerForm();
    ~FlickerForm();

    void setUp(QWidget* owner);
    Ui_PowerTest* ui() const { return form.get(); }
    QTableWidget* table() const;

    // The TIMER line for the field's text, or empty (and the field marked) when it is refused.
    QString timerLine(const QString& text);

private:
    std::unique_ptr<Ui_PowerTest> form;
};
