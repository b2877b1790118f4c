#pragma once

#include <QObject>

class QComboBox;

// Keeps a combo box's pop-up list as wide as its widest entry as the list draws it (the check
// column and margins of the style's menu rows included). Qt opens the list only as wide as the
// box, and a box sized to its entries leaves the list too narrow by those margins. The width
// follows the entries, the font and the style sheet; the fitter lives as long as the box.
class ComboPopupFit : public QObject
{
    Q_OBJECT
public:
    static void keepFitted(QComboBox* combo);
    // Every combo box of the application kept fitted from the moment it is first polished.
    static void fitEveryComboBox();
    // The width the pop-up's view needs for every entry, frame and scroll bar included.
    static int popupWidth(const QComboBox* combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ComboPopupFit(QComboBox* combo);
    void fit();

    QComboBox* combo;
};
