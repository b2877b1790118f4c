#include "settings/SettingsFormStandIn.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

SettingsFormStandIn::SettingsFormStandIn(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setStyleSheet(QStringLiteral("font-weight:bold;"));
    layout->addWidget(heading);
    layout->addWidget(new QLabel(tr("This settings form is not built yet. The instrument's settings read "
                                    "back at connect are listed below."),
                                 this));
    m_log = new QPlainTextEdit(this);
    m_log->setReadOnly(true);
    m_log->setMaximumBlockCount(500);
    layout->addWidget(m_log, 1);
}

void SettingsFormStandIn::ConnectInfo(QString s)
{
    received << s;
    m_log->appendPlainText(s);
}
