#pragma once

#include <QWidget>

class QVBoxLayout;

// A scrollable column of collapsible sections (ToolPage), stacked at the top in the order added.
class ToolBox : public QWidget
{
    Q_OBJECT

public:
    explicit ToolBox(QWidget* parent = nullptr);

    void addWidget(QWidget* widget, const QString& title, bool expanded = true);

private:
    QVBoxLayout* m_pagesLayout = nullptr;
};
