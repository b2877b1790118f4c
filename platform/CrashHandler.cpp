/*
 * Writes a short text report when the process dies of a memory, arithmetic or illegal-instruction
 * signal. installCrashHandler() registers the handler and a separate stack for it; on a signal the
 * handler has buildCrashReport() fill a static buffer, writes that to logs/crash.log and raises
 * the signal again. As the heap may be damaged by then, the code here works in fixed buffers and
 * with system calls, and takes no memory of its own. Text too long for its buffer is cut rather
 * than treated as an error.
 */
#include "platform/CrashHandler.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <ucontext.h>
#include <unistd.h>

namespace {

// A tiny append-only text buffer for the crash path.
struct ReportText
{
    char* data;
    std::size_t capacity;
    // Length without the closing zero; it stays below capacity.
    std::size_t size = 0;

    // Needs a capacity of at least 1, because the closing zero is written even when nothing else
    // fits. What does not fit is dropped silently.
    void add(const char* text)
    {
        while (*text && size + 1 < capacity)
            data[size++] = *text++;
        data[size] = '\0';
    }

    // Takes at most 16 digits, the room in buf. Digits are filled from the right, with leading
    // zeros, and higher ones are lost: 9 with two digits gives "09", 0x1234 gives "34".
    void addHex(unsigned long long value, int digits)
    {
        char buf[17];
        for (int i = digits - 1; i >= 0; --i) {
            buf[i] = "0123456789ABCDEF"[value & 0xF];
            value >>= 4;
        }
        buf[digits] = '\0';
        add(buf);
    }
};

// The exception codes a reader of these reports knows, chosen from the signal.
unsigned long long exceptionCodeFor(int signalNumber, int code)
{
    switch (signalNumber) {
    case SIGSEGV:
    case SIGBUS:
        return 0xC0000005ULL; // access violation
    case SIGFPE:
        // Any SIGFPE other than an integer division by zero gets the second code.
        return code == FPE_INTDIV ? 0xC0000094ULL : 0xC0000090ULL; // divide by zero / float invalid
    case SIGILL:
        return 0xC000001DULL; // illegal instruction
    default:
        // Signal 6, for example, would give 0xE0000006.
        return 0xE0000000ULL | unsigned(signalNumber);
    }
}

bool readOwnMemory(void* target, const void* source, std::size_t length)
{
    // process_vm_readv reports an unreadable range as an error instead of faulting again.
    iovec local{target, length};
    iovec remote{const_cast<void*>(source), length};
    // A partial read counts as a failure too, so on true the whole target is filled.
    return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == ssize_t(length);
}

// Moves p to the first character that is no hexadecimal digit, so the caller can check the
// separator there; without digits the result is 0.
unsigned long long parseHex(const char*& p)
{
    unsigned long long value = 0;
    for (;; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9')
            value = value * 16 + unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = value * 16 + unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value = value * 16 + unsigned(c - 'A' + 10);
        else
            return value;
    }
}

char reportBuffer[8192];
// The handler's stack. It has to hold the local buffers of the functions above and below, of which
// the largest is the 4096 bytes used to read the maps.
char altStack[64 * 1024];

} // namespace

// Finds the file mapped at an address by reading /proc/self/maps in pieces. On false, path is an
// empty string (unless capacity is 0) and base is not touched, so the caller gives base a value
// first.
bool moduleNameForAddress(unsigned long long address, char* path, std::size_t capacity,
                          unsigned long long* base)
{
    if (capacity == 0)
        return false;
    path[0] = '\0';
    const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buf[4096];
    char line[1024];
    // Kept outside the read loop, since a line may begin in one piece and end in the next.
    std::size_t lineLength = 0;
    bool found = false;
    ssize_t n;
    while (!found && (n = read(fd, buf, sizeof buf)) > 0) {
        for (ssize_t i = 0; i < n && !found; ++i) {
            if (buf[i] != '\n') {
                // The rest of an overlong line is dropped up to its newline. The address range
                // stands at the front, so only the end of the path can suffer.
                if (lineLength + 1 < sizeof line)
                    line[lineLength++] = buf[i];
                continue;
            }
            line[lineLength] = '\0';
            lineLength = 0;
            // "start-end perms offset dev inode   path"
            const char* p = line;
            const unsigned long long start = parseHex(p);
            if (*p != '-')
                continue;
            ++p;
            const unsigned long long end = parseHex(p);
            // The end is exclusive: a mapping 1000-2000 holds 1fff but not 2000.
            if (address < start || address >= end)
                continue;
            const char* slash = std::strchr(p, '/');
            if (!slash)
                break; // anonymous memory: no module
            std::size_t k = 0;
            while (slash[k] && k + 1 < capacity) {
                path[k] = slash[k];
                ++k;
            }
            path[k] = '\0';
            // The module's base is the start of its first mapping.
            *base = start;
            found = true;
        }
    }
    close(fd);
    return found;
}

// Returns the length without the closing zero. Without info or context, or on a processor other
// than x86-64, the report ends after the system and process lines.
std::size_t buildCrashReport(char* buffer, std::size_t capacity, int signalNumber, const siginfo_t* info,
                             const void* context)
{
    ReportText text{buffer, capacity};
    if (capacity == 0)
        return 0;
    buffer[0] = '\0';

    struct utsname name;
    text.add("Linux:  ");
    if (uname(&name) == 0) {
        text.add(name.release);
        text.add(", ");
        text.add(name.version);
        text.add(", ");
        text.add(name.machine);
    }
    text.add("\n");

    char exe[1024];
    // readlink() adds no closing zero, so one byte is held back for it; a failure leaves the name
    // empty.
    const ssize_t exeLength = readlink("/proc/self/exe", exe, sizeof exe - 1);
    exe[exeLength > 0 ? exeLength : 0] = '\0';
    text.add("Process:  ");
    text.add(exe);
    text.add("\n");

    if (!info || !context)
        return text.size;

#if defined(__x86_64__)
    const auto* uc = static_cast<const ucontext_t*>(context);
    const greg_t* r = uc->uc_mcontext.gregs;
    const unsigned long long pc = static_cast<unsigned long long>(r[REG_RIP]);

    text.add("Exception Addr: ");
    text.addHex(pc, 16);
    char module[512];
    unsigned long long base = 0;
    if (moduleNameForAddress(pc, module, sizeof module, &base)) {
        text.add(" Module: ");
        text.add(module);
    }
    const unsigned long long code = exceptionCodeFor(signalNumber, info->si_code);
    text.add("\nException Code:  ");
    text.addHex(code, 16);
    text.add("\n");
    // Holds for SIGSEGV and SIGBUS alike, the two signals for which si_addr is printed as the
    // address accessed.
    if (code == 0xC0000005ULL) {
        // Bit 1 of the page-fault error code is set for a write.
        const bool write = (static_cast<unsigned long long>(r[REG_ERR]) & 2ULL) != 0;
        // An error code of 6 has the bit set and gives "Write"; 4 gives "Read". A jump to an
        // unmapped address also appears as "Read", since it is no write.
        text.add(write ? "Write" : "Read");
        text.add(" Address:  ");
        text.addHex(reinterpret_cast<std::uintptr_t>(info->si_addr), 16);
        text.add("\n");
    }

    text.add("Instruction: ");
    unsigned char bytes[32];
    const bool readable = readOwnMemory(bytes, reinterpret_cast<const void*>(pc), sizeof bytes);
    for (unsigned char byte : bytes) {
        text.add(" ");
        if (readable)
            text.addHex(byte, 2);
        else
            text.add("??");
    }

    text.add("\nRegisters: ");
    // A label that begins with a newline starts a new output line; null labels fill up the last
    // row and are skipped.
    const struct
    {
        const char* label;
        int reg;
    } rows[3][4] = {{{"\nRAX: ", REG_RAX}, {"  RBX: ", REG_RBX}, {"  RCX: ", REG_RCX}, {"  RDX: ", REG_RDX}},
                    {{"\nRSI: ", REG_RSI}, {"  RDI: ", REG_RDI}, {"  RSP: ", REG_RSP}, {"  RBP: ", REG_RBP}},
                    {{"\nRIP: ", REG_RIP}, {"  EFlags:", REG_EFL}, {nullptr, 0}, {nullptr, 0}}};
    for (const auto& row : rows) {
        for (const auto& cell : row) {
            if (!cell.label)
                continue;
            text.add(cell.label);
            unsigned long long value = static_cast<unsigned long long>(r[cell.reg]);
            // Keeps the low 32 bits, so the upper eight of the 16 digits print as zeros.
            if (cell.reg == REG_EFL)
                value &= 0xFFFFFFFFULL;
            text.addHex(value, 16);
        }
    }
#else
    (void)signalNumber;
#endif
    return text.size;
}

void crashExceptionFilter(int signalNumber, siginfo_t* info, void* context)
{
    const std::size_t length = buildCrashReport(reportBuffer, sizeof reportBuffer, signalNumber, info, context);
    // The path is relative to the working directory at the time of the crash. The result is
    // ignored, as the folder usually exists already; if it cannot be made, open() fails and no
    // report is written.
    mkdir("logs", 0777);
    // O_TRUNC leaves only the latest crash in the file.
    const int fd = open("logs/crash.log", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        std::size_t written = 0;
        // write() may take only part of the buffer, so it is repeated from where it stopped; an
        // error ends the loop with what was written so far.
        while (written < length) {
            const ssize_t n = write(fd, reportBuffer + written, length - written);
            if (n <= 0)
                break;
            written += std::size_t(n);
        }
        close(fd);
    }
    // The handler was installed with SA_RESETHAND: re-raising ends the process with the signal.
    raise(signalNumber);
}

void installCrashHandler()
{
    stack_t stack{};
    stack.ss_sp = altStack;
    stack.ss_size = sizeof altStack;
    // Set before the handlers, so that the first signal finds it. It applies to the calling thread
    // only; elsewhere the handler runs on the thread's ordinary stack.
    sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_sigaction = crashExceptionFilter;
    // SA_SIGINFO supplies the info and context the report is made from. SA_ONSTACK lets the
    // handler run after a stack overflow, when the ordinary stack has no room left. SA_RESETHAND
    // restores the default action, without which the final raise() would enter the handler again.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    // No further signals are blocked, but the one being handled is, so the raise() in the handler
    // takes effect when it returns.
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        sigaction(sig, &action, nullptr);
}
