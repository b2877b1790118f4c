#pragma once

#include <QList>
#include <QMutex>
#include <QObject>

// The request gate in front of a range loader (DataLoader or UI::DataLoader), living in the
// page's thread. At most one load runs; requests that arrive meanwhile leave one pending load
// behind, for the latest range. The loader's state and dataLoaded come out as the gate's own.
class LoaderGate : public QObject
{
    Q_OBJECT

public:
    LoaderGate(QObject* loader, QObject* parent = nullptr);

    // Ask for a load of [lower, upper]; returns at once.
    void request(double lower, double upper);

    // The range of the load whose results arrive next: a slot connected directly to dataLoaded
    // reads here which range the data belong to.
    double loadingLower() const;
    double loadingUpper() const;

signals:
    void dataLoaded(QList<double> xData, QList<QList<double>> yData);
    void state(const QString& text);
    void finished();  // declared for the pages' wiring; the gate does not emit it

private slots:
    void onLoaderFinished();

private:
    void launch();

    mutable QMutex mutex;
    QObject* loader = nullptr;
    bool busy = false;
    bool hasPending = false;
    double pendingLower = 0.0;
    double pendingUpper = 0.0;
    double runningLower = 0.0;
    double runningUpper = 0.0;
};
