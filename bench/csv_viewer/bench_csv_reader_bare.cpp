// The bare anchor of bench_csv_reader: the same table read by a plain program. The file is mapped
// into memory, its lines counted, and every field after the first of every line read as a number
// (std::from_chars, or strtod when asked) into one array per column; the text stays mapped, so
// that any cell can be read again. Prints "<seconds> <peak MiB> <checksum>".
//
//   bench_csv_reader_bare file.csv [strtod]
#include <sys/mman.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const bool useStrtod = argc > 2 && std::strcmp(argv[2], "strtod") == 0;
    const auto start = std::chrono::steady_clock::now();
    const int fd = open(argv[1], O_RDONLY);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0)
        return 1;
    const size_t size = size_t(info.st_size);
    const char* text = static_cast<const char*>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0));
    if (text == MAP_FAILED)
        return 1;
    madvise(const_cast<char*>(text), size, MADV_SEQUENTIAL);
    const char* end = text + size;
    const char* p = static_cast<const char*>(memchr(text, '\n', size));
    if (!p)
        return 1;
    size_t columns = 0;
    for (const char* q = text; q < p; ++q)
        columns += *q == ',';
    ++p;
    size_t lines = 0;
    for (const char* q = p; q < end; ++lines) {
        const void* nl = memchr(q, '\n', size_t(end - q));
        q = nl ? static_cast<const char*>(nl) + 1 : end;
    }
    std::vector<std::vector<double>> values(columns);
    for (auto& column : values)
        column.reserve(lines);
    while (p < end) {
        const void* found = memchr(p, '\n', size_t(end - p));
        const char* lineEnd = found ? static_cast<const char*>(found) : end;
        const char* field = static_cast<const char*>(memchr(p, ',', size_t(lineEnd - p)));
        for (size_t c = 0; c < columns; ++c) {
            double v = 0;
            if (field && field < lineEnd) {
                ++field;
                const void* comma = memchr(field, ',', size_t(lineEnd - field));
                const char* fieldEnd = comma ? static_cast<const char*>(comma) : lineEnd;
                if (useStrtod)
                    v = std::strtod(field, nullptr); // stops at the ',' or line end
                else
                    std::from_chars(field, fieldEnd, v);
                field = fieldEnd;
            }
            values[c].push_back(v);
        }
        p = lineEnd + 1;
    }
    double checksum = 0;
    for (const auto& column : values)
        for (double v : column)
            checksum += v;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.4f %.1f %.6g\n", seconds, peakMiB(), checksum);
    munmap(const_cast<char*>(text), size);
    close(fd);
    return 0;
}
