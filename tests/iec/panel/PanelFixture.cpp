#include "PanelFixture.h"

#include "app/UiTest.h"
#include "iec/panel/PanelIec.h"
#include "iec/panel/PanelIecRegistration.h"
#include "iec/panel/session/IecSession.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

#include <cstring>

PanelFixture::PanelFixture() = default;
PanelFixture::~PanelFixture() = default;

void PanelFixture::prepare()
{
    // The session store keeps its recordings in the user's data folder, and a new store removes
    // another session's file of the same device and keeps three files at most: the IEC test
    // programs run side by side, so each has its folders in its own working folder.
    qputenv("XDG_DATA_HOME", QDir::current().absoluteFilePath(QStringLiteral("xdg/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir::current().absoluteFilePath(QStringLiteral("xdg/config")).toLocal8Bit());
    QVERIFY(registerPanelIecPage());
}

void PanelFixture::init()
{
    meter = std::make_unique<FakeIecMeter>();
    QVERIFY(meter->listen());
}

void PanelFixture::cleanup()
{
    workspace.reset();
    panel = nullptr;
    session = nullptr;
    meter.reset();
}

void PanelFixture::open(int function)
{
    workspace = std::make_unique<UiTest>(QStringLiteral("t1"), QStringLiteral("T537H-IEC test"), meter->address(),
                                         meter->portText());
    panel = qobject_cast<PanelIec*>(workspace->tabs()->widget(0));
    QVERIFY(panel);
    session = panel->iecSession();
    workspace->resize(1600, 900);
    workspace->show();
    QVERIFY(QTest::qWaitForWindowExposed(workspace.get()));
    panel->funcCombo->setCurrentIndex(function);
    QCOMPARE(session->funcKind, function);
}

void PanelFixture::connectMeter()
{
    click(panel->actConnect);
    QTRY_VERIFY(session->linkUp);
    if (session->function().isIec())
        QTRY_VERIFY(session->settingsPulled);
}

void PanelFixture::click(QAction* action)
{
    QWidget* button = panel->toolBar->widgetForAction(action);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

QList<quint16> PanelFixture::floatsToRegs(const QList<float>& values)
{
    QList<quint16> out;
    for (float v : values) {
        quint32 bits;
        std::memcpy(&bits, &v, sizeof bits);
        out << quint16(bits >> 16) << quint16(bits & 0xFFFF);
    }
    return out;
}
