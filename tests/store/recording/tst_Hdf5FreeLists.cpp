#include "SyntheticRecording.h"

#include "store/Hdf5FreeLists.h"
#include "store/SamplePyramid.h"
#include "tests/support/TestPaths.h"

#include <QtTest>

#include <hdf5.h>

// What HDF5 keeps of the memory a recording freed: with the program's start-up limits, no block
// or array waits on HDF5's own free lists once the recording is written.
class TestHdf5FreeLists : public QObject
{
    Q_OBJECT

private slots:
    void writtenRecordingLeavesNoFreedBlocks();
};

void TestHdf5FreeLists::writtenRecordingLeavesNoFreedBlocks()
{
    limitHdf5FreeLists();
    const QString dir = TestPaths::freshDir(QStringLiteral("hdf5-free-lists"));
    SamplePyramid raw, rms;
    QVERIFY(SyntheticRecording::writeRecording(dir + "/LVRT.h5", 64000, raw, rms));
    size_t regular = 0, arrays = 0, blocks = 0, factories = 0;
    QVERIFY(H5get_free_list_sizes(&regular, &arrays, &blocks, &factories) >= 0);
    QCOMPARE(blocks, size_t(0));
    QCOMPARE(arrays, size_t(0));
}

QTEST_GUILESS_MAIN(TestHdf5FreeLists)
#include "tst_Hdf5FreeLists.moc"
