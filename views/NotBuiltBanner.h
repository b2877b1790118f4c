#pragma once

#include <QLabel>

// The line a placeholder window shows until its real content exists.
class NotBuiltBanner : public QLabel
{
    Q_OBJECT

public:
    NotBuiltBanner(const QString& feature, QWidget* parent = nullptr);
};
