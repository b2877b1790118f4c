/*
 * Connects the plot's scene to Qt: it forwards input to the handlers, carries out their results,
 * loads and exports recordings and paints with OpenGL. The public setters change m_scene and call
 * update(), and paintGL does the layout and drawing later. Painting has two layers: a cached one
 * with the curves, redrawn when the render key changes, and overlays drawn in every frame. If
 * OpenGL setup fails, the same layers go through a QPixmap. syncScene must run before scene code
 * that depends on the widget's size or font.
 */
#include "analysis/WavePlotWidget.h"

#include "analysis/ComtradeAsciiWriter.h"
#include "analysis/ComtradeFileReader.h"
#include "analysis/SharedGlContext.h"
#include "analysis/WaveContextMenu.h"
#include "analysis/WaveCsvExporter.h"
#include "analysis/WaveCsvFileReader.h"
#include "analysis/WaveCursors.h"
#include "analysis/WaveFramePainter.h"
#include "analysis/WaveKeyHandler.h"
#include "analysis/WaveLayout.h"
#include "analysis/WaveRanges.h"
#include "analysis/WaveRenderKey.h"
#include "toolkit/plot/PlotPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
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
    // The first OpenGL view of the program brings the share context to life (made before its own).
    SharedGlContext::ensureCreated();
    setMouseTracking(true);
    setMinimumSize(700, 450);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Without a focus policy that accepts clicks and tabbing, keyPressEvent would not get the
    // keys.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    // The frame buffer's content is not kept between paints, so paintGL has to redraw the whole
    // widget each time.
    setUpdateBehavior(QOpenGLWidget::NoPartialUpdate);
    // The overlays are painted straight onto the widget; without samples of its own the GL
    // paint engine draws them unsmoothed and thin strokes such as a label's minus sign vanish.
    QSurfaceFormat surface = format();
    surface.setSamples(4);
    // Has to happen before the widget is first shown, because its context and frame buffer are
    // created from this format.
    setFormat(surface);
    syncScene();
}

WavePlotWidget::~WavePlotWidget()
{
    // The context outlives this part of the widget; its destroyed signal must not reach it.
    disconnect(contextDestroyed);
    releaseGlResources();
}

// The scene knows no widget and works on copies of its size and font. The event handlers, the
// image rendering and paintGL refresh them first; otherwise hit tests and layout would use the
// geometry from before a resize.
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
    // An empty plot shows 10 seconds, so the view never has zero width for the pixel-to-time
    // conversions.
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

// The range supplies the default file names of the export dialogs, where a negative value stands
// for a missing limit. No repaint is requested.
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
    // The timer is created on first use and then reused; another call while the tips are open
    // restarts the countdown. Times below one second are raised, so 200 becomes 1000 ms.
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
    // Reached from the timeout as well as from outside. A mouse press does not come through here:
    // it clears the flag in the scene and has apply stop the timer.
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
    // Exactly one channel ends up selected, or none if the index matches no channel, as with -1.
    // The signal is sent in either case, also when the selection has not changed.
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
    m_scene.resetOffsets();
    update();
}

void WavePlotWidget::clearCursors()
{
    m_scene.clearCursors();
    update();
}

void WavePlotWidget::clearHorizontalCursors()
{
    m_scene.horizontalCursors.clear();
    // The active index would otherwise point into the emptied list.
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
    // An empty message means that there is nothing to report, and neither a signal nor a repaint
    // follows.
    const QString message = WaveCursors::clipToCursors(m_scene, a, b);
    if (message.isEmpty())
        return;
    emit statusMessage(message);
    update();
}

void WavePlotWidget::setGroupAxisMode(const QString& groupKey, int mode)
{
    // The call below lays out at once instead of waiting for paintGL, so size and font must be
    // current here.
    syncScene();
    if (WaveLayout::setGroupAxisMode(m_scene, groupKey, mode))
        update();
}

void WavePlotWidget::setNormalized(bool on)
{
    if (m_scene.normalized == on)
        return;
    m_scene.normalized = on;
    update();
}

void WavePlotWidget::resetTimeView()
{
    double d = 1.0;
    if (!m_scene.channels.isEmpty() && m_scene.channels.first().hasSamples()) {
        // The first channel sets the length for the whole view: 5000 samples at 1000 per second
        // give 5 s. Written as !(d > 0), the check also catches NaN, which d <= 0 would let
        // through.
        const WaveChannel& first = m_scene.channels.first();
        d = first.samples.size() / first.sampleRate;
        if (!(d > 0))
            d = 1.0;
    }
    m_scene.viewStart = 0;
    m_scene.viewEnd = d;
    update();
}

// Mouse, wheel, keys and menu --------------------------------------------------------------

void WavePlotWidget::apply(const WaveInputResult& result)
{
    // The input handlers cannot reach the widget, so they describe what they want and it is done
    // here. A negative cursorShape leaves the pointer alone. The result's own status text goes out
    // last and thus replaces a message sent by copyImageToClipboard.
    if (result.stopTipsTimer && tipsTimer)
        tipsTimer->stop();
    if (result.cursorShape >= 0)
        setCursor(Qt::CursorShape(result.cursorShape));
    if (result.selectChannel != WaveInputResult::kNoSelection)
        selectChannel(result.selectChannel);
    if (result.copyImage)
        copyImageToClipboard(true);
    if (result.repaint)
        update();
    if (result.hasStatus)
        emit statusMessage(result.status);
}

void WavePlotWidget::mousePressEvent(QMouseEvent* event)
{
    syncScene();
    apply(m_mouse.press(m_scene, event->position().toPoint(), event->button()));
}

void WavePlotWidget::mouseMoveEvent(QMouseEvent* event)
{
    syncScene();
    apply(m_mouse.move(m_scene, event->position().toPoint()));
}

void WavePlotWidget::mouseReleaseEvent(QMouseEvent* event)
{
    syncScene();
    apply(m_mouse.release(m_scene, event->position().toPoint()));
}

void WavePlotWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    syncScene();
    apply(m_mouse.doubleClick(m_scene, event->position().toPoint(), event->button()));
}

void WavePlotWidget::wheelEvent(QWheelEvent* event)
{
    syncScene();
    const WaveInputResult result =
        m_mouse.wheel(m_scene, event->position().toPoint(), event->angleDelta().y(),
                      event->modifiers() & Qt::ControlModifier);
    // Ignoring the event passes it on to the parent widget, so the wheel can still scroll the
    // surroundings when the pointer is outside the plot.
    if (!result.handled) {
        event->ignore();
        return;
    }
    event->accept();
    apply(result);
}

void WavePlotWidget::keyPressEvent(QKeyEvent* event)
{
    syncScene();
    const WaveInputResult result = WaveKeyHandler::handle(m_scene, event->key(), event->modifiers());
    // Keys without a meaning here go to the base class, which lets them travel on to the parent.
    if (!result.handled) {
        QOpenGLWidget::keyPressEvent(event);
        return;
    }
    apply(result);
}

void WavePlotWidget::contextMenuEvent(QContextMenuEvent* event)
{
    syncScene();
    WaveContextMenu::run(*this, event->pos(), event->globalPos());
}

// Exports ------------------------------------------------------------------------------------

bool WavePlotWidget::exportImage(const QString& path, QSize size, bool whiteBackground, QString* reason)
{
    QImage image = renderImage(whiteBackground);
    if (image.isNull())
        return false;
    // The aspect ratio wins over the requested size: 1400 x 900 fitted into 800 x 800 becomes 800
    // x 514. An empty or invalid size keeps the image as rendered.
    if (size.width() > 0 && size.height() > 0 && size != this->size())
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix picks the format regardless of case. Any other suffix, or none, is written as PNG
    // under the given name.
    const char* format = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? "JPEG"
        : suffix == QLatin1String("bmp")                                                     ? "BMP"
                                                                                             : "PNG";
    return PlotPicture::saveImage(image, path, format, -1, reason);
}

void WavePlotWidget::copyImageToClipboard(bool whiteBackground)
{
    const QImage image = renderImage(whiteBackground);
    if (image.isNull())
        return;
    QGuiApplication::clipboard()->setImage(image, QClipboard::Clipboard);
    emit statusMessage(tr("Copied the %1 image to the clipboard")
                           .arg(whiteBackground ? tr("White background") : tr("Black background")));
}

qint64 WavePlotWidget::csvRowCount() const
{
    return WaveCsvExporter(m_scene.channels).rowCount();
}

QStringList WavePlotWidget::exportCsv(const QString& path, qint64 maxRowsPerFile, QString* reason)
{
    if (m_scene.channels.isEmpty())
        return {};
    // The exporter keeps its own copy of the channels: handlers that run while the export
    // services the GUI cannot pull the samples from under it.
    const WaveCsvExporter exporter(m_scene.channels);
    const qint64 total = exporter.rowCount();
    if (total <= 0)
        return {};

    // The state is complete before events are processed for the first time, so the repaint
    // triggered there already finds the export running. Focus moves to the plot so that key
    // presses during the export arrive here.
    m_scene.exporting = true;
    m_scene.exportCancelRequested = false;
    m_scene.exportRowsDone = 0;
    m_scene.exportRowsTotal = total;
    m_scene.exportProgressText = tr("Exporting CSV...");
    setFocus();
    update();
    QCoreApplication::processEvents();

    QStringList files;
    // The export runs on the GUI thread. The callback reports progress and returns false once a
    // handler, run from processEvents, has set exportCancelRequested; that is how the exporter
    // learns that it should stop.
    const WaveCsvExporter::Outcome outcome = exporter.write(
        path, maxRowsPerFile,
        [this, total](qint64 done, int file, int fileCount, bool rowTick) {
            // Just the row ticks repaint and process events. The other calls merely ask whether to
            // go on, without the cost of a trip through the event loop.
            if (rowTick) {
                m_scene.exportRowsDone = done;
                m_scene.exportProgressText = tr("Exporting CSV %1/%2  ·  %3 / %4 rows")
                                                 .arg(file)
                                                 .arg(fileCount)
                                                 .arg(done)
                                                 .arg(total);
                update();
                QCoreApplication::processEvents();
            }
            return !m_scene.exportCancelRequested;
        },
        &files, reason);

    m_scene.exporting = false;
    m_scene.exportRowsDone = 0;
    m_scene.exportRowsTotal = 0;
    m_scene.exportProgressText.clear();
    update();
    QCoreApplication::processEvents();

    // The cancel flag stays set on this path on purpose for the caller: exportCsvWithDialog reads
    // it to tell a cancelled export from a failed one. After success it is cleared.
    if (outcome != WaveCsvExporter::Written)
        return {};
    m_scene.exportCancelRequested = false;
    return files;
}

bool WavePlotWidget::exportCsvFile(const QString& path)
{
    // A row limit of 0 means a single file, the same value the dialog passes for that choice.
    return !exportCsv(path, 0).isEmpty();
}

namespace {

// Each end falls back separately to the view range when its capture value is negative. A range of
// 1.25 to 2.5 with the CSV pattern gives "Events_1.250_2.500.csv".
QString defaultExportName(const WaveScene& scene, const char* pattern)
{
    const double start = scene.captureStart >= 0 ? scene.captureStart : scene.viewStart;
    const double end = scene.captureEnd >= 0 ? scene.captureEnd : scene.viewEnd;
    return QString::fromLatin1(pattern).arg(start, 0, 'f', 3).arg(end, 0, 'f', 3);
}

} // namespace

void WavePlotWidget::exportImageWithDialog(bool whiteBackground)
{
    const QString title = whiteBackground ? tr("Export image (white background)") : tr("Export image");
    const QString file = QFileDialog::getSaveFileName(
        this, title, defaultExportName(m_scene, "Events_%1_%2.png"),
        tr("PNG (*.png);;BMP (*.bmp);;JPG (*.jpg)"));
    if (file.isEmpty())
        return;
    QString reason;
    // QSize() is invalid, which makes exportImage skip the scaling.
    if (exportImage(file, QSize(), whiteBackground, &reason))
        QMessageBox::information(this, tr("Export image"), tr("Image saved:\n%1").arg(file));
    else
        QMessageBox::warning(this, tr("Export image"), tr("Save failed!") + QLatin1Char('\n') + reason);
}

void WavePlotWidget::exportCsvWithDialog()
{
    const QString file = QFileDialog::getSaveFileName(
        this, tr("Export CSV"), defaultExportName(m_scene, "Events_%1_%2.csv"), tr("CSV (*.csv)"));
    if (file.isEmpty())
        return;
    constexpr qint64 kSplitRows = 1000000;
    const qint64 rows = csvRowCount();
    qint64 maxRows = 0;
    // Exactly one million rows still go into one file without a question. The size shown is an
    // estimate of 10 bytes per channel plus 7 per row: 8 channels and 2000000 rows make 87 x
    // 2000000 bytes, about 165.9 MB.
    if (rows > kSplitRows) {
        const qint64 channels = m_scene.channels.size();
        QMessageBox box(QMessageBox::Question, tr("Export CSV"),
                        tr("Large data set: %1 rows x %2 channels (about %3 MB).")
                            .arg(rows)
                            .arg(channels)
                            .arg(double(channels * 10 + 7) * rows / 1048576.0, 0, 'f', 1),
                        QMessageBox::NoButton, this);
        box.setInformativeText(tr("Split into multiple files of at most %1 rows each?").arg(kSplitRows));
        QPushButton* split = box.addButton(tr("Split (%1 rows/file)").arg(kSplitRows), QMessageBox::AcceptRole);
        QPushButton* single = box.addButton(tr("Single file"), QMessageBox::YesRole);
        box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.exec();
        // maxRows stays 0 for the single file. Whatever is neither of the two buttons, including
        // closing the box with Esc, cancels the export.
        if (box.clickedButton() == split)
            maxRows = kSplitRows;
        else if (box.clickedButton() != single)
            return;
    }
    QString reason;
    const QStringList files = exportCsv(file, maxRows, &reason);
    // An empty list means failure or cancellation; after a cancellation no box appears, since the
    // user asked for it.
    if (files.size() == 1)
        QMessageBox::information(this, tr("Export CSV"), tr("CSV saved:\n%1").arg(files.first()));
    else if (files.size() > 1)
        QMessageBox::information(this, tr("Export CSV"),
                                 tr("CSV saved: %1 files\n%2 ...").arg(files.size()).arg(files.first()));
    else if (!m_scene.exportCancelRequested)
        QMessageBox::warning(this, tr("Export CSV"), tr("Save failed!") + QLatin1Char('\n') + reason);
}

// Files --------------------------------------------------------------------------------------

bool WavePlotWidget::loadComtrade(const QString& cfgPath, const QStringList& keepChannels)
{
    // The old recording goes before the new one is read, so a failed load does not leave its
    // curves on screen.
    clear();
    m_scene.comtradeHeader = wave::ComtradeHeader();
    ComtradeFileReader reader;
    if (!reader.readComtradeCfg(cfgPath)) {
        emit statusMessage(tr("Failed to parse the COMTRADE cfg!") + QLatin1Char(' ') + reader.error);
        return false;
    }
    m_scene.comtradeHeader = reader.header;
    const QFileInfo cfg(cfgPath);
    // The data file is expected beside the cfg under the same base name: "a.b.cfg" leads to
    // "a.b.dat". The upper-case suffix is tried second, which matters on file systems that
    // distinguish case.
    QString datPath = cfg.absolutePath() + QLatin1Char('/') + cfg.completeBaseName() + QStringLiteral(".dat");
    if (!QFileInfo::exists(datPath))
        datPath = cfg.absolutePath() + QLatin1Char('/') + cfg.completeBaseName() + QStringLiteral(".DAT");
    const QString type = reader.fileType;

    bool ok = false;
    // A missing file stores its text in reader.error, so it is reported through the same message
    // as a parse failure. The && means that the data is not read unless fitToData accepts the file
    // size.
    if (!QFileInfo::exists(datPath))
        reader.error = tr("The data file %1 does not exist.").arg(datPath);
    else
        ok = reader.fitToData(QFileInfo(datPath).size()) && reader.readComtradeDat(datPath, type);
    // Durations are calculated per channel as samples divided by sampleRate, so the reader's
    // common rate has to be in every channel before the scene gets them.
    for (WaveChannel& ch : reader.channels)
        ch.sampleRate = reader.sampleRate;
    m_scene.channels = reader.channels;
    ++m_scene.dataGeneration;
    // The channels are already in the scene at this point, so after a failed data file the view
    // shows whatever the reader holds. dataLoaded is not sent.
    if (!ok) {
        update();
        emit statusMessage(tr("Failed to parse the COMTRADE dat! Format: ") + type
                           + QStringLiteral(" (%1)").arg(reader.error));
        return false;
    }

    // Names must match exactly, case included. An empty list keeps all channels.
    if (!keepChannels.isEmpty())
        m_scene.channels.removeIf(
            [&keepChannels](const WaveChannel& ch) { return !keepChannels.contains(ch.name); });
    // Must come before the message below, which prints viewEnd as the duration.
    showLoadedChannels();
    emit statusMessage(tr("COMTRADE loaded: %1 channels, %2s, format: %3")
                           .arg(m_scene.channels.size())
                           .arg(m_scene.viewEnd, 0, 'f', 3)
                           .arg(type));
    return true;
}

void WavePlotWidget::showLoadedChannels()
{
    // The first channel decides the time range, and the value ranges are then fitted. Without
    // samples the view set by clear() remains, but dataLoaded is still emitted.
    if (!m_scene.channels.isEmpty() && m_scene.channels.first().hasSamples()) {
        m_scene.viewStart = 0;
        m_scene.viewEnd = m_scene.channels.first().samples.size() / m_scene.channels.first().sampleRate;
        update();
        autoRangeAll();
    }
    emit dataLoaded();
}

bool WavePlotWidget::loadCsv(const QString& path, int timeColumn, int skipLines)
{
    // As with COMTRADE, a refused file leaves an empty plot, not the previous data.
    clear();
    WaveCsvFileReader reader;
    if (!reader.read(path, timeColumn, skipLines)) {
        // A file that does not open or has no header just fails; one whose rows give no sampling
        // rate says why.
        if (reader.failure == WaveCsvFileReader::NoSamplingRate)
            emit statusMessage(tr("CSV file refused: %1").arg(reader.error));
        return false;
    }
    m_scene.channels = reader.channels;
    ++m_scene.dataGeneration;
    showLoadedChannels();
    emit statusMessage(tr("CSV loaded: %1 channels, %2 samples")
                           .arg(m_scene.channels.size())
                           .arg(m_scene.channels.isEmpty() ? 0 : m_scene.channels.first().samples.size()));
    return true;
}

bool WavePlotWidget::exportComtradeAscii(const QString& cfgPath, const QString& datPath,
                                         const QString& stationName, uint revisionYear)
{
    int exported = 0;
    qint64 samples = 0;
    QString reason;
    // Every failure reports its own message and returns false; Written alone reaches the closing
    // message, which uses the counts filled in by the writer. The line frequency comes from the
    // header kept by loadComtrade.
    switch (ComtradeAsciiWriter::write(cfgPath, datPath, m_scene.channels, stationName,
                                       revisionYear, m_scene.comtradeHeader.fileLineFrequency,
                                       &exported, &samples, &reason)) {
    case ComtradeAsciiWriter::NothingToWrite:
        emit statusMessage(tr("No data to export!"));
        return false;
    case ComtradeAsciiWriter::CfgNotWritten:
        emit statusMessage(tr("Cannot write the CFG file!") + QLatin1Char(' ') + reason);
        return false;
    case ComtradeAsciiWriter::DatNotWritten:
        emit statusMessage(tr("Cannot write the DAT file!") + QLatin1Char(' ') + reason);
        return false;
    case ComtradeAsciiWriter::Written:
        break;
    }
    emit statusMessage(tr("COMTRADE exported: %1 channels, %2 samples").arg(exported).arg(samples));
    return true;
}

QByteArray WavePlotWidget::buildRenderKey()
{
    syncScene();
    return WaveRenderKey::build(m_scene);
}

QImage WavePlotWidget::renderImage(bool whiteBackground)
{
    // A widget without area has nothing to render. Callers have to check for the null image.
    if (!rect().isValid())
        return QImage();
    syncScene();
    return WaveFramePainter::renderImage(m_scene, devicePixelRatioF(), whiteBackground);
}

// OpenGL life cycle ------------------------------------------------------------------------

void WavePlotWidget::initializeGL()
{
    // The result decides between the two paths of paintGL: without a working blitter it uses the
    // pixmap cache.
    glReady = blitter.create();
    qDebug().noquote() << "OpenGL: " << (glReady ? "true" : "false");
    // Qt may call initializeGL again with a new context, for instance after the widget moves to
    // another window. Dropping the old connection first leaves one live connection, to the current
    // context.
    disconnect(contextDestroyed);
    contextDestroyed = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                               &WavePlotWidget::releaseGlResources);
}

void WavePlotWidget::releaseGlResources()
{
    // Runs from the destructor and when the context is about to go, possibly both. Without a
    // context nothing was ever created; otherwise it must be current, because deleting
    // framebuffers and the blitter makes OpenGL calls. Null pointers and the isCreated check make
    // a second run harmless.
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
    // Both caches have the old size. The key must go with them, or an unchanged key would make
    // paintGL show a new, still empty buffer.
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
    // The two buffers are made together, so the size of the resolve buffer speaks for both. A
    // different size, for example after a change of the device pixel ratio, rebuilds them.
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
    // The blitter needs an ordinary texture, so smooth curves take two buffers: a multisampled one
    // to draw into and resolveFramebuffer to receive the result. The copy between them requires
    // OpenGL 3 or the blit extension.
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
                // Setting the count to 0 stops further attempts on later resizes. The cached layer
                // is then drawn straight into the resolve buffer, and the function still succeeds.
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
    // The layout has to come first: the plot rectangle, the render key and both layers are taken
    // from the scene it has just arranged.
    WaveLayout::relayout(m_scene);
    const QRect plot = m_scene.plotRect();
    const double dpr = devicePixelRatioF();
    // The buffers are sized in physical pixels, rounded down and at least 1: a width of 701 at a
    // ratio of 1.5 gives 1051.
    const QSize device(std::max(1, int(width() * dpr)), std::max(1, int(height() * dpr)));
    const bool antialias = cachedLayerAntialiased();

    if (glReady && ensureFramebuffers(device)) {
        QOpenGLFunctions* gl = context()->functions();
        const QByteArray key = WaveRenderKey::build(m_scene);
        // Moves that change nothing in the key, however many frames they cause, reuse the finished
        // layer; the expensive curve drawing is skipped.
        if (key != renderKey) {
            QOpenGLFramebufferObject* target = msaaFramebuffer ? msaaFramebuffer : resolveFramebuffer;
            target->bind();
            {
                // The block ends the painter before the target is released and copied. Drawing
                // still queued in the painter would otherwise be missing from the copy.
                QOpenGLPaintDevice paintDevice(target->size());
                QPainter p(&paintDevice);
                p.setRenderHint(QPainter::Antialiasing, antialias);
                // The buffer counts physical pixels while the scene works in widget pixels, so the
                // painter has to scale.
                p.scale(dpr, dpr);
                p.setFont(font());
                WaveFramePainter::drawCachedLayer(p, m_scene, plot);
            }
            target->release();
            // This copy merges the samples of each pixel into one colour. Without a multisampled
            // buffer the layer is already where it belongs.
            if (msaaFramebuffer)
                QOpenGLFramebufferObject::blitFramebuffer(resolveFramebuffer, msaaFramebuffer,
                                                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
            renderKey = key;
        }
        // QOpenGLWidget draws into a framebuffer of its own, not number 0. It has to be bound
        // again after the offscreen work.
        gl->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());

        QPainter p(this);
        // The overlays lose antialiasing during every drag, panning included, while the cached
        // layer keeps it when panning.
        p.setRenderHint(QPainter::Antialiasing, !m_scene.dragging);
        // Direct OpenGL calls between painter operations have to stand inside this pair, so that
        // the painter can flush its work and restore its state afterwards. Blending, depth and
        // scissor tests are turned off because the painter may have left them on, and the layer
        // must replace the whole background.
        p.beginNativePainting();
        gl->glViewport(0, 0, device.width(), device.height());
        gl->glDisable(GL_BLEND);
        gl->glDisable(GL_DEPTH_TEST);
        gl->glDisable(GL_SCISSOR_TEST);
        blitter.bind(GL_TEXTURE_2D);
        // The identity matrix spreads the texture over the full viewport. Both have the size in
        // device, so pixels map one to one. Framebuffer textures have their first row at the
        // bottom, hence the origin.
        blitter.blit(resolveFramebuffer->texture(), QMatrix4x4(),
                     QOpenGLTextureBlitter::OriginBottomLeft);
        blitter.release();
        p.endNativePainting();
        p.setFont(font());
        WaveFramePainter::drawOverlays(p, m_scene, true);
        return;
    }

    // The path without OpenGL buffers: same key, same two layers, with a pixmap as the cache.
    const QByteArray key = WaveRenderKey::build(m_scene);
    if (curveCache.size() != device) {
        curveCache = QPixmap(device);
        curveCache.setDevicePixelRatio(dpr);
        // The new pixmap has no content yet, so the stored key must not match.
        renderKey.clear();
    }
    if (curveCache.isNull())
        return;
    if (key != renderKey) {
        // This painter ends with the block, before the pixmap is drawn onto the widget below.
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
