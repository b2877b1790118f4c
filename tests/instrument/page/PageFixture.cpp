#include "PageFixture.h"

#include "instrument/EquipmentShell.h"
#include "instrument/PageDialogs.h"
#include "instrument/Qctr.h"
#include "instrument/SettingsFormStandIn.h"
#include "instrument/frmset.h"
#include "instrument/frmsetA.h"
#include "instrument/frmsetT537.h"
#include "instrument/frmsetZ512.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

PageFixture::PageFixture(const QString& pageModel, const QString& deviceModel)
{
    static int counter = 0;
    id = QStringLiteral("dev%1").arg(++counter);
    const QString model = deviceModel.isEmpty() ? pageModel : deviceModel;
    fake.run([model](FakeAnalyser& f) { f.setScpiModel(model); });
    PageDialogs::setHandler([this](QMessageBox::Icon, const QString& title, const QString& text) {
        boxes << title + QLatin1Char('|') + text;
        return QMessageBox::Ok;
    });
    page = std::make_unique<UiEquipment>(id, pageModel);
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QString::number(fake.port());
    page->comm_init(ip, port, 50);
}

PageFixture::~PageFixture()
{
    page.reset();
    PageDialogs::setHandler({});
}

bool PageFixture::connect()
{
    return EquipmentShell::instance().connectEquipment(id);
}

QStringList PageFixture::formReplies() const
{
    const QString& m = page->m_model;
    SettingsFormStandIn* form = m == "T573A1"  ? static_cast<SettingsFormStandIn*>(page->m_frmsetA.data())
                                : m == "T537C1" ? static_cast<SettingsFormStandIn*>(page->m_frmsetT537.data())
                                : m == "Z512H"  ? static_cast<SettingsFormStandIn*>(page->m_frmsetZ512.data())
                                                : static_cast<SettingsFormStandIn*>(page->m_frmset.data());
    return form ? form->received : QStringList();
}

bool PageFixture::waitForReadback(int expectedReplies)
{
    return QTest::qWaitFor([&] { return formReplies().size() >= expectedReplies; }, 10000);
}

void PageFixture::settle()
{
    int last = -1;
    for (int i = 0; i < 100 && last != formReplies().size(); ++i) {
        last = int(formReplies().size());
        QTest::qWait(300);
    }
}

QString notesPath(const QString& fileName)
{
    const QString dir = qEnvironmentVariable("ZANTOR_NOTES_DIR");
    if (!dir.isEmpty() && QDir(dir).exists())
        return QDir(dir).filePath(fileName);
    return QDir::current().filePath(fileName);
}
