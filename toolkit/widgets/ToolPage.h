/*
 * Declares a section that keeps its own open or closed state, changed by expand and collapse or by
 * a click on the header.
 */
#pragma once

#include <QWidget>

class ToolBoxButton;
class ToolBoxIcon;
class ToolBoxContent;
class QVBoxLayout;

// One collapsible section of a ToolBox: a header button with an arrow over a content area.
class ToolPage : public QWidget
{
    Q_OBJECT

public:
    explicit ToolPage(QWidget* parent = nullptr);

    // Reports the section's own flag, not visibility on screen: it stays true while the page
    // itself is hidden.
    bool isExpanded() const { return m_expanded; }
    QString arrowIcon() const { return m_arrowPath; }
    ToolBoxButton* header() const { return m_header; }
    ToolBoxContent* content() const { return m_content; }

public slots:
    void addWidget(const QString& title, QWidget* widget);
    void expand();
    void collapse();

private slots:
    void onPushButtonFoldClicked();

private:
    void setArrow(const QString& path);

    // Starts true to match the constructor, which leaves the content unhidden and sets the down
    // arrow.
    bool m_expanded = true;
    QString m_arrowPath;
    ToolBoxButton* m_header = nullptr;
    ToolBoxIcon* m_arrow = nullptr;
    ToolBoxContent* m_content = nullptr;
    QVBoxLayout* m_contentLayout = nullptr;
};
