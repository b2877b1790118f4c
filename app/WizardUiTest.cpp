/*
 * Sets up the type page and the parameter page as one wizard, centred over its parent.
 */
#include "app/WizardUiTest.h"

#include "app/WizardPageTest.h"
#include "app/WizardPageTestParam.h"

WizardUiTest::WizardUiTest(QWidget* parent)
    : QWizard(parent)
    , pageType(new WizardPageTest)
    , pageParam(new WizardPageTestParam)
{
    setWindowTitle(tr("Test-Wizard Page"));
    // The default page order follows ascending ids, so 0 is shown before 1.
    setPage(0, pageType);
    setPage(1, pageParam);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWizardStyle(QWizard::ModernStyle);
    setOptions(QWizard::NoCancelButton);
    resize(590, 500);
    if (parent) {
        // Half the size, 295 by 250, is subtracted from the parent's centre.
        const QRect g = parent->geometry();
        setGeometry(g.x() + g.width() / 2 - 295, g.y() + g.height() / 2 - 250, 590, 500);
    }
}
