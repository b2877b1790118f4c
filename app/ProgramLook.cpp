#include "app/ProgramLook.h"

#include "toolkit/widgets/ComboPopupFit.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

const char* const fontPath = "./res/fonts/NotoSansCJK-Regular.ttc";
// The collection holds the font in several regional forms; the program's texts are English and
// simplified Chinese.
const char* const family = "Noto Sans CJK SC";
const int pointSize = 9;

}

QString installProgramFont()
{
    static QString installed;
    if (!installed.isEmpty())
        return installed;
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(fontPath));
    if (id < 0) {
        qWarning("The program's font %s could not be loaded: the desktop's font is used", fontPath);
        return QString();
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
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
