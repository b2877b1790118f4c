/*
 * Forks a child for each deliberate memory fault, lets the installed crash handler write
 * logs/crash.log there, and has the parent check the signal that ended the child and the report
 * text. The child never returns into the test framework: it dies by the signal or leaves through
 * _exit. The last two tests skip the fork and call buildCrashReport with hand-made or missing
 * fault data.
 */
#include "platform/CrashHandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Volatile twice: the pointer is loaded at run time, so the compiler cannot treat it as a known
// null, and the access through it is kept even when the value read is unused.
volatile int* volatile nullTarget = nullptr;

// The faults are meant: the sanitizers must let them reach the crash handler.
[[noreturn]] __attribute__((noinline, no_sanitize("undefined"))) void crashInChild(const QByteArray& folder, bool write, int* protectedPage)
{
    // Only the child changes its working folder, and it does so before the handler is installed;
    // the parent looks for logs/crash.log below this folder.
    if (chdir(folder.constData()) != 0)
        _exit(3);
    installCrashHandler();
    // A page takes precedence over the write flag, which then has no effect.
    if (protectedPage) {
        *reinterpret_cast<volatile int*>(protectedPage) = 1;
    } else if (write) {
        *nullTarget = 1;
    } else {
        volatile int value = *nullTarget;
        (void)value;
    }
    // A normal exit, here or with 3 above, reaches the parent as signal 0 and so fails its
    // comparison with SIGSEGV.
    _exit(4); // not reached
}

QString runCrashingChild(const QString& folder, bool write, int* protectedPage, int* signalOut)
{
    QDir().mkpath(folder);
    // A report left by an earlier run would otherwise pass for this child's.
    QFile::remove(folder + "/logs/crash.log");
    const QByteArray path = QFile::encodeName(folder);
    const pid_t pid = fork();
    if (pid == 0)
        crashInChild(path, write, protectedPage);
    int status = 0;
    // The report is read only once the child has ended, so it is not seen half written.
    waitpid(pid, &status, 0);
    *signalOut = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    QFile report(folder + "/logs/crash.log");
    // A missing report gives an empty string, which the caller checks for.
    if (!report.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(report.readAll());
}

} // namespace

class TestCrashReport : public QObject
{
    Q_OBJECT

private slots:
    void faultWritesReportAndEndsProcess_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("protectedPage");
        QTest::addColumn<QString>("accessKind");
        QTest::newRow("read of address 0") << false << false << "Read";
        QTest::newRow("write to address 0") << true << false << "Write";
        QTest::newRow("write to a read-only page") << true << true << "Write";
    }

    void faultWritesReportAndEndsProcess()
    {
        QFETCH(bool, write);
        QFETCH(bool, protectedPage);
        QFETCH(QString, accessKind);

        int* page = nullptr;
        if (protectedPage) {
            // Mapped before the fork, so the child has the page at the same address and the parent
            // knows which address the report must name.
            page = static_cast<int*>(mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
            QVERIFY(page != MAP_FAILED);
        }
        int signal = 0;
        // The row's name doubles as the folder name, which keeps the rows' reports apart.
        const QString folder = QDir::current().absoluteFilePath(QTest::currentDataTag());
        const QString report = runCrashingChild(folder, write, page, &signal);
        if (page)
            munmap(page, 4096);

        QCOMPARE(signal, SIGSEGV);
        QVERIFY2(!report.isEmpty(), "no crash.log written");
        const QStringList lines = report.split('\n');
        QVERIFY(lines.at(0).startsWith("Linux:  "));
        // Links are resolved, since the report is expected to hold the executable's real path.
        const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
        QCOMPARE(lines.at(1), "Process:  " + exe);
        QVERIFY2(QRegularExpression("^Exception Addr: [0-9A-F]{16} Module: " + QRegularExpression::escape(exe) + "$")
                     .match(lines.at(2))
                     .hasMatch(),
                 qPrintable(lines.at(2)));
        QCOMPARE(lines.at(3), QString("Exception Code:  00000000C0000005"));
        // Sixteen upper-case digits padded with zeros: a page at 0x7f12ab340000 is expected as
        // 00007F12AB340000.
        const QString address = page ? QString("%1").arg(quintptr(page), 16, 16, QChar('0')).toUpper()
                                     : QString(16, QChar('0'));
        QCOMPARE(lines.at(4), accessKind + " Address:  " + address);
        QVERIFY(QRegularExpression("^Instruction: ( [0-9A-F]{2}){32}$").match(lines.at(5)).hasMatch());
        QCOMPARE(lines.at(6), QString("Registers: "));
        QVERIFY(QRegularExpression("^RAX: [0-9A-F]{16}  RBX: [0-9A-F]{16}  RCX: [0-9A-F]{16}  RDX: [0-9A-F]{16}$")
                    .match(lines.at(7))
                    .hasMatch());
        QVERIFY(QRegularExpression("^RSI: [0-9A-F]{16}  RDI: [0-9A-F]{16}  RSP: [0-9A-F]{16}  RBP: [0-9A-F]{16}$")
                    .match(lines.at(8))
                    .hasMatch());
        QVERIFY(QRegularExpression("^RIP: [0-9A-F]{16}  EFlags:[0-9A-F]{16}$").match(lines.at(9)).hasMatch());
        // A line end after the tenth line would make split return an eleventh, empty entry.
        QCOMPARE(lines.size(), 10); // no final line end
    }

    void secondCrashReplacesFirst()
    {
        int signal = 0;
        const QString folder = QDir::current().absoluteFilePath("twice");
        runCrashingChild(folder, true, nullptr, &signal);
        const QString second = runCrashingChild(folder, false, nullptr, &signal);
        QVERIFY(second.contains("Read Address:"));
        QVERIFY(!second.contains("Write Address:"));
    }

    // Runs in the test process itself, so a fault while reading the instruction bytes would end
    // the whole program. Address 0 belongs to no module, hence no module name.
    void unreadableCodeIsShownWithoutFaultingAgain()
    {
        char text[4096];
        siginfo_t info{};
        info.si_signo = SIGSEGV;
        ucontext_t context{};
        context.uc_mcontext.gregs[REG_RIP] = 0; // a call through a null function pointer
        const std::size_t length = buildCrashReport(text, sizeof text, SIGSEGV, &info, &context);
        const QString report = QString::fromUtf8(text, int(length));
        QVERIFY(report.contains("Instruction:  ?? ??"));
        QVERIFY(!report.contains(" Module: "));
    }

    void withoutExceptionInformationOnlyVersionAndProcess()
    {
        char text[4096];
        const std::size_t length = buildCrashReport(text, sizeof text, SIGSEGV, nullptr, nullptr);
        const QStringList lines = QString::fromUtf8(text, int(length)).split('\n');
        // Two lines of text, the second closed by a line end, which yields the empty third entry.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(1).startsWith("Process:  "));
        QVERIFY(lines.at(2).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCrashReport)
#include "tst_CrashReport.moc"
