/*
 * Gives file tests a scratch folder, a way to run outside programs and a sheet with known content.
 * The folder is relative to the current directory, so that must stay the same between emptying it
 * and asking for paths. Filling the sheet saves a picture there, so the folder has to exist first.
 */
#include "tests/editors/spreadsheet/SpreadsheetFileFixture.h"

#include "editors/spreadsheet/ConditionalFormat.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "tests/editors/spreadsheet/SpreadsheetFixture.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTableWidget>
#include <QtTest>

namespace {

QImage picture(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}

namespace SpreadsheetFileFixture {

void freshOutFolder()
{
    QDir(QStringLiteral("out")).removeRecursively();
    QDir().mkpath(QStringLiteral("out"));
}

QString path(const QString& name)
{
    return QDir::current().absoluteFilePath(QStringLiteral("out/") + name);
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // A program that cannot start, runs over 60 seconds or exits with a non-zero code gives a
    // "<... failed: ...>" text instead of output, so a comparison in a test shows the reason.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The cells written here must already have items, since the pointers from item() are used
// directly.
void fillSheet(SpreadsheetFixture& f)
{
    QTableWidget* t = f.table();
    QTableWidgetItem* title = f.item(0, 0);
    title->setData(Qt::EditRole, QStringLiteral("Title <1>"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(14);
    title->setFont(bold);
    title->setForeground(QColor(Qt::red));
    title->setBackground(QColor(Qt::yellow));
    title->setData(Qt::TextAlignmentRole, int(Qt::AlignHCenter | Qt::AlignVCenter));
    f.item(0, 1)->setData(Qt::EditRole, QStringLiteral("5"));
    f.item(1, 1)->setData(Qt::EditRole, QStringLiteral("7"));
    f.item(2, 1)->setData(Qt::EditRole, QStringLiteral("=SUM(B1:B2)"));
    f.item(0, 2)->setData(Qt::EditRole, QStringLiteral("=IF(B1==5, 'yes', 'no')"));
    f.item(0, 3)->setData(Qt::EditRole, QStringLiteral("merged"));
    // Dropping the old selection leaves just D1:F2 (rows 0-1, columns 3-5) for the merge.
    t->clearSelection();
    t->setRangeSelected(QTableWidgetSelectionRange(0, 3, 1, 5), true);
    f.trigger("mergeCellsAction");
    const QString file = path(QStringLiteral("blue.png"));
    // On failure QVERIFY returns from this function, leaving the sheet without picture and rules.
    QVERIFY(picture(30, 20, Qt::blue).save(file));
    f.clickCell(4, 1);
    // The answer is prepared before the action that asks for the file.
    SpreadsheetFixture::answerFileDialog(file);
    f.trigger("insertImageAction");
    // With B1 = 5 and B2 = 7, the first condition holds and the second does not.
    f.window()->conditionalFormats << ConditionalFormat{QStringLiteral("B1<=5")} << ConditionalFormat{QStringLiteral("B2!=7")};
}

}
