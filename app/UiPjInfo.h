#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;

// The backstage's information form (its fields are not filled by the program).
class UiPjInfo : public QWidget
{
    Q_OBJECT

public:
    explicit UiPjInfo(QWidget* parent = nullptr);

    QLabel* fileName;
    QLabel* fileSize;
    QLabel* author;
    QLabel* createTime;
    QLabel* lastEditor;
    QLabel* lastEditTime;
    QTextEdit* remarks;
};
