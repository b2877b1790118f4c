#pragma once

#include <QHeaderView>

// A header whose sections are as wide as their labels draw under a style sheet. The style sheet's
// padding and border of a section are taken off its rectangle once for the section and again for
// its label, while Qt sizes a section for them once: a section sized to its contents cuts its own
// label by that box. This header adds the box once more to every section's size from contents.
class LabelBoxHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit LabelBoxHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The table's header of that orientation replaced by one of these (once; its settings carried
    // over). A vertical header is as wide as its widest label draws.
    static void install(class QTableView* table, Qt::Orientation orientation = Qt::Horizontal);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
