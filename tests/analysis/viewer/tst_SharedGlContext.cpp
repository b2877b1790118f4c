#include "analysis/SharedGlContext.h"
#include "analysis/WavePlotWidget.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QtTest>

// The share context as the program's start-up reserves it: set up before the application, empty
// while no view draws with OpenGL, created by the first viewer, whose context shares with it.
class TestSharedGlContext : public QObject
{
    Q_OBJECT
private slots:
    void emptyUntilTheFirstViewer();
    void theViewerSharesWithIt();
};

void TestSharedGlContext::emptyUntilTheFirstViewer()
{
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    QVERIFY(SharedGlContext::isReserved());
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    QVERIFY(shared);
    QVERIFY(!shared->isValid());
    QVERIFY(!SharedGlContext::isCreated());
}

void TestSharedGlContext::theViewerSharesWithIt()
{
    WavePlotWidget viewer;
    QVERIFY(SharedGlContext::isCreated());
    viewer.resize(800, 500);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QImage frame = viewer.grabFramebuffer();
    QVERIFY(!frame.isNull());
    QVERIFY2(viewer.openGlReady(), "frames should take the OpenGL path under the X display");
    QVERIFY(viewer.context());
    QVERIFY(QOpenGLContext::areSharing(viewer.context(), QOpenGLContext::globalShareContext()));
}

int main(int argc, char** argv)
{
    SharedGlContext::reserve();
    int result = 0;
    {
        QApplication app(argc, argv);
        TestSharedGlContext test;
        result = QTest::qExec(&test, argc, argv);
        SharedGlContext::release();
    }
    return result;
}

#include "tst_SharedGlContext.moc"
