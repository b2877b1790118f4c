#pragma once

#include <QString>

// The save dialog of project files. A project is found again only under the extension the Open
// dialog lists, so the chosen name always ends in ".mv": the dialog adds it to a name without a
// suffix, and whatever dialog answered (Qt's own or the desktop's, which may ignore the default
// suffix), a name that does not end in ".mv" gets it added here.
class ProjectSaveDialog
{
public:
    static constexpr const char* kExtension = "mv";

    // Asks with caption (no parent, the working folder, the filter "project file(*.mv)") and
    // returns the file to write, ending in ".mv"; empty when the user cancelled. When the name
    // had to be completed here and that file exists, the user is asked before it is replaced;
    // a "No" returns empty.
    static QString ask(const QString& caption);

    // name unchanged when it ends in ".mv" (in any case), else name followed by ".mv".
    static QString withExtension(const QString& name);
};
