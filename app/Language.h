#pragma once

#include <QString>

class QTranslator;

// The language of the user texts, chosen once at start-up from the registry value "Lang": "cn"
// installs the program's Chinese catalogue and Qt's own, both from the working folder.
class Language
{
public:
    // Reads "Lang" (the system language when it is empty), writes the choice to the debug output
    // and, for "cn", loads "./Zantor_zh_CN.qm" and "./qtbase_zh_CN.qm" into the two translators and
    // installs both (a file that fails to load leaves its translator empty). Returns the choice.
    static QString install(QTranslator& appTranslator, QTranslator& qtTranslator);
};
