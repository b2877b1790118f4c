#pragma once

#include <QPushButton>

class LabelIcon;
class LabelTitle;
class LabelInfo;

// One clickable row of a UiRichList: an icon (a file, or a theme icon's name: ActionIcon), a title
// and a line of information.
class UiRichListItem : public QPushButton
{
    Q_OBJECT

public:
    UiRichListItem(const QString& title, const QString& info, const QString& iconPath,
                   QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString info() const;
    void setInfo(const QString& info);

private:
    LabelIcon* m_icon = nullptr;
    LabelTitle* m_title = nullptr;
    LabelInfo* m_info = nullptr;
};
