/*
 * Lets the user set a picture's size, rotation and alignment, and keeps a result image in step
 * with the controls. Both constructors end in build, which creates the widgets, connects them and
 * fills in the first size. A change to width, height or scale adjusts the related controls under
 * m_updating, which keeps their slots from answering one another, and then calls updatePreview.
 * That runs applyTransform, which makes m_result anew from m_source, and shows a reduced copy.
 * Alignment is not applied to the picture; it is only read back through alignment().
 */
#include "editors/wordpad/ImageDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTransform>
#include <QVBoxLayout>

#include <cmath>

ImageDialog::ImageDialog(const QImage& image, QWidget* parent)
    : QDialog(parent)
    , m_source(image)
{
    build(image.size());
}

// Takes the starting size from the format, not from the picture, so an image shown at 200 by 100
// opens with those numbers whatever its own pixels are. The scale and the reset button still refer
// to the picture's own size.
ImageDialog::ImageDialog(const QImage& image, const QTextImageFormat& format, QWidget* parent)
    : QDialog(parent)
    , m_source(image)
    , m_editMode(true)
{
    build(QSize(int(format.width()), int(format.height())));
}

void ImageDialog::build(QSize size)
{
    // The aspect ratio and the updating flag hold before the boxes are first filled; the filling
    // runs under the flag, so the scale stays at 100 %.
    m_aspectRatio = m_source.width() > 0 ? double(m_source.height()) / m_source.width() : 1.0;
    m_updating = true;
    setWindowTitle(m_editMode ? tr("Edit image") : tr("Insert image"));
    resize(600, 500);
    auto* layout = new QVBoxLayout(this);

    auto* previewGroup = new QGroupBox(tr("Preview"), this);
    auto* previewLayout = new QVBoxLayout(previewGroup);
    m_preview = new QLabel(previewGroup);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumHeight(200);
    m_preview->setFrameStyle(QFrame::Box | QFrame::Raised);
    previewLayout->addWidget(m_preview);
    layout->addWidget(previewGroup);

    auto* sizeGroup = new QGroupBox(tr("Size"), this);
    auto* sizeGrid = new QGridLayout(sizeGroup);
    m_width = new QSpinBox(sizeGroup);
    m_width->setObjectName(QStringLiteral("widthSpin"));
    m_width->setRange(10, 2000);
    m_height = new QSpinBox(sizeGroup);
    m_height->setObjectName(QStringLiteral("heightSpin"));
    m_height->setRange(10, 2000);
    m_keepAspect = new QCheckBox(tr("Keep aspect ratio"), sizeGroup);
    m_keepAspect->setObjectName(QStringLiteral("keepAspectCheck"));
    m_keepAspect->setChecked(true);
    m_scale = new QSlider(Qt::Horizontal, sizeGroup);
    m_scale->setObjectName(QStringLiteral("scaleSlider"));
    m_scale->setRange(10, 500);
    m_scale->setValue(100);
    m_scaleLabel = new QLabel(QStringLiteral("100%"), sizeGroup);
    m_scaleLabel->setObjectName(QStringLiteral("scaleLabel"));
    sizeGrid->addWidget(new QLabel(tr("Width:"), sizeGroup), 0, 0);
    sizeGrid->addWidget(m_width, 0, 1);
    sizeGrid->addWidget(new QLabel(tr("pixels"), sizeGroup), 0, 2);
    sizeGrid->addWidget(new QLabel(tr("Height:"), sizeGroup), 1, 0);
    sizeGrid->addWidget(m_height, 1, 1);
    sizeGrid->addWidget(new QLabel(tr("pixels"), sizeGroup), 1, 2);
    sizeGrid->addWidget(m_keepAspect, 2, 0, 1, 3);
    sizeGrid->addWidget(new QLabel(tr("Scale:"), sizeGroup), 3, 0);
    sizeGrid->addWidget(m_scale, 3, 1);
    sizeGrid->addWidget(m_scaleLabel, 3, 2);
    layout->addWidget(sizeGroup);

    auto* adjustGroup = new QGroupBox(tr("Adjust"), this);
    auto* adjustGrid = new QGridLayout(adjustGroup);
    m_rotation = new QDial(adjustGroup);
    m_rotation->setObjectName(QStringLiteral("rotationDial"));
    m_rotation->setRange(0, 360);
    m_rotation->setValue(0);
    m_rotation->setNotchesVisible(true);
    m_rotationLabel = new QLabel(QStringLiteral("0°"), adjustGroup);
    m_rotationLabel->setObjectName(QStringLiteral("rotationLabel"));
    m_alignment = new QComboBox(adjustGroup);
    m_alignment->setObjectName(QStringLiteral("alignmentBox"));
    // The Qt alignment flag travels as item data, so alignment() does not depend on the translated
    // text or on the order of the items.
    m_alignment->addItem(tr("Align left"), int(Qt::AlignLeft));
    m_alignment->addItem(tr("Center"), int(Qt::AlignHCenter));
    m_alignment->addItem(tr("Align right"), int(Qt::AlignRight));
    adjustGrid->addWidget(new QLabel(tr("Rotate:"), adjustGroup), 0, 0);
    adjustGrid->addWidget(m_rotation, 0, 1);
    adjustGrid->addWidget(m_rotationLabel, 0, 2);
    adjustGrid->addWidget(new QLabel(tr("Align:"), adjustGroup), 1, 0);
    adjustGrid->addWidget(m_alignment, 1, 1, 1, 2);
    layout->addWidget(adjustGroup);

    auto* row = new QHBoxLayout;
    m_reset = new QPushButton(tr("Reset"), this);
    m_reset->setObjectName(QStringLiteral("resetButton"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    row->addWidget(m_reset);
    row->addStretch();
    row->addWidget(m_buttons);
    layout->addLayout(row);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The slider, dial and check box got their starting values before this point, so setting those
    // ran no slot. The two sizes are filled in after it and rely on m_updating instead.
    connect(m_width, &QSpinBox::valueChanged, this, &ImageDialog::onWidthChanged);
    connect(m_height, &QSpinBox::valueChanged, this, &ImageDialog::onHeightChanged);
    connect(m_scale, &QSlider::valueChanged, this, &ImageDialog::onScaleChanged);
    connect(m_rotation, &QDial::valueChanged, this, &ImageDialog::onRotationChanged);
    connect(m_keepAspect, &QCheckBox::stateChanged, this, &ImageDialog::onKeepAspectRatioChanged);
    connect(m_reset, &QPushButton::clicked, this, &ImageDialog::resetImage);

    m_width->setValue(size.width());
    m_height->setValue(size.height());
    m_updating = false;
    // This also makes the first m_result, so resultImage() has a picture even when the user
    // changes nothing.
    updatePreview();
}

int ImageDialog::imageWidth() const { return m_width->value(); }
int ImageDialog::imageHeight() const { return m_height->value(); }
int ImageDialog::rotation() const { return m_rotation->value(); }
int ImageDialog::alignment() const { return m_alignment->currentData().toInt(); }
bool ImageDialog::keepAspectRatio() const { return m_keepAspect->isChecked(); }

// Derives the height, when the ratio is kept, and the scale from the new width. For a 400 by 300
// source, a width of 200 gives a height of 150 and a scale of 50 %.
void ImageDialog::onWidthChanged(int value)
{
    if (m_updating)
        return;
    // Without the flag, rounding would feed back. With a 300 by 100 source, a width of 100 gives a
    // height of 33, and the height's slot would then turn the width into 99.
    m_updating = true;
    if (m_keepAspect->isChecked())
        m_height->setValue(int(std::lround(m_aspectRatio * value)));
    if (m_source.width() > 0) {
        const int scale = int(std::lround(double(value) / m_source.width() * 100));
        m_scale->setValue(scale);
        m_scaleLabel->setText(QStringLiteral("%1%").arg(scale));
    }
    m_updating = false;
    updatePreview();
}

void ImageDialog::onHeightChanged(int value)
{
    if (m_updating)
        return;
    // The ratio is a divisor here, so a ratio of 0, from a source without height, must not get
    // through.
    if (m_keepAspect->isChecked() && m_aspectRatio > 0) {
        m_updating = true;
        m_width->setValue(int(std::lround(value / m_aspectRatio)));
        m_updating = false;
    }
    updatePreview();
}

// Sets both sizes from the source, whether or not the ratio is kept, so moving the slider brings
// back the source's proportions apart from rounding and the limits of the boxes. At 10 %, a source
// 50 pixels wide would give 5, which the box raises to its minimum of 10.
void ImageDialog::onScaleChanged(int value)
{
    if (m_updating)
        return;
    m_updating = true;
    m_width->setValue(int(std::lround(m_source.width() * value / 100.0)));
    m_height->setValue(int(std::lround(m_source.height() * value / 100.0)));
    m_scaleLabel->setText(QStringLiteral("%1%").arg(value));
    m_updating = false;
    updatePreview();
}

void ImageDialog::onRotationChanged(int value)
{
    // This slot does not look at m_updating, so it also sets the label when resetImage turns the
    // dial back.
    m_rotationLabel->setText(QStringLiteral("%1°").arg(value));
    updatePreview();
}

// Ticking the box takes the ratio from the source again, not from the numbers now in the boxes.
// Those stay as they are until the next change of width, height or scale.
void ImageDialog::onKeepAspectRatioChanged(int state)
{
    if (state == Qt::Checked && m_source.width() > 0)
        m_aspectRatio = double(m_source.height()) / m_source.width();
    updatePreview();
}

void ImageDialog::resetImage()
{
    // Under the flag the size and scale slots do nothing, so the scale label has to be set by hand
    // here. The dial and the check box may still refresh the preview on the way; the call at the
    // end covers the case where neither changes.
    m_updating = true;
    m_width->setValue(m_source.width());
    m_height->setValue(m_source.height());
    m_rotation->setValue(0);
    m_scale->setValue(100);
    m_scaleLabel->setText(QStringLiteral("100%"));
    m_keepAspect->setChecked(true);
    m_alignment->setCurrentIndex(0);
    m_updating = false;
    updatePreview();
}

// Starts from m_source each time, so quality lost in one scaling does not add up over many. The
// result has the size in the boxes in both branches.
void ImageDialog::applyTransform()
{
    QImage result = m_source;
    const QSize size(m_width->value(), m_height->value());
    if (m_rotation->value() != 0) {
        QTransform rotate;
        rotate.rotate(m_rotation->value());
        // Turning enlarges the picture to the box around it, about 141 by 141 for a 100 by 100
        // square at 45 degrees, so it is scaled to the chosen size afterwards.
        result = result.transformed(rotate, Qt::SmoothTransformation)
                     .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else if (size != m_source.size()) {
        result = result.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    m_result = result;
}

void ImageDialog::updatePreview()
{
    if (!m_preview)
        return;
    applyTransform();
    QPixmap pixmap = QPixmap::fromImage(m_result);
    // Only the copy for the label is reduced; m_result keeps its full size. An 800 by 300 result
    // is shown at 400 by 150.
    if (pixmap.width() > 400 || pixmap.height() > 300)
        pixmap = pixmap.scaled(400, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_preview->setPixmap(pixmap);
}
