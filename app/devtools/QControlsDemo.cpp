/*
 * Lays out standard Qt controls in a two-column grid so that a style sheet can be judged in
 * several states at once. Controls with just an enabled and a disabled state go through pair();
 * line edits and sliders have more variants and are built by hand in the constructor.
 */
#include "app/devtools/QControlsDemo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

// A group box titled after the class, with the control once enabled and once disabled.
template <typename Make>
QGroupBox* pair(const QString& title, Make make, Qt::Orientation orientation = Qt::Horizontal)
{
    auto* box = new QGroupBox(title);
    // The casts give both branches the common base type, which the conditional operator needs.
    QBoxLayout* layout = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                                       : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    // The factory runs twice because each half needs a widget of its own; one widget cannot sit in
    // two places.
    QWidget* enabled = make();
    QWidget* disabled = make();
    disabled->setEnabled(false);
    layout->addWidget(enabled);
    layout->addWidget(disabled);
    return box;
}

} // namespace

QControlsDemo::QControlsDemo(QWidget* parent)
    : QWidget(parent)
    , grid(new QGridLayout(this))
{
    grid->addWidget(pair(QStringLiteral("QLabel"), [] { return new QLabel(QStringLiteral("Label")); }), 0, 0);
    grid->addWidget(pair(QStringLiteral("QButton"), [] { return new QPushButton(QStringLiteral("Button")); }), 0, 1);

    // Read-only is shown beside disabled because a style sheet can address the two states
    // separately.
    auto* edits = new QGroupBox(QStringLiteral("QLineEdit"));
    auto* editRow = new QHBoxLayout(edits);
    auto* normal = new QLineEdit(QStringLiteral("Line Edit"));
    auto* readOnly = new QLineEdit(QStringLiteral("Read Only"));
    readOnly->setReadOnly(true);
    auto* disabled = new QLineEdit(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    editRow->addWidget(normal);
    editRow->addWidget(readOnly);
    editRow->addWidget(disabled);
    // Row 1, spanning both columns.
    grid->addWidget(edits, 1, 0, 1, 2);

    grid->addWidget(pair(QStringLiteral("QProgressBar"),
                         [] {
                             // 66 lies within the default range of 0 to 100, so both the filled
                             // and the empty part are visible.
                             auto* bar = new QProgressBar;
                             bar->setValue(66);
                             return bar;
                         }),
                    2, 0, 1, 2);
    grid->addWidget(pair(QStringLiteral("QRadioButton"), [] { return new QRadioButton(QStringLiteral("Radio Button")); }),
                    3, 0);
    grid->addWidget(pair(QStringLiteral("QCheckBox"), [] { return new QCheckBox(QStringLiteral("Check Box")); }), 4, 0);

    auto* sliders = new QGroupBox(QStringLiteral("QSlider"));
    auto* sliderRow = new QHBoxLayout(sliders);
    // Four sliders result, in this order: horizontal enabled, horizontal disabled, vertical
    // enabled, vertical disabled.
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        for (bool on : {true, false}) {
            auto* slider = new QSlider(o);
            slider->setValue(66);
            slider->setEnabled(on);
            sliderRow->addWidget(slider);
        }
    }
    // Spans rows 3 and 4 of the right column, beside the radio buttons and the check boxes, which
    // gives the vertical sliders height.
    grid->addWidget(sliders, 3, 1, 2, 1);
}
