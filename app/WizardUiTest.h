#pragma once

#include <QWizard>

class WizardPageTest;
class WizardPageTestParam;

// The two-page wizard of a new test: its type, then the test and the device address.
class WizardUiTest : public QWizard
{
    Q_OBJECT

public:
    explicit WizardUiTest(QWidget* parent = nullptr);

    WizardPageTest* typePage() const { return pageType; }
    WizardPageTestParam* paramPage() const { return pageParam; }

private:
    WizardPageTest* pageType;
    WizardPageTestParam* pageParam;
};
