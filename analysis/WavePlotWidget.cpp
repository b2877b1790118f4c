#include "analysis/WavePlotWidget.h"

#include "analysis/WaveCursors.h"
#include "analysis/WaveFramePainter.h"
#include "analysis/WaveLayout.h"
#include "analysis/WaveRanges.h"
#include "analysis/WaveRenderKey.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QTimer>

#include <algorithm>

WavePlotWidget::WavePlotWidget(QWidget* parent)
    : QOpenGLWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(700, 450);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setUpdateBehavior(QOpenGLWidget::NoPartialUpdate);
    // The overlays are painted straight onto the widget; without samples of its own the GL
    // paint engine draws them unsmoothed and thin strokes such as a label's minus sign vanish.
    QSurfaceFormat surface = format();
    surface.setSamples(4);
    setFormat(surface);
    syncScene();
}

WavePlotWidget::~WavePlotWidget()
{
    // The context outlives this part of the widget; its destroyed signal must not reach it.
    disconnect(contextDestroyed);
    releaseGlResources();
}

void WavePlotWidget::syncScene()
{
    m_scene.size = size();
    m_scene.font = font();
}

void WavePlotWidget::clear()
{
    m_scene.channels.clear();
    m_scene.verticalCursors.clear();
    m_scene.faultTimes.clear();
    m_scene.viewStart = 0;
    m_scene.viewEnd = 10.0;
    ++m_scene.dataGeneration;
    update();
}

void WavePlotWidget::addChannel(const WaveChannel& ch)
{
    m_scene.channels.append(ch);
    ++m_scene.dataGeneration;
    update();
}

void WavePlotWidget::setViewRange(double start, double end)
{
    m_scene.viewStart = start;
    m_scene.viewEnd = end;
    update();
}

double WavePlotWidget::durationSeconds() const
{
    return m_scene.durationSeconds();
}

void WavePlotWidget::setCaptureRange(double start, double end)
{
    m_scene.captureStart = start;
    m_scene.captureEnd = end;
}

void WavePlotWidget::setGroupedLayout(bool on)
{
    if (m_scene.groupedLayout == on)
        return;
    m_scene.groupedLayout = on;
    update();
}

void WavePlotWidget::showOperationTips(int ms)
{
    if (!tipsTimer) {
        tipsTimer = new QTimer(this);
        tipsTimer->setSingleShot(true);
        connect(tipsTimer, &QTimer::timeout, this, &WavePlotWidget::closeOperationTips);
    }
    m_scene.tipsVisible = true;
    tipsTimer->start(std::max(ms, 1000));
    update();
}

void WavePlotWidget::closeOperationTips()
{
    if (!m_scene.tipsVisible)
        return;
    m_scene.tipsVisible = false;
    if (tipsTimer)
        tipsTimer->stop();
    update();
}

void WavePlotWidget::autoRangeAll()
{
    if (WaveRanges::autoRangeAll(m_scene))
        update();
}

void WavePlotWidget::autoRangeChannel(int index)
{
    if (WaveRanges::autoRangeChannel(m_scene, index))
        update();
}

void WavePlotWidget::selectChannel(int index)
{
    for (int i = 0; i < m_scene.channels.size(); ++i)
        m_scene.channels[i].selected = i == index;
    update();
    emit channelSelected(index);
}

void WavePlotWidget::setChannelVisible(int index, bool visible)
{
    if (!m_scene.validChannel(index))
        return;
    m_scene.channels[index].visible = visible;
    update();
}

void WavePlotWidget::resetOffsets()
{
    for (WaveChannel& ch : m_scene.channels) {
        ch.zoom = 1.0;
        ch.rowOffset = 0;
        ch.labelOffset = 0;
        ch.manualRange = false;
    }
    m_scene.labelTuneChannel = -1;
    update();
}

void WavePlotWidget::clearCursors()
{
    m_scene.verticalCursors.clear();
    m_scene.horizontalCursors.clear();
    m_scene.activeVerticalCursor = -1;
    m_scene.activeHorizontalCursor = -1;
    update();
}

void WavePlotWidget::clearHorizontalCursors()
{
    m_scene.horizontalCursors.clear();
    m_scene.activeHorizontalCursor = -1;
    update();
}

void WavePlotWidget::removeChannel(int index)
{
    if (!m_scene.validChannel(index))
        return;
    m_scene.channels.removeAt(index);
    update();
}

void WavePlotWidget::addVerticalCursor(double time, bool autoPlaced)
{
    WaveCursors::addVerticalCursor(m_scene, time, autoPlaced);
    update();
}

void WavePlotWidget::removeVerticalCursor(int index)
{
    if (WaveCursors::removeVerticalCursor(m_scene, index))
        update();
}

void WavePlotWidget::removeAutoCursors()
{
    WaveCursors::removeAutoCursors(m_scene);
    update();
}

void WavePlotWidget::addHorizontalCursor(int channel, double value)
{
    WaveCursors::addHorizontalCursor(m_scene, channel, value);
    update();
}

void WavePlotWidget::addHorizontalCursorChecked(int channel, double value)
{
    if (WaveCursors::addHorizontalCursorChecked(m_scene, channel, value))
        update();
}

void WavePlotWidget::addHorizontalCursorAt(const QPoint& p)
{
    if (WaveCursors::addHorizontalCursorAt(m_scene, p))
        update();
}

void WavePlotWidget::removeHorizontalCursor(int index)
{
    if (WaveCursors::removeHorizontalCursor(m_scene, index))
        update();
}

void WavePlotWidget::clipToCursors(int a, int b)
{
    const QString message = WaveCursors::clipToCursors(m_scene, a, b);
    if (message.isEmpty())
        return;
    emit statusMessage(message);
    update();
}

void WavePlotWidget::setGroupAxisMode(const QString& groupKey, int mode)
{
    syncScene();
    if (WaveLayout::setGroupAxisMode(m_scene, groupKey, mode))
        update();
}

QByteArray WavePlotWidget::buildRenderKey()
{
    syncScene();
    return WaveRenderKey::build(m_scene);
}

QImage WavePlotWidget::renderImage(bool whiteBackground)
{
    if (!rect().isValid())
        return QImage();
    syncScene();
    return WaveFramePainter::renderImage(m_scene, devicePixelRatioF(), whiteBackground);
}

// OpenGL life cycle ------------------------------------------------------------------------

void WavePlotWidget::initializeGL()
{
    glReady = blitter.create();
    qDebug().noquote() << "OpenGL: " << (glReady ? "true" : "false");
    disconnect(contextDestroyed);
    contextDestroyed = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                               &WavePlotWidget::releaseGlResources);
}

void WavePlotWidget::releaseGlResources()
{
    if (!context())
        return;
    makeCurrent();
    releaseFramebuffers();
    if (blitter.isCreated())
        blitter.destroy();
    glReady = false;
    doneCurrent();
}

void WavePlotWidget::resizeGL(int, int)
{
    releaseFramebuffers();
    curveCache = QPixmap();
    renderKey.clear();
}

void WavePlotWidget::releaseFramebuffers()
{
    delete msaaFramebuffer;
    msaaFramebuffer = nullptr;
    delete resolveFramebuffer;
    resolveFramebuffer = nullptr;
}

bool WavePlotWidget::ensureFramebuffers(const QSize& devicePixels)
{
    if (resolveFramebuffer && resolveFramebuffer->size() == devicePixels)
        return true;
    releaseFramebuffers();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
    resolveFramebuffer = new QOpenGLFramebufferObject(devicePixels, format);
    if (!resolveFramebuffer->isValid()) {
        delete resolveFramebuffer;
        resolveFramebuffer = nullptr;
        return false;
    }
    if (msaaSamples > 1) {
        QOpenGLContext* current = QOpenGLContext::currentContext();
        const bool possible = current
            && (current->format().majorVersion() > 2
                || current->hasExtension(QByteArrayLiteral("GL_EXT_framebuffer_blit")));
        if (possible) {
            format.setSamples(msaaSamples);
            msaaFramebuffer = new QOpenGLFramebufferObject(devicePixels, format);
            if (!msaaFramebuffer->isValid()) {
                delete msaaFramebuffer;
                msaaFramebuffer = nullptr;
                msaaSamples = 0;
            }
        } else {
            msaaSamples = 0;
        }
    }
    return true;
}

bool WavePlotWidget::cachedLayerAntialiased() const
{
    // Curves dragged vertically are redrawn at every step; they go without antialiasing then.
    return !(m_scene.dragging && m_scene.dragMode != DragMode::Pan);
}

void WavePlotWidget::paintGL()
{
    syncScene();
    WaveLayout::relayout(m_scene);
    const QRect plot = m_scene.plotRect();
    const double dpr = devicePixelRatioF();
    const QSize device(std::max(1, int(width() * dpr)), std::max(1, int(height() * dpr)));
    const bool antialias = cachedLayerAntialiased();

    if (glReady && ensureFramebuffers(device)) {
        QOpenGLFunctions* gl = context()->functions();
        const QByteArray key = WaveRenderKey::build(m_scene);
        if (key != renderKey) {
            QOpenGLFramebufferObject* target = msaaFramebuffer ? msaaFramebuffer : resolveFramebuffer;
            target->bind();
            {
                QOpenGLPaintDevice paintDevice(target->size());
                QPainter p(&paintDevice);
                p.setRenderHint(QPainter::Antialiasing, antialias);
                p.scale(dpr, dpr);
                p.setFont(font());
                WaveFramePainter::drawCachedLayer(p, m_scene, plot);
            }
            target->release();
            if (msaaFramebuffer)
                QOpenGLFramebufferObject::blitFramebuffer(resolveFramebuffer, msaaFramebuffer,
                                                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
            renderKey = key;
        }
        gl->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());

        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, !m_scene.dragging);
        p.beginNativePainting();
        gl->glViewport(0, 0, device.width(), device.height());
        gl->glDisable(GL_BLEND);
        gl->glDisable(GL_DEPTH_TEST);
        gl->glDisable(GL_SCISSOR_TEST);
        blitter.bind(GL_TEXTURE_2D);
        blitter.blit(resolveFramebuffer->texture(), QMatrix4x4(),
                     QOpenGLTextureBlitter::OriginBottomLeft);
        blitter.release();
        p.endNativePainting();
        p.setFont(font());
        WaveFramePainter::drawOverlays(p, m_scene, true);
        return;
    }

    const QByteArray key = WaveRenderKey::build(m_scene);
    if (curveCache.size() != device) {
        curveCache = QPixmap(device);
        curveCache.setDevicePixelRatio(dpr);
        renderKey.clear();
    }
    if (curveCache.isNull())
        return;
    if (key != renderKey) {
        QPainter p(&curveCache);
        p.setRenderHint(QPainter::Antialiasing, antialias);
        p.setFont(font());
        // The pixmap carries the device pixel ratio, so the painter already works in widget
        // pixels.
        WaveFramePainter::drawCachedLayer(p, m_scene, plot);
        renderKey = key;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, !m_scene.dragging);
    p.drawPixmap(0, 0, curveCache);
    p.setFont(font());
    WaveFramePainter::drawOverlays(p, m_scene, true);
}
