// The project's document file ("tmp.ini" inside a project archive): devices, tests and the dock
// layouts compressed inside it.
#include "app/DocFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::writeInput(data, size, QStringLiteral(".ini"));
    DocFile doc;
    if (doc.load(path)) {
        // A loaded document is usable: every record can be removed under its key.
        for (const QString& id : doc.equipments.orderedKeys())
            if (!doc.removeEquipment(id))
                std::abort();
        for (const QString& id : doc.tests.orderedKeys())
            if (!doc.removeTest(id))
                std::abort();
    }
    return 0;
}
