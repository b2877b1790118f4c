#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

// The common body of the settings forms of the analysers until the real forms are built: it says so,
// sends nothing by itself, and lists the instrument replies that the page hands to it.
class SettingsFormStandIn : public QWidget
{
    Q_OBJECT
public:
    SettingsFormStandIn(const QString& title, QWidget* parent = nullptr);

    QStringList received; // every ConnectInfo text, in order of arrival

signals:
    void sendCmdS(QString cmd);

public slots:
    virtual void ConnectInfo(QString s);

private:
    QPlainTextEdit* m_log = nullptr;
};
