#pragma once

#include <QStringList>

// What the readability walk still finds in Chinese only, beyond what it finds in English too: each
// named once with why it stays, to be struck from here when mended.
namespace ReadableInChinese {

const QStringList stillOpen = {};

}
