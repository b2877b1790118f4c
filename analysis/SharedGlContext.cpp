#include "analysis/SharedGlContext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's own setter of the global share context (exported by Qt GUI, not declared in a public
// header); QOpenGLContext::globalShareContext() reads it back.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {
QOpenGLContext* reserved = nullptr;
bool created = false;
}

void SharedGlContext::reserve()
{
    if (reserved)
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    reserved = new QOpenGLContext;
    qt_gl_set_global_share_context(reserved);
}

void SharedGlContext::ensureCreated()
{
    if (!reserved || created || !qGuiApp)
        return;
    created = true;
    // Made before the application existed, the context has no screen yet.
    reserved->setScreen(QGuiApplication::primaryScreen());
    reserved->setFormat(QSurfaceFormat::defaultFormat());
    reserved->create();
}

void SharedGlContext::release()
{
    if (!reserved)
        return;
    qt_gl_set_global_share_context(nullptr);
    delete reserved;
    reserved = nullptr;
    created = false;
}

bool SharedGlContext::isReserved()
{
    return reserved != nullptr;
}

bool SharedGlContext::isCreated()
{
    return created && reserved && reserved->isValid();
}
