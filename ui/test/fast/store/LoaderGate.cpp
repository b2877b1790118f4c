/*
 * Serialises loads with a busy flag and one pending range, starting each load by a queued call to
 * the loader's loadData slot. The loader's finished() clears the flag and launches the pending
 * range, if there is one.
 */
#include "ui/test/fast/store/LoaderGate.h"

#include <QDebug>

LoaderGate::LoaderGate(QObject* loader, QObject* parent)
    : QObject(parent)
    , loader(loader)
{
    // Signals and slots are matched by text at run time, so renaming one in a loader still
    // compiles but breaks the link.
    connect(loader, SIGNAL(finished()), this, SLOT(onLoaderFinished()));
    connect(loader, SIGNAL(state(QString)), this, SIGNAL(state(QString)));
    connect(loader, SIGNAL(dataLoaded(QList<double>, QList<QList<double>>)), this,
            SIGNAL(dataLoaded(QList<double>, QList<QList<double>>)));
}

void LoaderGate::request(double lower, double upper)
{
    QMutexLocker locker(&mutex);
    const bool wasBusy = busy;
    pendingLower = lower;
    pendingUpper = upper;
    if (wasBusy) {
        // With 0..100 loading, requests for 10..20 and then 30..40 leave just 30..40 to run next.
        hasPending = true;
        qDebug() << "m_hasPend";
        return;
    }
    locker.unlock();
    qDebug() << "launching";
    launch();
}

void LoaderGate::onLoaderFinished()
{
    QMutexLocker locker(&mutex);
    busy = false;
    if (!hasPending)
        return;
    hasPending = false;
    // launch() locks the same non-recursive mutex, so it must be free here.
    locker.unlock();
    qDebug() << "m_hasPending-lauch";
    launch();
}

void LoaderGate::launch()
{
    QMutexLocker locker(&mutex);
    busy = true;
    runningLower = pendingLower;
    runningUpper = pendingUpper;
    const double lower = runningLower;
    const double upper = runningUpper;
    locker.unlock();
    QMetaObject::invokeMethod(loader, "loadData", Qt::QueuedConnection, Q_ARG(double, lower),
                              Q_ARG(double, upper));
}

double LoaderGate::loadingLower() const
{
    QMutexLocker locker(&mutex);
    return runningLower;
}

double LoaderGate::loadingUpper() const
{
    QMutexLocker locker(&mutex);
    return runningUpper;
}
