#include "app/UiTest.h"

#include "app/PlaceholderPage.h"
#include "app/services/TestPageRegistry.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QVBoxLayout>

const QList<UiTest::PageKind>& UiTest::pageKinds()
{
    static const QList<PageKind> kinds = {
        {{QStringLiteral("RecWave")}, QStringLiteral("RecWave")},
        {{QStringLiteral("Startup")}, QStringLiteral("Startup")},
        {{QStringLiteral("Rlocked")}, QStringLiteral("Rlocked")},
        {{QStringLiteral("VolStore")}, QStringLiteral("volStore")},
        {{QStringLiteral("DatRecord")}, QStringLiteral("datRecord")},
        {{QStringLiteral("TRANsient")}, QStringLiteral("transient")},
        {{QStringLiteral("LVRT")}, QStringLiteral("LVRT")},
        {{QStringLiteral("HVRT")}, QStringLiteral("HVRT")},
        {{QStringLiteral("FastSampling")}, QStringLiteral("FastSampling")},
        {{QStringLiteral("FastExtraction")}, QStringLiteral("VodEvu")}, // the fault recorder page
        {{QStringLiteral("FFT")}, QStringLiteral("fftTest")},
        {{QStringLiteral("PowerQuality")}, QStringLiteral("PowerQuality")},
        {{QStringLiteral("D512O-Vedo")}, QStringLiteral("ZeviR512")},
        {{QString::fromUtf8("综合测试"), QString::fromUtf8("IEC测试"), QStringLiteral("IEC test")},
         QStringLiteral("PanelIec")},
    };
    return kinds;
}

QStringList UiTest::pageClassesFor(const QString& name)
{
    QStringList classes;
    for (const PageKind& kind : pageKinds()) {
        for (const QString& keyword : kind.keywords) {
            if (name.contains(keyword, Qt::CaseSensitive)) {
                classes << kind.pageClass;
                break;
            }
        }
    }
    return classes;
}

QString UiTest::tabTitle(const QString& name)
{
    QString title = name;
    const QString aggregate = QString::fromUtf8("综合测试");
    const QString iec = QString::fromUtf8("IEC测试");
    if (title.endsWith(aggregate))
        title = title.left(title.size() - aggregate.size()) + QStringLiteral("Aggregate test");
    else if (title.endsWith(iec))
        title = title.left(title.size() - iec.size()) + QStringLiteral("IEC test");
    return QCoreApplication::translate("UiTest", title.toUtf8().constData());
}

UiTest::UiTest(const QString& id, const QString& name, const QString& ip, const QString& port, QWidget* parent)
    : QWidget(parent)
    , id(id)
    , name(name)
    , ip(ip)
    , port(port)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabWidget = new QTabWidget(this);
    tabWidget->setAttribute(Qt::WA_StyledBackground);
    tabWidget->setTabPosition(QTabWidget::West);
    layout->addWidget(tabWidget);

    const QString title = tabTitle(name);
    for (const QString& pageClass : pageClassesFor(name))
        tabWidget->addTab(createPage(pageClass), title);
}

QWidget* UiTest::createPage(const QString& pageClass)
{
    if (TestPageRegistry::Factory factory = TestPageRegistry::factory(pageClass)) {
        QString pageIp = ip;
        QString pagePort = port;
        if (QWidget* page = factory(id, pageIp, pagePort))
            return page;
    }
    auto* placeholder = new PlaceholderPage(
        tr("%1 page").arg(pageClass),
        tr("The %1 page is not built yet. This test (%2, device %3:%4) is kept in the project and opens that page "
           "once it is part of the program.")
            .arg(pageClass, name, ip, port));
    placeholder->setObjectName(QStringLiteral("placeholder:") + pageClass);
    return placeholder;
}
