/*
 * Offers the test types as buttons in two titled flows that share one button group, so one choice
 * holds across both. A button's id is the test type itself; the page publishes the checked id as
 * the wizard field "test_type", which WizardPageTestParam reads when it is entered.
 */
#include "app/WizardPageTest.h"

#include "app/EquipmentFlow.h"
#include "app/EquipmentItem.h"
#include "toolkit/widgets/FlowLayout.h"
#include "toolkit/widgets/ToolBox.h"

#include <QButtonGroup>
#include <QDebug>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWizard>

WizardPageTest::WizardPageTest(QWidget* parent)
    : QWizardPage(parent)
    , group(new QButtonGroup)
{
    setTitle(tr("Select Type"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolBox = new ToolBox(this);
    layout->addWidget(toolBox);

    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        qDebug() << "单击id为 " << id;
        emit test_type_changed(id);
    });
    // The field reads its value through the test_type property, so the current id is available
    // even if no click has announced a change yet.
    registerField(QStringLiteral("test_type"), this, "test_type", SIGNAL(test_type_changed(int)));

    struct TypeButton
    {
        const char* title;
        const char* icon;
        int id;
    };
    auto addFlow = [&](const QString& title, std::initializer_list<TypeButton> buttons) {
        auto* flow = new EquipmentFlow;
        for (const TypeButton& b : buttons) {
            auto* item = new EquipmentItem(tr(b.title), QStringLiteral("---"), QString::fromLatin1(b.icon), flow);
            flow->flowLayout()->addWidget(item);
            group->addButton(item, b.id);
            // Double clicks are caught here rather than in the item; see eventFilter.
            item->installEventFilter(this);
        }
        toolBox->addWidget(flow, title, true);
    };
    addFlow(tr("Testing of new energy industry standards"),
            {{QT_TR_NOOP("Sampling"), "./res/test/sampling.png", 2},
             {QT_TR_NOOP("VRT"), "./res/test/voltage.png", 0},
             {QT_TR_NOOP("D512O-Vedo"), "./res/test/curv.png", 3}});
    addFlow(tr("Motor Test / Power Analyzer"),
            {{QT_TR_NOOP("Motor Test"), "./res/test/script.png", 1},
             {QT_TR_NOOP("T537H IEC Test"), "./res/test/iec.png", 4}});
    group->setExclusive(true);
    // Type 1 is preselected. setChecked does not emit idClicked, so no test_type_changed goes out
    // for it.
    group->button(1)->setChecked(true);
}

WizardPageTest::~WizardPageTest()
{
    // The group was created without a parent, so nothing else deletes it.
    delete group;
}

int WizardPageTest::testType() const
{
    return group ? group->checkedId() : -1;
}

bool WizardPageTest::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The check must come before next(), because entering the next page reads the checked id.
        button->setChecked(true);
        if (wizard())
            wizard()->next();
        return true;
    }
    return QWizardPage::eventFilter(watched, event);
}
