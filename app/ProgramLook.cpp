/*
 * Sets the application font and the width of combo box pop-ups. The font comes from the desktop
 * when fontconfig already lists the same file, otherwise from the staged copy.
 * installProgramFont() remembers the family it set, so later calls return it without loading
 * again.
 */
#include "app/ProgramLook.h"

#include "toolkit/widgets/ComboPopupFit.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace {

// Relative, so it is resolved against the current working directory.
const char* const fontPath = "./res/fonts/NotoSansCJK-Regular.ttc";
// The collection holds the font in several regional forms; the program's texts are English and
// simplified Chinese.
const char* const family = "Noto Sans CJK SC";
const int pointSize = 9;

// Whether the desktop's fonts list `family` from a file of the same name and size as `path`.
bool desktopHasFontFile(const QString& path, const char* family)
{
    // Without the staged file there is nothing to compare with, and fontconfig is not asked.
    const QFileInfo ours(path);
    if (!ours.isFile())
        return false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    // Only the file path is requested for each match, as nothing else is compared.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    bool found = false;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcChar8* file = nullptr;
        // The string belongs to the pattern: it is not freed here and must be read before the font
        // set is destroyed.
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file)
            continue;
        const QFileInfo theirs(QString::fromUtf8(reinterpret_cast<const char*>(file)));
        found = theirs.fileName() == ours.fileName() && theirs.size() == ours.size();
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

}

QString installProgramFont()
{
    // Stays empty after a failed load, so the next call tries again.
    static QString installed;
    if (!installed.isEmpty())
        return installed;
    if (desktopHasFontFile(QString::fromLatin1(fontPath), family)) {
        QApplication::setFont(QFont(QString::fromLatin1(family), pointSize));
        installed = QString::fromLatin1(family);
        return installed;
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(fontPath));
    if (id < 0) {
        qWarning("The program's font %s could not be loaded: the desktop's font is used", fontPath);
        return QString();
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // Prefers the wanted regional form over whichever family the collection lists first; value(0)
    // gives an empty string if there is none.
    const QString chosen = families.contains(QLatin1String(family)) ? QString::fromLatin1(family) : families.value(0);
    QFont font(chosen, pointSize);
    QApplication::setFont(font);
    installed = chosen;
    return installed;
}

void installProgramLook()
{
    installProgramFont();
    ComboPopupFit::fitEveryComboBox();
}
