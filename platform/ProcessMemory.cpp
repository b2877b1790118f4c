/*
 * Takes the resident page count from /proc and turns it into bytes; 0 stands for a failed read
 * too.
 */
#include "platform/ProcessMemory.h"

#include <cstdio>

#if defined(__linux__)
#include <unistd.h>
#endif

std::int64_t ProcessMemory::residentBytes()
{
#if defined(__linux__)
    // The second field of statm: resident pages.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long long size = 0;
    long long resident = 0;
    const int read = std::fscanf(statm, "%lld %lld", &size, &resident);
    std::fclose(statm);
    if (read != 2)
        return 0;
    // statm counts pages, not bytes: 1000 pages of 4096 bytes give 4096000.
    return std::int64_t(resident) * std::int64_t(sysconf(_SC_PAGESIZE));
#else
    return 0;
#endif
}
