#include "PageFixture.h"

#include "instrument/EquipmentShell.h"
#include "instrument/PageDialogs.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/TestPaths.h"
#include "views/acquisition/Qctr.h"

#include <QDir>
#include <QFile>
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
    stageModelParameters(pageModel);
    {
        // A model without a parameter file is told at construction ("Configuration file error!").
        MessageBoxAnswerer answer(QMessageBox::Ok);
        page = std::make_unique<UiEquipment>(id, pageModel);
        boxes << answer.seen;
    }
    QObject::connect(page.get(), &UiEquipment::ConnectInfo, page.get(), [this](const QString& s) { replies << s; });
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
    return replies;
}

bool PageFixture::waitForReadback(int expectedReplies)
{
    return QTest::qWaitFor([&] { return formReplies().size() >= expectedReplies; }, 10000);
}

bool PageFixture::readbackDone() const
{
    const UiEquipment& p = *page;
    if (p.m_state == QLatin1String("call") && !p.m_rbIdn.isEmpty() && p.m_rbElement.isEmpty() && p.m_rbInput.isEmpty())
        return true; // another model answered: nothing is read back
    if (p.m_model == QLatin1String("Z512H"))
        return !p.m_rbHold.isEmpty() && p.m_state == QLatin1String("call");
    if (p.m_model == QLatin1String("T521H") || p.m_model == QLatin1String("T254C"))
        return !p.m_rbMath.isEmpty();
    return !p.m_rbHold.isEmpty();
}

void PageFixture::settle()
{
    QVERIFY2(QTest::qWaitFor([this] { return readbackDone(); }, 10000), "the settings readback did not finish");
}

void stageModelParameters(const QString& model)
{
    QDir().mkpath(QStringLiteral("config"));
    const QString target = QStringLiteral("config/") + model + QStringLiteral(".xml");
    QFile::remove(target);
    QFile::copy(TestPaths::sourceDir() + QStringLiteral("/config/") + model + QStringLiteral(".xml"), target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

QStringList z512ReadbackQueries()
{
    QStringList q {":INPut:ELEMENT?", ":INPUT?"};
    for (const char* kind : {"VOLTAGE:RANGE", "VOLTAGE:AUTO", "CURRENT:RANGE", "CURRENT:AUTO"})
        for (int e = 1; e <= 4; ++e)
            q << QStringLiteral(":INPUT:%1:ELEMENT%2?").arg(QLatin1String(kind)).arg(e);
    q << ":INPut:SCALing?";
    for (int e = 1; e <= 4; ++e)
        q << QStringLiteral(":INPUT:CURRENT:SRATIO:ELEMENT%1?").arg(e);
    for (const char* kind : {"SYNCHRONIZE", "FILTER:LINE", "FILTER:FREQUENCY"})
        for (int e = 1; e <= 4; ++e)
            q << QStringLiteral(":INPUT:%1:ELEMENT%2?").arg(QLatin1String(kind)).arg(e);
    q << ":MEASure?" << ":HARMonics?" << ":RATE?" << ":INTEGrate?" << ":STORe?" << ":HOLD?";
    return q;
}

QString notesPath(const QString& fileName)
{
    return QDir::current().filePath(fileName);
}
