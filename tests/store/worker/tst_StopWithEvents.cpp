#include "store/Hdf5Reader.h"
#include "store/PqEvent.h"
#include "tests/support/SyntheticRecording.h"

#include <QDir>
#include <QtTest>

#include <hdf5.h>

// A minute-long recording with a dip, stopped with the store's own event detection on: the events
// are written at Stop into the file that concurrent readers may hold, after many flushes of its
// metadata. The file must end closed and complete.
class TestStopWithEvents : public QObject
{
    Q_OBJECT

private slots:
    void minuteWithADipEndsClosedWithItsEvent()
    {
        SyntheticRecording recording;
        SyntheticRecording::Dip dip;
        dip.start = 30 * 12800;
        dip.end = dip.start + 6400;
        dip.residual = 0.2;
        recording.dips << dip;
        const QString path = QDir::current().absoluteFilePath("LVRT.h5");
        QFile::remove(path);
        QVERIFY(recording.writeFile(path, 60 * 12800));

        // Closed properly: a plain read-write open succeeds (write flags cleared).
        const hid_t file = H5Fopen(path.toLocal8Bit().constData(), H5F_ACC_RDWR, H5P_DEFAULT);
        QVERIFY(file >= 0);
        H5Fclose(file);

        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QList<PqEvent> events;
        QVERIFY(reader.readEvents(events));
        QVERIFY(!events.isEmpty());
        QVERIFY(qAbs(events.first().startSample - dip.start) < 512);
    }

    void recordingWithoutEventsHasAnEmptyTable()
    {
        SyntheticRecording recording;
        const QString path = QDir::current().absoluteFilePath("quiet.h5");
        QFile::remove(path);
        QVERIFY(recording.writeFile(path, 12 * 12800));
        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QList<PqEvent> events;
        QVERIFY(!reader.readEvents(events));
        QVERIFY(events.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStopWithEvents)
#include "tst_StopWithEvents.moc"
