#pragma once

#include <QSplitter>

namespace ads {

// The splitters between dock areas. Children never collapse to nothing; a splitter whose children
// are all hidden hides itself.
class CDockSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit CDockSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    bool hasVisibleContent() const;
    QWidget* firstWidget() const { return count() ? widget(0) : nullptr; }
    QWidget* lastWidget() const { return count() ? widget(count() - 1) : nullptr; }
};

} // namespace ads
