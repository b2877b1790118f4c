#include "platform/Registry.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/KilledInsideTheWrite.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/views/acquisition/QctrFixture.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/acquisition/Qctr.h"
#include "views/paramtree/ParamTreeXml.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

// The acquisition control panel's files: the model's parameter file read, refused when it is
// missing, damaged or past its bounds, written whole or not at all (a full device, a process killed
// inside the write, a file that would not load again), shared by two pages of one model, and the
// device's project copy.
class TstQctrParameterFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void missingOrDamagedFileIsReported_data();
    void missingOrDamagedFileIsReported();
    void applyOnAFullDeviceKeepsTheFileAndSaysSo();
    void pageOpenKilledInsideTheWriteKeepsTheFile();
    void aFileThatWouldNotLoadAgainIsNotWritten();
    void twoPagesOfOneModelKeepTheirChoices();
    void projectCopyIsLoadedWithoutTouchingTheModelFile();
};

using QctrFixture::inFile;
using QctrFixture::item;
using QctrFixture::kTree;
using QctrFixture::modelFile;
using QctrFixture::writeFile;

namespace {
// The model's file with many parameters (some 30 KB).
QByteArray largeTree()
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Meter><Conventional><Voltage>";
    for (int i = 1; i <= 400; ++i)
        text += "<U" + QByteArray::number(i) + " Name=\"U," + QByteArray::number(i) + "\" Color=\"ffff0000\" Checked=\""
                + (i <= 2 ? "1" : "0") + "\"/>";
    return text + "</Voltage></Conventional></Meter>\n";
}

// The child of pageOpenKilledInsideTheWrite: a page opened while no file may grow past 4 KB; its
// apply writes the model's file and is killed inside the write. A page of another model opened
// before it has whatever the first window reads and caches done.
int openUntilKilled()
{
    Registry::setValue(QStringLiteral("Lang"), QStringLiteral("en"));
    MessageBoxAnswerer answer(QMessageBox::Ok);
    {
        Qctr warm(QStringLiteral("Warm"));
    }
    KilledInsideTheWrite::limitFilesTo(4096);
    Qctr panel(QStringLiteral("Meter"));
    return 3;
}

QStringList checkedNames(QTreeWidget* tree)
{
    QStringList names;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked)
            names << (*it)->text(0);
    return names;
}
}

void TstQctrParameterFile::init()
{
    QctrFixture::freshFolders();
}

void TstQctrParameterFile::missingOrDamagedFileIsReported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("detail");
    QTest::newRow("missing") << QByteArray() << "Failed to open ./config/Meter.xml";
    QTest::newRow("damaged") << QByteArray("<?xml version=\"1.0\"?>\n<Meter><C><G>\n<U1 Checked=\"1\"")
                             << "./config/Meter.xml does not load: line 3";
    QByteArray deep = "<?xml version=\"1.0\"?>\n";
    for (int i = 0; i < 100000; ++i)
        deep += "<Meter>";
    QTest::newRow("nested 100000 deep") << deep << "./config/Meter.xml nests its elements deeper than 16 levels";
}

void TstQctrParameterFile::missingOrDamagedFileIsReported()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, detail);
    if (content.isEmpty())
        QFile::remove(QStringLiteral("config/Meter.xml"));
    else
        writeFile(QStringLiteral("config/Meter.xml"), content);
    QString informative;
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            informative = box->text() + QLatin1Char('|') + box->informativeText();
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer->start(20);
    Qctr panel(QStringLiteral("Meter"));
    delete timer;
    QVERIFY2(informative.startsWith(QStringLiteral("Configuration file error!|") + detail), qPrintable(informative));
    QCOMPARE(panel.tree->topLevelItemCount(), 0);
    QCOMPARE(panel.itemCommand, QStringLiteral(":NUMERIC:NORMAL:NUMBER 0;:NUMERIC:NORMAL:\r\n"));
    // The empty tree never replaces the file.
    QCOMPARE(modelFile(), content);
}

// The device takes no more: the apply says so with the system's reason, and the model's file is
// the one written before, whole; nothing else is left beside it.
void TstQctrParameterFile::applyOnAFullDeviceKeepsTheFileAndSaysSo()
{
    writeFile(QStringLiteral("config/Meter.xml"), largeTree());
    Qctr panel(QStringLiteral("Meter"));
    const QByteArray before = modelFile();
    QVERIFY(before.contains("<U400 "));
    item(panel, "U3")->setCheckState(0, Qt::Checked);
    QSignalSpy applied(&panel, &Qctr::axisInit);
    MessageBoxAnswerer answer(QMessageBox::Ok);
    {
        FileSizeLimit full(4096);
        panel.pushBtnAxis->click();
    }
    QCOMPARE(answer.details.size(), 2);
    QCOMPARE(answer.seen.last(), QStringLiteral("Prompt|Configuration file error!"));
    QCOMPARE(answer.details.last(),
             QStringLiteral("Configuration file error!|./config/Meter.xml could not be written: File too large"));
    QCOMPARE(modelFile(), before);
    QCOMPARE(QDir(QStringLiteral("config")).entryList(QDir::Files | QDir::Hidden), QStringList{"Meter.xml"});
    // The selection still goes to the page; the next apply with room writes it.
    QCOMPARE(applied.size(), 1);
    panel.pushBtnAxis->click();
    QCOMPARE(answer.seen.size(), 3);
    QCOMPARE(inFile("U3"), QStringLiteral("U,3|ffff0000|1"));
}

// The process is killed inside the write of the page's apply at its opening: the model's file is
// the one before, whole, and the next page loads it.
void TstQctrParameterFile::pageOpenKilledInsideTheWriteKeepsTheFile()
{
    writeFile(QStringLiteral("config/Meter.xml"), largeTree());
    writeFile(QStringLiteral("config/Warm.xml"), largeTree());
    QString output;
    QVERIFY2(KilledInsideTheWrite::runChild({QStringLiteral("--open-until-killed")}, &output), qPrintable(output));
    // The page of the other model wrote its file in the tree's own form; this one's is untouched.
    QVERIFY(QFileInfo(QStringLiteral("config/Warm.xml")).size() > largeTree().size());
    QCOMPARE(modelFile(), largeTree());
    QCOMPARE(QDir(QStringLiteral("config")).entryList(QDir::Files | QDir::Hidden), (QStringList{"Meter.xml", "Warm.xml"}));
    Qctr panel(QStringLiteral("Meter"));
    QCOMPARE(panel.itemCommand, QStringLiteral(":NUMERIC:NORMAL:NUMBER 2;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 U,2;\r\n"));
    QVERIFY(modelFile().contains("<U400 "));
}

// A model's file of exactly the read bound loads; written back in the tree's own form it would be
// past the bound, so it is not written, the page says why, and the file loads again.
void TstQctrParameterFile::aFileThatWouldNotLoadAgainIsNotWritten()
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Meter><Conventional><Voltage>"
                            "<U1 Name=\"U,1\" Color=\"ffff0000\" Checked=\"1\"/><U2 Name=\"";
    const QByteArray tail = "\" Checked=\"0\"/></Voltage></Conventional></Meter>\n";
    const QByteArray bound = head + QByteArray(int(ParamTreeXml::MaxFileBytes) - head.size() - tail.size(), 'x') + tail;
    QCOMPARE(bound.size(), ParamTreeXml::MaxFileBytes);
    writeFile(QStringLiteral("config/Meter.xml"), bound);
    MessageBoxAnswerer answer(QMessageBox::Ok);
    Qctr panel(QStringLiteral("Meter"));
    QCOMPARE(panel.itemCommand, QStringLiteral(":NUMERIC:NORMAL:NUMBER 1;:NUMERIC:NORMAL:ITEM1 U,1;\r\n"));
    QCOMPARE(answer.details.size(), 1);
    QVERIFY2(answer.details.first().startsWith(
                 QStringLiteral("Configuration file error!|./config/Meter.xml is not written, it would not load again: "
                                "./config/Meter.xml is larger than 4 MB")),
             qPrintable(answer.details.first()));
    QCOMPARE(modelFile(), bound);
    Qctr again(QStringLiteral("Meter"));
    QCOMPARE(again.tree->topLevelItemCount(), 1);
}

void TstQctrParameterFile::twoPagesOfOneModelKeepTheirChoices()
{
    Qctr first(QStringLiteral("Meter"));
    Qctr second(QStringLiteral("Meter"));
    MessageBoxAnswerer answer(QMessageBox::Ok);
    item(first, "U2")->setCheckState(0, Qt::Checked);
    first.pushBtnAxis->click();
    const QByteArray firstChoice = modelFile();
    QCOMPARE(inFile("U2"), QStringLiteral("U,2|fffb4934|1"));

    // The second page is told before it writes over the first page's choice; Cancel keeps it.
    answer.byText.insert(QStringLiteral("Another device page"), QMessageBox::Cancel);
    item(second, "I2")->setCheckState(0, Qt::Checked);
    second.pushBtnAxis->click();
    QCOMPARE(answer.seen.size(), 3);
    QVERIFY2(answer.seen.last().contains("Another device page of model Meter has changed"), qPrintable(answer.seen.last()));
    QCOMPARE(modelFile(), firstChoice);
    // With OK the model's file takes the second choice; each project copy holds its own page's.
    answer.byText.clear();
    second.pushBtnAxis->click();
    QCOMPARE(inFile("I2").right(1), QStringLiteral("1"));
    QVERIFY(first.saveProjectConfig(QStringLiteral("devA")));
    QVERIFY(second.saveProjectConfig(QStringLiteral("devB")));
    QFile a(QStringLiteral("tmp/devA.xml"));
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), firstChoice);
    // An existing copy is not replaced.
    QVERIFY(!first.saveProjectConfig(QStringLiteral("devB")));
}

void TstQctrParameterFile::projectCopyIsLoadedWithoutTouchingTheModelFile()
{
    writeFile(QStringLiteral("tmp/dev1.xml"), QByteArray(kTree).replace("U2 Name=\"U,2\" Checked=\"0\"", "U2 Name=\"U,2\" Checked=\"1\""));
    Qctr panel(QStringLiteral("Meter"));
    const QByteArray before = modelFile();
    QSignalSpy applied(&panel, &Qctr::axisInit);
    QVERIFY(panel.loadProjectConfig(QStringLiteral("dev1")));
    QCOMPARE(checkedNames(panel.tree), QStringList({"U1", "U2", "I1"}));
    QCOMPARE(applied.size(), 1);
    QCOMPARE(applied.at(0).at(1).toBool(), false);
    QCOMPARE(panel.itemCommand, QStringLiteral(":NUMERIC:NORMAL:NUMBER 3;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 U,2;ITEM3 I,1;\r\n"));
    QCOMPARE(panel.listWidget_Channels->count(), 3);
    QCOMPARE(modelFile(), before);
    // A missing copy: nothing is sent and the tree stays as it was.
    QVERIFY(panel.loadProjectConfig(QStringLiteral("nothing")));
    QCOMPARE(applied.size(), 1);
    QCOMPARE(checkedNames(panel.tree), QStringList({"U1", "U2", "I1"}));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--open-until-killed") == 0)
        return openUntilKilled();
    TstQctrParameterFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_QctrParameterFile.moc"
