#pragma once

#include <QLineEdit>

class QLabel;

// A line edit with a fixed label (a unit text or an icon) inside its frame at one end; the edit
// reserves room for it so typed text never runs under it.
class FixEdit : public QLineEdit
{
    Q_OBJECT

public:
    FixEdit(const QString& text, bool left, QWidget* parent = nullptr);
    FixEdit(const QIcon& icon, bool left, QWidget* parent = nullptr);

    QLabel* fixedLabel() const { return m_label; }

private:
    void placeLabel(bool left);

    QLabel* m_label = nullptr;
};
