// Sanitizer build only: the leak checker runs last at exit and stops every thread of the process
// to scan it. A QThread reports itself finished (and wait() returns) a moment before its system
// thread is gone, so a test that ends a thread just before it exits can leave one dying while the
// checker stops the world. The programs wait, up to two seconds, for their other threads to be
// gone, so that the check sees the main thread alone. Registered before main, this runs after
// Qt's own exit clean-up and before the leak check, which was registered earlier still.
#include <cstdlib>
#include <dirent.h>
#include <unistd.h>

namespace {

int threadCount()
{
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return 1;
    int count = 0;
    while (const dirent* entry = readdir(tasks))
        if (entry->d_name[0] != '.')
            ++count;
    closedir(tasks);
    return count;
}

void waitForOtherThreads()
{
    for (int i = 0; i < 200 && threadCount() > 1; ++i)
        usleep(10000);
}

[[maybe_unused]] const int registered = std::atexit(waitForOtherThreads);

} // namespace
