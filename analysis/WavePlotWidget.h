#pragma once

#include "analysis/WaveMouseHandler.h"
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
    void setNormalized(bool on);
    // The first channel's whole length (1 s without samples).
    void resetTimeView();

    // Exports. exportImage scales to size (aspect kept) when it is valid and differs from the
    // widget's; the format follows the suffix (jpg/jpeg, bmp, else PNG). Written whole or not at
    // all: false with the system's reason in *reason (when not null).
    bool exportImage(const QString& path, QSize size, bool whiteBackground, QString* reason = nullptr);
    void copyImageToClipboard(bool whiteBackground);
    // Every sample of every channel, split into files of maxRowsPerFile rows (0: one file); the
    // files written, empty on failure (its reason in *reason when not null) or cancel (Esc; then
    // exportCancelRequested stays set). Earlier files stay as they were unless every file is whole.
    QStringList exportCsv(const QString& path, qint64 maxRowsPerFile, QString* reason = nullptr);
    bool exportCsvFile(const QString& path);
    // Rows a CSV export writes.
    qint64 csvRowCount() const;
    // The flows of the context menu: file dialog, question, export and result message.
    void exportImageWithDialog(bool whiteBackground);
    void exportCsvWithDialog();

    // Files: a COMTRADE cfg/dat pair (keepChannels: names to keep, empty for all) and a CSV
    // table replace the channels; the analog channels go out as an ASCII COMTRADE pair.
    bool loadComtrade(const QString& cfgPath, const QStringList& keepChannels = QStringList());
    bool loadCsv(const QString& path, int timeColumn, int skipLines);
    bool exportComtradeAscii(const QString& cfgPath, const QString& datPath,
                             const QString& stationName, uint revisionYear);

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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void apply(const WaveInputResult& result);
    // A loaded file's channels shown whole and ranged; dataLoaded is emitted.
    void showLoadedChannels();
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
    WaveMouseHandler m_mouse;
};
