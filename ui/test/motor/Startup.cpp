#include "ui/test/motor/Startup.h"

#include "ui/test/motor/Rlocked.h"
#include "ui/test/motor/startupDrop.h"

Startup::Startup(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : MotorPage(pageTraits(), id, ip, port, [] { return new startupDrop; }, parent)
{
}

MotorPageTraits Startup::pageTraits()
{
    // The start-up test records as the locked-rotor test does.
    MotorPageTraits t = Rlocked::pageTraits();
    t.context = "Startup";
    t.node = QStringLiteral("STARtup");
    t.treeRoot = "Parameter";
    t.hiddenResetButton = true;
    t.nameRetrieval(QStringLiteral("Startup"), QStringLiteral("start-up"), QStringLiteral("start-up"));
    t.retrievalTexts.done = QStringLiteral(",success!");
    t.retrievalTexts.failed = QStringLiteral(",Failed!");
    t.exportTitle = "Startup";
    return t;
}

startupDrop* Startup::panel() const
{
    return static_cast<startupDrop*>(MotorPage::panel());
}
