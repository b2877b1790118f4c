#pragma once

#include <QDialog>

class QButtonGroup;
class QLabel;
class QPixmap;

// Asks how a dragged node is to be placed relative to its target node.
class DragModeDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode { Child = 0, SiblingAbove = 1, SiblingBelow = 2 };

    explicit DragModeDialog(QWidget* parent = nullptr);

    void setIcon(const QPixmap& pixmap);
    void setNodeNames(const QString& dragNode, const QString& targetNode);
    int mode() const { return m_mode; }
    QString text() const;

public slots:
    void buttonOkClick();
    void buttonCancelClick();

private:
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    QButtonGroup* m_group = nullptr;
    int m_mode = Child;
};
