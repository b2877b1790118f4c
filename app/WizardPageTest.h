#pragma once

#include <QWizardPage>

class QButtonGroup;

// First page of the test wizard: the test type. A double click on a type goes straight on.
class WizardPageTest : public QWizardPage
{
    Q_OBJECT
    Q_PROPERTY(int test_type READ testType NOTIFY test_type_changed)

public:
    explicit WizardPageTest(QWidget* parent = nullptr);
    ~WizardPageTest() override;

    int testType() const;

signals:
    void test_type_changed(int test_type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QButtonGroup* group;
};
