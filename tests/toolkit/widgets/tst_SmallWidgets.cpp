/*
 * Covers a group of small widgets: line edits with a fixed label or a button inside, a bar chart
 * that writes values next to its bars, a colour picker button, and a table model fed from a nested
 * map. Geometry and text rules are checked by direct calls, while drawing is checked by reading
 * pixels from a rendered image. The colour dialog is modal, so a timer set beforehand has to
 * operate it. Most expected sizes come from the widgets' own size hints and so do not depend on
 * the style.
 */
#include "toolkit/widgets/ButtonEdit.h"
#include "toolkit/widgets/ColorButton.h"
#include "toolkit/widgets/CustomBars.h"
#include "toolkit/widgets/FixEdit.h"
#include "toolkit/widgets/TableItemModel.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void fixEditReservesRoom_data()
    {
        QTest::addColumn<bool>("left");
        QTest::newRow("right-hand unit") << false;
        QTest::newRow("left-hand prefix") << true;
    }

    void fixEditReservesRoom()
    {
        QFETCH(bool, left);
        FixEdit edit("   A", left);
        const int w = edit.fixedLabel()->sizeHint().width();
        QVERIFY(w > 0);
        // The label lies on top of the edit, so the text margin on its side must equal its width,
        // or typed text would run underneath. The other side stays at 0.
        const QMargins m = edit.textMargins();
        QCOMPARE(m.left(), left ? w : 0);
        QCOMPARE(m.right(), left ? 0 : w);
        QCOMPARE(edit.fixedLabel()->text(), QString("   A"));
        QCOMPARE(edit.fixedLabel()->parentWidget(), &edit);
        QVERIFY(edit.text().isEmpty()); // the label is not part of the text
        QCOMPARE(edit.layout()->contentsMargins(), QMargins());

        edit.resize(200, 30);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        const QRect label = edit.fixedLabel()->geometry();
        if (left)
            QCOMPARE(label.left(), 0);
        else
            QCOMPARE(label.right(), edit.width() - 1);
    }

    void fixEditIcon()
    {
        QPixmap pm(16, 16);
        pm.fill(Qt::red);
        FixEdit edit{QIcon(pm), true};
        QCOMPARE(edit.fixedLabel()->pixmap().size(), QSize(16, 16));
        QCOMPARE(edit.textMargins().left(), edit.fixedLabel()->sizeHint().width());
    }

    void buttonEditForwardsClicks()
    {
        ButtonEdit edit("...");
        QSignalSpy spy(&edit, &ButtonEdit::buttonClicked);
        QPushButton* b = edit.button();
        // Without focus of its own, the button leaves the keyboard with the edit when it is
        // clicked.
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(edit.textMargins().right(), b->sizeHint().width());
        // A child widget inherits its parent's cursor unless it sets one, and a line edit shows
        // the text cursor.
        QCOMPARE(b->cursor().shape(), Qt::ArrowCursor);
        b->click();
        QCOMPARE(spy.count(), 1);

        QPixmap pm(8, 8);
        pm.fill(Qt::blue);
        // Braces are needed here, since round ones would declare a function that takes a QIcon.
        ButtonEdit iconEdit{QIcon(pm)};
        QVERIFY(iconEdit.button()->isFlat());
    }

    void customBarsDefaults()
    {
        QCustomPlot plot;
        // The plot takes ownership of the bars through the axes, so they are not deleted here.
        auto* bars = new CustomBars(plot.xAxis, plot.yAxis);
        QCOMPARE(bars->textAlignment(), 132);
        QCOMPARE(bars->spacing(), 5.0);
        QCOMPARE(bars->font().family(), QString("sans serif"));
        QCOMPARE(bars->font().pointSize(), 8);
        QCOMPARE(bars->showValue, 1);
    }

    // Values are written with three significant digits and without trailing zeros. 12.345 becomes
    // 12.3, and 1234.5 has too many whole digits for that precision, so it switches to exponent
    // form.
    void customBarsValueText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1234.5") << 1234.5 << "1.23e+03";
        QTest::newRow("0.5") << 0.5 << "0.5";
        QTest::newRow("12.345") << 12.345 << "12.3";
        QTest::newRow("-3") << -3.0 << "-3";
    }

    void customBarsValueText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(CustomBars::valueText(value), text);
    }

    void customBarsLabelPlace_data()
    {
        QTest::addColumn<int>("keyAxis");
        QTest::addColumn<QRectF>("expected");
        const QRectF bar(100, 50, 20, 80); // x 100..120, y 50..130
        Q_UNUSED(bar);
        // The text is 30x10 and the gap is 5, so the top edge is 50 - 5 - 10 = 35. The width is
        // the bar's 20 and not the text's 30: across the bar the label takes the bar's size, and
        // away from it the text's size.
        QTest::newRow("key axis bottom: above the bar") << int(QCPAxis::atBottom) << QRectF(100, 50 - 5 - 10, 20, 10);
        QTest::newRow("key axis top: below the bar") << int(QCPAxis::atTop) << QRectF(100, 130 + 5, 20, 10);
        QTest::newRow("key axis left: right of the bar") << int(QCPAxis::atLeft) << QRectF(120 + 5, 50, 30, 80);
        // The same rule turned sideways: the left edge is 100 - 5 - 30 = 65, and the height is the
        // bar's 80.
        QTest::newRow("key axis right: left of the bar") << int(QCPAxis::atRight) << QRectF(100 - 5 - 30, 50, 30, 80);
    }

    void customBarsLabelPlace()
    {
        QFETCH(int, keyAxis);
        QFETCH(QRectF, expected);
        QCOMPARE(CustomBars::labelRect(QRectF(100, 50, 20, 80), QSizeF(30, 10), QCPAxis::AxisType(keyAxis), 5.0),
                 expected);
    }

    void customBarsDrawsValues_data()
    {
        QTest::addColumn<int>("showValue");
        QTest::newRow("values shown") << 1;
        QTest::newRow("values hidden") << 0;
    }

    void customBarsDrawsValues()
    {
        QFETCH(int, showValue);
        QCustomPlot plot;
        plot.resize(400, 300);
        plot.xAxis->setRange(0, 4);
        // The bar reaches 5 of 10, which leaves half the plot free above it for the value.
        plot.yAxis->setRange(0, 10);
        auto* bars = new CustomBars(plot.xAxis, plot.yAxis);
        bars->setBrush(Qt::black);
        bars->setPen(QPen(Qt::black));
        bars->setWidth(0.8);
        bars->addData(2, 5);
        bars->showValue = showValue;
        plot.setBackground(Qt::black);
        plot.replot();
        // The value is written in near-white above the bar, where the plot is otherwise black;
        // without the flag nothing is.
        const QImage img = plot.toPixmap(400, 300).toImage();
        const int barTop = int(plot.yAxis->coordToPixel(5));
        const int cx = int(plot.xAxis->coordToPixel(2));
        int bright = 0;
        // Scans a strip 40 pixels wide from 25 to 3 pixels above the bar, keeping clear of the
        // bar's own edge.
        for (int y = qMax(0, barTop - 25); y < barTop - 2; ++y)
            for (int x = cx - 20; x < cx + 20; ++x)
                if (img.pixelColor(x, y).lightness() > 200)
                    ++bright;
        QCOMPARE(bright > 0, showValue != 0);
    }

    void customBarsWithoutValueAxis()
    {
        QCustomPlot plot;
        auto* bars = new CustomBars(plot.xAxis, plot.yAxis);
        bars->addData(1, 2);
        // Removing the axis deletes it while the bars still exist, so draw has to notice the
        // missing axis and return early.
        QVERIFY(plot.axisRect()->removeAxis(plot.yAxis));
        QImage img(50, 50, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QCPPainter painter(&img);
        // Has to be registered before the call and match the whole text, function signature
        // included. The test also fails if the message never comes.
        QTest::ignoreMessage(QtDebugMsg, "virtual void CustomBars::draw(QCPPainter*) invalid key or value axis");
        bars->draw(&painter);
        // Painting is ended before the image is read. The pixel is still transparent if draw left
        // it untouched.
        painter.end();
        QCOMPARE(img.pixelColor(25, 25).alpha(), 0);
    }

    void colorButton()
    {
        ColorButton button(nullptr, QColor(Qt::red));
        QCOMPARE(button.color(), QColor(Qt::red));
        QCOMPARE(button.swatch()->pixmap().size(), QSize(100, 100));
        QCOMPARE(button.swatch()->pixmap().toImage().pixelColor(50, 50), QColor(Qt::red));
        QSignalSpy changed(&button, &ColorButton::onColorChanged);

        // Cancelling the dialog changes nothing.
        QTimer::singleShot(200, [] {
            if (auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget()))
                dlg->reject();
        });
        button.btnClicked();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(button.color(), QColor(Qt::red));

        // A choice becomes the colour.
        QTimer::singleShot(200, [] {
            if (auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                dlg->setCurrentColor(QColor(Qt::blue));
                dlg->accept();
            }
        });
        // A text is set first so the later check can show that choosing a colour clears it.
        button.setText("Pick");
        button.btnClicked();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(Qt::blue));
        QCOMPARE(button.color(), QColor(Qt::blue));
        QVERIFY(button.text().isEmpty());
        QCOMPARE(button.swatch()->pixmap().toImage().pixelColor(50, 50), QColor(Qt::blue));
    }

    void tableItemModel()
    {
        TableItemModel model;
        QVariantMap map;
        map["headerlabel"] = QStringList{"Name", "Value"};
        map["b"] = QVariantMap{{"Name", "Ub"}, {"Value", 2}};
        map["a"] = QVariantMap{{"Name", "Ua"}, {"Value", 1}};
        model.setMap(map);
        // The map has three entries, but headerlabel supplies the column names and is not counted
        // as a row.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 2);
        // QVariantMap sorts by key, so "a" becomes row 0 although "b" was inserted first.
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString("Ua")); // key order
        QCOMPARE(model.data(model.index(1, 1), Qt::EditRole).toInt(), 2);
        QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), 132);
        QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Value"));
        QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
        // Row numbers shown to the user start at 1.
        QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
        // A cell has no children, so asking for rows below one must give 0.
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);

        // Without the header entry: no columns, and no negative or missing rows.
        model.setMap(QVariantMap{});
        // The row count leaves out the header entry only when it is there, so an empty map gives 0
        // and not -1, and the single entry below still counts as one row.
        QCOMPARE(model.rowCount(), 0);
        model.setMap(QVariantMap{{"x", QVariantMap{}}});
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), 0);
    }
};

QTEST_MAIN(TestSmallWidgets)
#include "tst_SmallWidgets.moc"
