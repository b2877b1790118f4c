#pragma once

#include <QStringList>

#include <memory>

// Collects the warnings the code under test writes to the application log while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    QStringList lines() const;
    int count(const QString& fragment) const;
    void clear();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
