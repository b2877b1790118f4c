#pragma once

#include <QWidget>

class QBoxLayout;
class QFrame;
class UiPjNewGrid;
class UiRecentFiles;

// The content of the "Welcome" dock: the four starts and the recent projects. Beside each other
// where the page is wide enough; where it is not, the recent projects go below the starts, so the
// starts' texts are never cut.
class uiWelcome : public QWidget
{
    Q_OBJECT

public:
    explicit uiWelcome(QWidget* parent = nullptr);

    // The narrowest the page can be with nothing cut: the starts and the recent list one above the other.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int sideBySideWidth() const;

    QBoxLayout* row;
    UiPjNewGrid* starts;
    QFrame* splitter;
    UiRecentFiles* recent;
};
