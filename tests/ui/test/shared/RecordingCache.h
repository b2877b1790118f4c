#pragma once

class QString;

// The pyramid cache group "cache" of a recording file, as the tests of the recording pages remove
// it (so that an import rebuilds it) and look for it afterwards.
bool removeCache(const QString& path);
bool hasCache(const QString& path);
