#pragma once

#include <QPixmap>
#include <QSplashScreen>

class QMovie;

// The start-up splash: plays an animation (GIF) while the main window is built.
class AnimatedSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit AnimatedSplashScreen(const QString& moviePath);
    ~AnimatedSplashScreen() override;

public slots:
    void movieFrameChanged(int frameNumber);

private:
    QMovie* movie;
    QPixmap frame;
};
