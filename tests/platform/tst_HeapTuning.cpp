#include "platform/HeapTuning.h"

#include <QtTest>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <vector>

// The heap top after a recording's chunk buffers are freed: given back to the system at once by
// default, kept once the program has tuned the heap at start-up.
class TestHeapTuning : public QObject
{
    Q_OBJECT
private slots:
    void freedBuffersStayInTheHeapOnceTuned();

private:
    // Bytes the heap gave back when 24 buffers of 96 KiB (the size of a compressor's work areas,
    // below the size that gets memory of its own) were taken and freed again.
    static long long heapGivenBack();
};

long long TestHeapTuning::heapGivenBack()
{
    std::vector<void*> blocks;
    for (int i = 0; i < 24; ++i) {
        void* block = std::malloc(96 * 1024);
        std::memset(block, 1, 96 * 1024);
        blocks.push_back(block);
    }
    const long long before = static_cast<long long>(mallinfo2().arena);
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
    return before - static_cast<long long>(mallinfo2().arena);
}

void TestHeapTuning::freedBuffersStayInTheHeapOnceTuned()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("The address sanitizer replaces the C library's heap that this tunes.");
#endif
    // Untuned, the freed top of the heap goes back at once: the cost a recording paid per chunk.
    QVERIFY(heapGivenBack() >= 1024 * 1024);
    tuneHeapTrimming();
    QCOMPARE(heapGivenBack(), 0LL);
    QCOMPARE(heapGivenBack(), 0LL);
}

QTEST_GUILESS_MAIN(TestHeapTuning)
#include "tst_HeapTuning.moc"
