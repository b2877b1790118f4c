#pragma once

#include "instrument/SettingsFormStandIn.h"

// Settings form of the Z512H (stand-in until the real form is built). It recognises the readback
// prefixes of the page and counts what each phase delivered; it queues no readback queries of its
// own, so readbackPending stays false.
class frmsetZ512 : public SettingsFormStandIn
{
    Q_OBJECT
public:
    explicit frmsetZ512(QWidget* parent = nullptr);

    bool readbackPending = false;
    QStringList ranges;    // "__Z512RQ:" payloads
    QString scaling;       // "__Z512SC:" payload
    QStringList ratios;    // "__Z512SR:" payloads
    QStringList filters;   // "__Z512IQ:" payloads ("index:field")
    int refreshCount = 0;  // "__REFRESH__" markers seen

signals:
    void settingsReadbackDone();

public slots:
    void ConnectInfo(QString s) override;
};
