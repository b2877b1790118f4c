#pragma once

#include <QWidget>

class QTreeWidget;

// A sample recent-file list with three placeholder entries.
class RecentFilesWidget : public QWidget
{
public:
    explicit RecentFilesWidget(QWidget* parent = nullptr);

    void addFileItem(const QString& name, const QString& path);
    QTreeWidget* tree() const { return m_tree; }

private:
    QTreeWidget* m_tree = nullptr;
};
