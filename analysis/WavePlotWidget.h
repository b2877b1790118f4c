#pragma once

#include "analysis/WaveScene.h"

#include <QByteArray>
#include <QOpenGLTextureBlitter>
#include <QOpenGLWidget>
#include <QPixmap>

class QOpenGLFramebufferObject;
class QTimer;

// The waveform viewer: sampled channels against a common time axis in seconds, one row per
// channel or one block per channel group, with measurement cursors, an overview strip of the
// whole recording and image export. What it shows lives in a WaveScene; the widget paints it
// through a cached, multisampled framebuffer (a pixmap without OpenGL) and forwards its
// operations to the scene.
class WavePlotWidget : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit WavePlotWidget(QWidget* parent = nullptr);
    ~WavePlotWidget() override;

    const WaveScene& scene() const { return m_scene; }

    void clear();
    void addChannel(const WaveChannel& ch);
    void setViewRange(double start, double end);
    double durationSeconds() const;
    void setCaptureRange(double start, double end);
    void setGroupedLayout(bool on);
    void showOperationTips(int ms);
    void autoRangeAll();
    void autoRangeChannel(int index);
    void selectChannel(int index);
    void setChannelVisible(int index, bool visible);
    void resetOffsets();
    void clearCursors();
    void clearHorizontalCursors();
    void removeChannel(int index);

    void addVerticalCursor(double time, bool autoPlaced);
    void removeVerticalCursor(int index);
    void removeAutoCursors();
    void addHorizontalCursor(int channel, double value);
    void addHorizontalCursorChecked(int channel, double value);
    void addHorizontalCursorAt(const QPoint& p);
    void removeHorizontalCursor(int index);
    void clipToCursors(int a, int b);

    void setGroupAxisMode(const QString& groupKey, int mode);

    // The complete picture for export, without overview strip, progress or tips; needs no
    // visible window. Null when the widget has no valid size.
    QImage renderImage(bool whiteBackground);
    QByteArray buildRenderKey();
    // Releases the framebuffers and the blitter with the context current.
    void releaseGlResources();

    // Whether frames go through the OpenGL framebuffers, and their sample count (0: none).
    bool openGlReady() const { return glReady; }
    int multisampleCount() const { return msaaSamples; }
    // Key of the cached layer as last rendered; empty before the first frame.
    QByteArray cachedLayerKey() const { return renderKey; }

signals:
    void channelSelected(int idx);
    void dataLoaded();
    void statusMessage(const QString& msg);
    void analysisRequested(const QString& type);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void closeOperationTips();
    void syncScene();
    void releaseFramebuffers();
    bool ensureFramebuffers(const QSize& devicePixels);
    bool cachedLayerAntialiased() const;

    QOpenGLFramebufferObject* msaaFramebuffer = nullptr;
    QOpenGLFramebufferObject* resolveFramebuffer = nullptr;
    QOpenGLTextureBlitter blitter;
    bool glReady = false;
    int msaaSamples = 4;
    QPixmap curveCache;
    QByteArray renderKey;
    QTimer* tipsTimer = nullptr;
    QMetaObject::Connection contextDestroyed;

    WaveScene m_scene;
};
