#include "instrument/frmsetZ512.h"

frmsetZ512::frmsetZ512(QWidget* parent)
    : SettingsFormStandIn(tr("Z512H settings"), parent)
{
}

void frmsetZ512::ConnectInfo(QString s)
{
    SettingsFormStandIn::ConnectInfo(s);
    const auto take = [&s](const char* prefix, QString* payload) {
        if (!s.startsWith(QLatin1String(prefix)))
            return false;
        *payload = s.mid(int(qstrlen(prefix)));
        return true;
    };
    QString payload;
    if (take("__Z512RQ:", &payload) || take("__Z512IQ:", &payload)) {
        if (payload == QLatin1String("__REFRESH__"))
            ++refreshCount;
        else if (s.startsWith(QLatin1String("__Z512RQ:")))
            ranges << payload;
        else
            filters << payload;
    } else if (take("__Z512SC:", &payload)) {
        scaling = payload;
    } else if (take("__Z512SR:", &payload)) {
        ratios << payload;
    }
}
