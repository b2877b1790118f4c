// The two editors as a user first meets them, opened from the main window by Ctrl+W and Ctrl+E
// with the program's style sheets: every tool-bar button shows an icon or its text, and every
// dialog an editor opens is readable (its texts stand out from what they are drawn on). Pictures
// of the tool bars and of each dialog are left in the test's folder, "shots/".
#include "app/MainWindow.h"
#include "app/StyleSheet.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "editors/wordpad/ImageDialog.h"
#include "editors/wordpad/ImageTextEdit.h"
#include "editors/wordpad/wordPad.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/AnswerFileDialog.h"
#include "tests/support/ToolBarButtons.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

double luminance(const QColor& c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour that covers most of the widget as the dialog draws it: what its text stands on.
QColor drawnBackground(const QImage& dialogImage, QWidget* dialog, QWidget* widget)
{
    const QImage image =
        dialogImage.copy(QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size())).convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor(most);
}

// Every visible, enabled text of the dialog (labels, buttons, fields, the entries of lists and
// trees) whose text colour stands out from its drawn background by less than 3:1, described.
QStringList unreadableTexts(QWidget* dialog)
{
    QStringList found;
    const QImage drawn = dialog->grab().toImage();
    QList<QWidget*> widgets = dialog->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(dialog) || !w->isEnabled() || w->width() < 4 || w->height() < 4)
            continue;
        QWidget* surface = w;
        QString text;
        QColor colour = w->palette().color(w->foregroundRole());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            if (ToolBarButtons::showsText(tool))
                text = tool->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
            colour = w->palette().color(QPalette::Text);
            if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()))
                text.clear(); // judged with its box
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            text = spin->text();
            colour = w->palette().color(QPalette::Text);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            text = combo->currentText();
            colour = w->palette().color(combo->isEditable() ? QPalette::Text : QPalette::ButtonText);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            if (view->model() && view->model()->rowCount(view->rootIndex()) > 0) {
                text = view->model()->index(0, 0, view->rootIndex()).data().toString();
                surface = view->viewport();
                colour = view->palette().color(QPalette::Text);
            }
        }
        if (text.trimmed().isEmpty())
            continue;
        const QColor background = drawnBackground(drawn, dialog, surface);
        const double ratio = contrast(colour, background);
        if (ratio < 3.0)
            found << QStringLiteral("%1 \"%2\": %3 on %4 (%5:1)")
                         .arg(w->metaObject()->className(), text.left(30), colour.name(), background.name())
                         .arg(ratio, 0, 'f', 1);
    }
    return found;
}

// Handles every modal window that opens while it lives: waits for it to fill (a file dialog reads
// its folder in the background), keeps its picture and what is unreadable in it, then answers it:
// a file dialog with the next of the given paths (cancelled when none is left), anything else by
// its Cancel, Close or only button.
class DialogInspector : public QObject
{
public:
    DialogInspector(const QString& name, QStringList paths = {})
        : name(name)
        , paths(std::move(paths))
    {
        timer.setInterval(50);
        connect(&timer, &QTimer::timeout, this, &DialogInspector::look);
        timer.start();
    }

    QStringList unreadable;
    QStringList titles;

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A print preview is shown before it runs, so it never becomes the modal window.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!modal && qobject_cast<QDialog*>(top) && top->isVisible())
                modal = top;
        if (!modal || modal == handling)
            return;
        handling = modal;
        timer.stop();
        QTest::qWait(400);
        const QString shot = QStringLiteral("shots/%1-%2.png").arg(name).arg(titles.size() + 1);
        modal->grab().save(shot);
        titles << modal->windowTitle();
        for (const QString& text : unreadableTexts(modal))
            unreadable << QStringLiteral("%1 (%2): %3").arg(modal->windowTitle(), shot, text);
        answer(modal);
        handling = nullptr;
        timer.start();
    }

    void answer(QWidget* modal)
    {
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (paths.isEmpty()) {
                files->reject();
            } else {
                answerFileDialog(files, paths.takeFirst());
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            }
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QMessageBox::StandardButton b : {QMessageBox::Discard, QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::No})
                if (QAbstractButton* button = box->button(b)) {
                    button->click();
                    return;
                }
            box->reject();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QString name;
    QStringList paths;
    QTimer timer;
    QWidget* handling = nullptr;
};

// The tool bars of a window as one picture, one bar below the other.
void saveToolBars(QMainWindow* window, const QString& file)
{
    const QList<QToolBar*> bars = window->findChildren<QToolBar*>();
    int width = 0;
    int height = 0;
    for (QToolBar* bar : bars) {
        width = qMax(width, bar->sizeHint().width());
        height += bar->height();
    }
    QImage image(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int y = 0;
    for (QToolBar* bar : bars) {
        painter.drawPixmap(0, y, bar->grab());
        y += bar->height();
    }
    painter.end();
    QVERIFY(image.save(file));
}

// Runs a user's step under an inspector and gives what it saw.
struct Step
{
    QString name;
    std::function<void()> run;
    QStringList paths = {};
};

QStringList inspect(const Step& step, QStringList* titles)
{
    DialogInspector inspector(step.name, step.paths);
    step.run();
    QTest::qWait(100);
    *titles = inspector.titles;
    return inspector.unreadable;
}

} // namespace

class EditorLooks : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;

    // A user's click on the tool-bar button of the action, or the action's menu entry when no bar has it.
    static void use(QMainWindow* editor, QAction* action)
    {
        for (QToolBar* bar : editor->findChildren<QToolBar*>())
            if (QWidget* button = bar->widgetForAction(action)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        action->trigger();
    }

    static QAction* action(QMainWindow* editor, const char* name)
    {
        auto* a = editor->findChild<QAction*>(QString::fromLatin1(name));
        if (!a)
            qWarning("no action %s", name);
        return a;
    }

    void checkSteps(QMainWindow* editor, const QList<Step>& steps)
    {
        QStringList unreadable;
        for (const Step& step : steps) {
            QStringList titles;
            unreadable << inspect(step, &titles);
            QVERIFY2(!titles.isEmpty(), qPrintable(step.name + ": no dialog opened"));
            qInfo().noquote() << step.name << "opened" << titles.join(QStringLiteral(", "));
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
        Q_UNUSED(editor);
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", QDir::current().absoluteFilePath(QStringLiteral("config")).toLocal8Bit());
        const QString shots = QDir::current().absoluteFilePath(QStringLiteral("shots"));
        QDir(shots).removeRecursively();
        ShellFixture::enterRuntimeFolder(QStringLiteral("looks"));
        QDir().mkpath(QStringLiteral("files"));
        QFile::link(shots, QStringLiteral("shots"));
        QDir().mkpath(shots);
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(QStringLiteral("files/picture.png")));
        QFile note(QStringLiteral("files/notes.html"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("<p>notes</p>");
        note.close();
        window.reset(ShellFixture::makeWindow());
        // The application's sheet, as the program sets it once its main window stands.
        qApp->setStyleSheet(loadStyleSheet(QStringLiteral("./theme/darkstyle.qss")));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanupTestCase()
    {
        if (window && window->wordPadWindow)
            static_cast<wordPad*>(window->wordPadWindow)->isModified = false;
        window.reset();
    }

    void wordPadToolBarsAndDialogs()
    {
        QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
        auto* pad = qobject_cast<wordPad*>(window->wordPadWindow);
        QVERIFY(pad);
        QVERIFY(QTest::qWaitForWindowExposed(pad));
        QCOMPARE(ToolBarButtons::buttonCount(pad), 17);
        QCOMPARE(ToolBarButtons::blankButtons(pad), QStringList());
        saveToolBars(pad, QStringLiteral("shots/wordpad-toolbars.png"));
        pad->grab().save(QStringLiteral("shots/wordpad-window.png"));
        QTest::keyClicks(pad->textEdit, QStringLiteral("A few words"));

        const QString files = QDir::current().absoluteFilePath(QStringLiteral("files"));
        checkSteps(pad, {
            {QStringLiteral("wordpad-font"), [&] { use(pad, pad->fontAct); }},
            {QStringLiteral("wordpad-text-colour"), [&] { use(pad, pad->textColorAct); }},
            {QStringLiteral("wordpad-background-colour"), [&] { use(pad, pad->backgroundColorAct); }},
            {QStringLiteral("wordpad-insert-table"), [&] { use(pad, pad->insertTableAct); }},
            {QStringLiteral("wordpad-insert-image"), [&] { use(pad, pad->insertImageAct); }, {files + "/picture.png"}},
            {QStringLiteral("wordpad-open"), [&] { use(pad, pad->openAct); }, {}},
            {QStringLiteral("wordpad-save-as"), [&] { use(pad, pad->saveAsAct); }},
            {QStringLiteral("wordpad-export-pdf"), [&] { use(pad, pad->exportPdfAct); }},
            {QStringLiteral("wordpad-print"), [&] { use(pad, pad->printAct); }},
            // Save As to a folder that is not there: the failure's message.
            {QStringLiteral("wordpad-save-failed"), [&] { use(pad, pad->saveAsAct); }, {files + "/missing/report.html"}},
            {QStringLiteral("wordpad-close-prompt"), [&] { pad->close(); }},
        });
    }

    void spreadsheetToolBarAndDialogs()
    {
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        auto* sheet = qobject_cast<spreadSheet*>(window->spreadSheetWindow);
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QCOMPARE(ToolBarButtons::buttonCount(sheet), 6);
        QCOMPARE(ToolBarButtons::blankButtons(sheet), QStringList());
        saveToolBars(sheet, QStringLiteral("shots/spreadsheet-toolbar.png"));
        sheet->grab().save(QStringLiteral("shots/spreadsheet-window.png"));
        sheet->findChild<QTableWidget*>()->setCurrentCell(1, 1);

        checkSteps(sheet, {
            {QStringLiteral("spreadsheet-font"), [&] { use(sheet, sheet->fontAction); }},
            {QStringLiteral("spreadsheet-text-colour"), [&] { use(sheet, sheet->colorAction); }},
            {QStringLiteral("spreadsheet-background-colour"), [&] { use(sheet, sheet->backgroundColorAction); }},
            {QStringLiteral("spreadsheet-open"), [&] { use(sheet, sheet->openAction); }},
            {QStringLiteral("spreadsheet-save"), [&] { use(sheet, sheet->saveAction); }},
            {QStringLiteral("spreadsheet-open-excel"), [&] { use(sheet, action(sheet, "openExcelAction")); }},
            {QStringLiteral("spreadsheet-save-excel"), [&] { use(sheet, action(sheet, "saveExcelAction")); }},
            {QStringLiteral("spreadsheet-export-pdf"), [&] { use(sheet, sheet->exportPdfAction); }},
            {QStringLiteral("spreadsheet-export-html"), [&] { use(sheet, action(sheet, "exportHtmlAction")); }},
            {QStringLiteral("spreadsheet-print-preview"), [&] { use(sheet, sheet->printPreviewAction); }},
            {QStringLiteral("spreadsheet-print"), [&] { use(sheet, sheet->printAction); }},
            {QStringLiteral("spreadsheet-insert-image"), [&] { use(sheet, action(sheet, "insertImageAction")); }},
            {QStringLiteral("spreadsheet-delete-image"), [&] { use(sheet, action(sheet, "deleteImageAction")); }},
            {QStringLiteral("spreadsheet-add-conditional-format"), [&] { use(sheet, action(sheet, "addConditionalFormatAction")); }},
            {QStringLiteral("spreadsheet-manage-conditional-formats"),
             [&] { use(sheet, action(sheet, "manageConditionalFormatsAction")); }},
        });
        sheet->close();
    }
};

QTEST_MAIN(EditorLooks)
#include "tst_EditorLooks.moc"
