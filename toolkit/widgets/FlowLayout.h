#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its widgets left to right and wraps to a new row when the width runs out, like words
// in a paragraph. A negative spacing takes the spacing from the parent widget's style or the
// parent layout.
class FlowLayout : public QLayout
{
public:
    FlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int horizontalSpacing() const { return effectiveHorizontalSpacing(); }
    int verticalSpacing() const { return effectiveVerticalSpacing(); }
    int effectiveHorizontalSpacing() const;
    int effectiveVerticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QLayoutItem* takeAt(int index) override;

private:
    int arrange(const QRect& rect, bool testOnly) const;
    int styleSpacing(QStyle::PixelMetric pm) const;

    QList<QLayoutItem*> itemList;
    int m_hSpace;
    int m_vSpace;
};
