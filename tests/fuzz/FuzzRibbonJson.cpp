// The ribbon definition file ("ribbon.json") read and built into a ribbon bar.
#include "app/RibbonBuilder.h"
#include "libs/ribbon/SARibbonBar.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QAction>
#include <QIcon>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::writeInput(data, size, QStringLiteral(".json"));
    const QJsonObject ribbon = RibbonBuilder::readDefinition(path);
    // Declared before the builder, so it outlives the callback that refers to it; as parent of
    // each QAction made there, it deletes them on return.
    SARibbonBar bar;
    RibbonBuilder builder(
        &bar, [&bar](const QString& text, const QString&) { return new QAction(text, &bar); },
        [](const QString&, bool) {});
    // A key that is missing or holds no array yields an empty array here.
    builder.addCategories(ribbon.value(QStringLiteral("categorys")).toArray());
    builder.addContextCategories(ribbon.value(QStringLiteral("context_category")).toArray());
    return 0;
}
