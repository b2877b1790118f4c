/*
 * Checks two dialogs by finding their widgets by object name and comparing the texts a user would
 * read. The licence window is built twice to show that its text does not carry over, and the
 * interval dialog is run modally twice to show that both ways of leaving it end in rejection.
 */
#include "app/ExportType.h"
#include "app/HelpWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

class TestHelpDialogs : public QObject
{
    Q_OBJECT

private slots:
    void helpWindowShowsTheNoticeOfWhatIsLinked()
    {
        HelpWindow window;
        QCOMPARE(window.windowTitle(), QString(" Lesser General Public License"));
        QCOMPARE(window.size(), QSize(552, 746));
        QCOMPARE(window.findChild<QLabel*>("label")->text(), QString("INSTRUCTIONS"));
        const QString text = window.findChild<QTextEdit*>("textEdit")->toPlainText();
        QVERIFY(text.contains("Third Party Software Licenses"));
        // qVersion() is the version of the Qt library loaded at run time, so this expectation
        // follows a change of Qt without an edit here.
        QVERIFY(text.contains(QString("Qt ") + qVersion()));
        QVERIFY(text.contains("GNU LESSER GENERAL PUBLIC LICENSE"));
        for (const char* library : {"QCustomPlot", "HDF5", "SQLite", "spdlog", "QuaZip"})
            QVERIFY2(text.contains(library), library);

        // Typing into one window changes nothing for the next.
        window.findChild<QTextEdit*>("textEdit")->setPlainText("typed");
        HelpWindow second;
        QCOMPARE(second.findChild<QTextEdit*>("textEdit")->toPlainText(), text);
    }

    void exportTypeOffersTheTenIntervals()
    {
        ExportType dialog;
        QCOMPARE(dialog.windowTitle(), QString("Dialog"));
        auto* combo = dialog.findChild<QComboBox*>("comboBox");
        QCOMPARE(combo->count(), 10);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->itemText(0), QString::fromUtf8("关闭    （12800/s）"));
        QCOMPARE(combo->itemText(1), QString::fromUtf8(" 8pts    （1600/s）"));
        QCOMPARE(combo->itemText(9), QString::fromUtf8("12800pts   （1/s）"));

        // exec() blocks until the dialog ends, so the click is queued first and is delivered by
        // the loop that exec() starts. With the dialog as context the timer dies with it.
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestHelpDialogs)
#include "tst_HelpDialogs.moc"
