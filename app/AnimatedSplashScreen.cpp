#include "app/AnimatedSplashScreen.h"

#include <QMovie>

AnimatedSplashScreen::AnimatedSplashScreen(const QString& moviePath)
    : QSplashScreen(QPixmap())
    , movie(new QMovie(moviePath))
{
    connect(movie, &QMovie::frameChanged, this, &AnimatedSplashScreen::movieFrameChanged);
    movie->start();
}

AnimatedSplashScreen::~AnimatedSplashScreen()
{
    if (movie->state() == QMovie::Running)
        movie->stop();
    delete movie;
}

void AnimatedSplashScreen::movieFrameChanged(int frameNumber)
{
    Q_UNUSED(frameNumber);
    frame = movie->currentPixmap();
    setPixmap(frame);
}
