#pragma once

#include <QStringList>

#include <memory>

// Collects what the code under test writes to the application log while it lives.
class LogLines
{
public:
    LogLines();
    ~LogLines();

    QStringList lines() const;
    int count(const QString& fragment) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
