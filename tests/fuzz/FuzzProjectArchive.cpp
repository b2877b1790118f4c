// A project file ("*.mv", a zip archive) opened: extracted into a project folder, which must never
// gain anything outside it.
#include "app/ProjectArchive.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString archive = FuzzSupport::writeInput(data, size, QStringLiteral(".mv"));
    const QString root = FuzzSupport::freshFolder(QStringLiteral("archive"));
    const QString folder = root + QStringLiteral("/project/tmp");
    QString error;
    // A small limit: the fuzzer's inputs are small, and what passes it is a fault to find.
    ProjectArchive::extract(archive, folder, &error, 16 * 1024 * 1024);
    ProjectArchive::entries(archive);
    // Nothing but the project folder may appear next to it, nor anything above it.
    const auto only = [](const QString& path, const QString& name) {
        const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        return entries.isEmpty() || entries == QStringList{name};
    };
    if (!only(root, QStringLiteral("project")) || !only(root + QStringLiteral("/project"), QStringLiteral("tmp")))
        std::abort();
    return 0;
}
