/*
 * Declares a dialog whose slots turn changes in its controls into a new result image. The callers
 * read the outcome through the getters, which ask the widgets directly, and through resultImage(),
 * which returns what applyTransform last made.
 */
#pragma once

#include <QDialog>
#include <QImage>
#include <QTextImageFormat>

class QCheckBox;
class QComboBox;
class QDial;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

// Sets the size, scale, rotation and paragraph alignment of a word-pad image with a live
// preview; every result is made from the source picture, so repeated edits lose nothing.
class ImageDialog : public QDialog
{
    Q_OBJECT

public:
    ImageDialog(const QImage& image, QWidget* parent = nullptr);
    ImageDialog(const QImage& image, const QTextImageFormat& format, QWidget* parent = nullptr);

    int imageWidth() const;
    int imageHeight() const;
    int rotation() const;
    int alignment() const;
    QImage resultImage() const { return m_result; }
    bool keepAspectRatio() const;

    void applyTransform();

public slots:
    void onWidthChanged(int value);
    void onHeightChanged(int value);
    void onScaleChanged(int value);
    void onRotationChanged(int value);
    void onKeepAspectRatioChanged(int state);
    void updatePreview();
    void resetImage();

private:
    void build(QSize size);

    // The picture as given to the constructor; no method changes it afterwards.
    QImage m_source;
    QImage m_result;
    QLabel* m_preview = nullptr;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QCheckBox* m_keepAspect = nullptr;
    QComboBox* m_alignment = nullptr;
    QSlider* m_scale = nullptr;
    QDial* m_rotation = nullptr;
    QLabel* m_scaleLabel = nullptr;
    QLabel* m_rotationLabel = nullptr;
    QPushButton* m_reset = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    // Height divided by width of the source, so 400 by 300 gives 0.75. It stays 1.0 when the
    // source has no width.
    double m_aspectRatio = 1.0;
    // True while code, not the user, sets the size and scale controls; their slots then return at
    // once.
    bool m_updating = true;
    bool m_editMode = false;
};
