/*
 * Builds an application-modal wait window from a text, a busy bar and a Stop button that starts
 * hidden. Stop and closing the window only set keepRunning to 0; the work has to poll it and end
 * by itself. As it also starts at 0, the work must set it to another value first.
 */
#include "app/services/messgeWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

messgeWindow::messgeWindow(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 6, 16, 6);

    label = new QLabel(tr("Data processing... please wait"), this);
    label->setStyleSheet(QStringLiteral("color:#ffffff;  font-size: 32px;  font-weight:bold;"));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(label);

    progressBar = new QProgressBar(this);
    progressBar->setMinimum(0);
    // Minimum and maximum both 0 make Qt show a busy indicator instead of a percentage.
    progressBar->setMaximum(0);
    progressBar->setValue(0);
    progressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    progressBar->setTextDirection(QProgressBar::TopToBottom);
    progressBar->setTextVisible(false);
    layout->addWidget(progressBar);

    stopButton = new QPushButton(tr("Stop"), this);
    stopButton->setVisible(false);
    connect(stopButton, &QPushButton::clicked, this, [this] { keepRunning = 0; });
    layout->addWidget(stopButton);

    layout->setStretchFactor(label, 8);
    layout->setStretchFactor(progressBar, 1);

    setWindowTitle(tr("Data loading"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                     | Qt::WindowCloseButtonHint));
    // A quarter of the primary screen, a third in from its left and top edges.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // On a 1920 x 1080 screen this gives a 480 x 270 window at (640, 360).
        const QRect full = screen->geometry();
        setGeometry(full.width() / 3, full.height() / 3, full.width() / 4, full.height() / 4);
    }
    setWindowModality(Qt::ApplicationModal);
}

messgeWindow::~messgeWindow() = default;

void messgeWindow::closeEvent(QCloseEvent* event)
{
    // A close() from code comes through here too, so keepRunning is also 0 after work that ended
    // normally.
    keepRunning = 0;
    event->accept();
}
