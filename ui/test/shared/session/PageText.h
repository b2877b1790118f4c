#pragma once

#include <QString>

// The user text of a page whose parts are shared by a family of pages (the motor pages, the two
// ride-through pages): the translation under the page's own class name where the catalogue holds
// one, else the one the family shares, under the context where the shared parts mark their texts
// for the catalogue (QT_TRANSLATE_NOOP(sharedContext, ...)).
QString pageText(const char* pageContext, const char* sharedContext, const char* source);
