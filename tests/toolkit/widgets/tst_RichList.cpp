/*
 * Covers the clickable list of titled rows, the code editor with its line number margin, and the
 * sample content of the recent files widget. Several slots show the widget and wait until it is
 * exposed, because clicks, visibility and painting are checked on a real window. Margin widths are
 * computed from the editor's own font, so the expected values hold for whatever font is in use.
 */
#include "toolkit/widgets/CodeEditor.h"
#include "toolkit/widgets/LabelH1.h"
#include "toolkit/widgets/LabelH2.h"
#include "toolkit/widgets/LineNumberArea.h"
#include "toolkit/widgets/RecentFilesWidget.h"
#include "toolkit/widgets/UiRichList.h"
#include "toolkit/widgets/UiRichListItem.h"

#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

class TestRichList : public QObject
{
    Q_OBJECT

private slots:
    void clickReportsTextsGivenAtAdd()
    {
        UiRichList list;
        list.addItem("A", "B", "./res/none.png");
        list.addItem("P", "Q", "./res/none.png");
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const auto rows = list.findChildren<UiRichListItem*>();
        QCOMPARE(rows.size(), 2);
        // Picks the row by its title, so the test does not depend on the order in which
        // findChildren returns the rows.
        UiRichListItem* first = rows[0]->title() == "A" ? rows[0] : rows[1];
        QCOMPARE(first->info(), QString("B"));
        // The row is renamed before the click to show that the signal still carries the texts
        // passed to addItem, A and B, and not C and D.
        first->setTitle("C");
        first->setInfo("D");
        QCOMPARE(first->title(), QString("C"));

        QSignalSpy clicked(&list, &UiRichList::item_clicked);
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QString("A"));
        QCOMPARE(clicked.at(0).at(1).toString(), QString("B"));
        QCOMPARE(first->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(first->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    void clearDetachesRows()
    {
        UiRichList list;
        list.clear(); // empty: nothing happens
        QCOMPARE(list.count(), 0);
        list.addItem("A", "B", QString());
        list.addItem("C", "D", QString());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // A guarded pointer, since clear may delete the row at once, later or not at all. The
        // check below accepts a deleted row as well as one that is merely no longer visible.
        QPointer<UiRichListItem> row = list.findChild<UiRichListItem*>();
        QVERIFY(row);
        QVERIFY(row->isVisible());
        list.clear();
        QCOMPARE(list.count(), 0);
        QVERIFY(list.findChildren<UiRichListItem*>().isEmpty());
        QVERIFY(!row || !row->isVisible());
        list.addItem("E", "F", QString());
        QCOMPARE(list.count(), 1);
    }

    void lineNumberMarginGrowsAtTenthLine()
    {
        CodeEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const int digit = editor.fontMetrics().horizontalAdvance(QLatin1Char('9'));
        QCOMPARE(editor.lineNumberAreaWidth(), 3 + digit);
        // Nine lines still need one digit, so the margin stays at 3 + digit. The tenth line
        // appended below makes it 3 + 2 * digit, and the viewport has to move right by the same
        // amount.
        editor.setPlainText("1\n2\n3\n4\n5\n6\n7\n8\n9");
        QCOMPARE(editor.blockCount(), 9);
        QCOMPARE(editor.lineNumberAreaWidth(), 3 + digit);
        QCOMPARE((editor.viewport()->x() - editor.contentsRect().left()), 3 + digit);
        editor.moveCursor(QTextCursor::End);
        editor.insertPlainText("\n10");
        QCOMPARE(editor.blockCount(), 10);
        QCOMPARE(editor.lineNumberAreaWidth(), 3 + 2 * digit);
        QCOMPARE((editor.viewport()->x() - editor.contentsRect().left()), 3 + 2 * digit);
        QCOMPARE(editor.lineNumberArea()->sizeHint(), QSize(3 + 2 * digit, 0));
        editor.resize(400, 300);
        // Retries for a while, because the new width may only arrive once pending events are
        // processed.
        QTRY_COMPARE(editor.lineNumberArea()->width(), 3 + 2 * digit);
    }

    void currentLineMark()
    {
        CodeEditor editor;
        editor.setPlainText("one\ntwo");
        QCOMPARE(editor.extraSelections().size(), 1);
        const auto sel = editor.extraSelections().first();
        QVERIFY(sel.format.property(QTextFormat::FullWidthSelection).toBool());
        // The mark covers the full width by its format property alone. Its cursor selects no text,
        // so the user's selection is not imitated.
        QVERIFY(!sel.cursor.hasSelection());
        QVERIFY(!sel.format.hasProperty(QTextFormat::BackgroundBrush));

        editor.setReadOnly(true);
        // The cursor is at the start after setPlainText, so this really moves it to another line,
        // and even then a read-only editor shows no mark.
        editor.moveCursor(QTextCursor::End);
        QVERIFY(editor.extraSelections().isEmpty());
    }

    void lineNumbersArePainted()
    {
        CodeEditor editor;
        editor.setPlainText("a\nb\nc");
        editor.resize(300, 200);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QImage img = editor.lineNumberArea()->grab().toImage();
        // Three lines do not reach the bottom of a 200 pixel high editor, so the lowest left pixel
        // shows the plain background.
        QCOMPARE(img.pixelColor(0, img.height() - 1), QColor(Qt::lightGray));
        bool hasBlack = false;
        for (int y = 0; y < img.height() && !hasBlack; ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).lightness() < 80) { hasBlack = true; break; }
        QVERIFY(hasBlack);
    }

    void recentFilesSample()
    {
        RecentFilesWidget w;
        QCOMPARE(w.windowTitle(), QString("Recent Files"));
        QCOMPARE(w.tree()->topLevelItemCount(), 4);
        QCOMPARE(w.tree()->topLevelItem(0)->text(0), QString("Recent Files"));
        QTreeWidgetItem* doc2 = w.tree()->topLevelItem(2);
        // The row carries an explicit size hint, and its content is a separate cell widget holding
        // the name and the path.
        QCOMPARE(doc2->data(0, Qt::SizeHintRole).toSize(), QSize(200, 60));
        QWidget* cell = w.tree()->itemWidget(doc2, 0);
        QVERIFY(cell);
        QCOMPARE(cell->findChild<LabelH1*>()->text(), QString("Document2"));
        QCOMPARE(cell->findChild<LabelH2*>()->text(), QString("C:/Documents/Document2.txt"));
    }
};

QTEST_MAIN(TestRichList)
#include "tst_RichList.moc"
