/*
 * Checks the phasor diagram at three levels: the whole path from sampled waveforms through
 * computePhasors to the painted dialog, the scale of the widget alone, and the label placer alone.
 * The first test compares geometry reported by the widget with pixels of a grabbed image, so both
 * must come from the same size and the same phasors. The other two are table-driven, with expected
 * values worked out for a 400 x 400 diagram.
 */
#include "TestSignal.h"

#include "analysis/PhasorAnalysis.h"
#include "analysis/PhasorDialog.h"
#include "analysis/PhasorLabelPlacer.h"
#include "analysis/PhasorWidget.h"

#include <QtTest>

#include <cmath>

namespace {

// Whether a pixel of `colour` lies within `reach` pixels of `at`.
bool colourNear(const QImage& image, const QPoint& at, const QColor& colour, int reach = 1)
{
    // Compares exact colours over a square of 2 * reach + 1 pixels a side, 3 x 3 by default, so a
    // position rounded one pixel off still finds the arrow.
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (image.pixelColor(at + QPoint(dx, dy)) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

class TestPhasorDialog : public QObject
{
    Q_OBJECT

private slots:
    void threePhaseCaptureAsTheUserSeesIt();
    void scaleFollowsTheLargestPhasor_data();
    void scaleFollowsTheLargestPhasor();
    void labelsMakeRoomForEachOther_data();
    void labelsMakeRoomForEachOther();
};

// The capture window's road: phasors of a 60 Hz three-phase capture at one measured frequency,
// named and coloured, in the dialog. The user sees three arrows of equal length 120 degrees
// apart in their colours, each with a readable label that covers no other.
void TestPhasorDialog::threePhaseCaptureAsTheUserSeesIt()
{
    QList<QList<double>> waveforms;
    for (double angle : {20.0, -100.0, 140.0}) {
        TestSignal s;
        s.fundamental = 60.0;
        s.seconds = 0.4;
        // The fifth harmonic of 12 must stay out of the phasor: the label check below accepts only
        // 324.000 to 325.999.
        s.tones = {{1, 325.0, angle}, {5, 12.0, 0.0}};
        waveforms.append(s.samples());
    }
    QList<PhasorValue> phasors = computePhasors(waveforms, 12800.0, 50.0);
    const QStringList names{"U1", "U2", "U3"};
    const QList<QColor> colours{QColor(255, 220, 0), QColor(0, 200, 0), QColor(230, 40, 40)};
    for (int k = 0; k < 3; ++k) {
        phasors[k].name = names[k];
        phasors[k].color = colours[k];
    }

    PhasorDialog dialog;
    dialog.setPhasors(phasors);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("Phasor diagram"));
    PhasorWidget* diagram = dialog.diagram();
    const QImage image = diagram->grab().toImage();
    QVERIFY(dialog.grab().save(QDir::currentPath() + "/phasor-dialog.png"));

    // The top 30 pixels are kept out of the plotting area, which puts the centre 15 pixels below
    // the middle of the widget.
    const QPoint centre(diagram->width() / 2, (diagram->height() - 30) / 2 + 30);
    const int r = diagram->radius();
    QCOMPARE(diagram->tips().size(), 3);
    QCOMPARE(diagram->labelBoxes().size(), 3);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(phasors[k].frequency, phasors[0].frequency);
        QVERIFY(std::abs(phasors[k].frequency - 60.0) < 0.01);
        const QString text = PhasorWidget::labelText(phasors[k]);
        QVERIFY2(QRegularExpression(QString("^%1\\n32[45]\\.\\d{3}∠-?\\d+\\.\\d°$").arg(names[k])).match(text).hasMatch(),
                 qPrintable(text));

        // Equal magnitudes: every arrow is 1/1.2 of the radius long, in its phasor's direction.
        const QPoint tip = diagram->tips()[k];
        // Screen y grows downwards, so its difference is taken the other way round to make angles
        // count anticlockwise.
        const QPointF arm(tip.x() - centre.x(), centre.y() - tip.y());
        QVERIFY(std::abs(std::hypot(arm.x(), arm.y()) - r / 1.2) < 1.5);
        const double drawnAngle = std::atan2(arm.y(), arm.x()) * 180.0 / M_PI;
        // remainder() folds the difference into -180..180: 179.8 against -179.9 counts as 0.3
        // degrees, not 359.7.
        QVERIFY2(std::abs(std::remainder(drawnAngle - phasors[k].angleDeg, 360.0)) < 1.0,
                 qPrintable(QString("%1 drawn at %2").arg(phasors[k].angleDeg).arg(drawnAngle)));
        const QPoint middle(centre.x() + int(arm.x() / 2), centre.y() - int(arm.y() / 2));
        QVERIFY2(colourNear(image, middle, colours[k]), qPrintable(names[k]));

        // The label: inside the widget below the title, on the dark label ground, in the
        // phasor's colour, clear of the other labels.
        const QRect box = diagram->labelBoxes()[k];
        QVERIFY(diagram->rect().contains(box));
        QVERIFY(box.top() >= 32);
        bool inkFound = false;
        for (int y = box.top(); y <= box.bottom() && !inkFound; ++y) {
            for (int x = box.left(); x <= box.right() && !inkFound; ++x)
                inkFound = image.pixelColor(x, y) == colours[k];
        }
        QVERIFY2(inkFound, qPrintable(names[k]));
        for (int other = 0; other < k; ++other)
            QVERIFY(!box.intersects(diagram->labelBoxes()[other]));
    }
    // U2 lags U1: -100 - 20 = -120. The sign matters, as swapped phases would give +120 and fail.
    const double apart = std::remainder(phasors[1].angleDeg - phasors[0].angleDeg, 360.0);
    QVERIFY2(std::abs(apart + 120.0) < 0.5, qPrintable(QString::number(apart)));
}

// The scale is 1.2 times the largest magnitude, but at least 1.2: 325 gives 390, while 0.5 or no
// phasor at all gives 1.2.
void TestPhasorDialog::scaleFollowsTheLargestPhasor_data()
{
    QTest::addColumn<QList<double>>("magnitudes");
    QTest::addColumn<double>("scale");
    QTest::newRow("three of 325") << QList<double>{325, 325, 325} << 390.0;
    QTest::newRow("all below 1") << QList<double>{0.5, 0.2} << 1.2;
    QTest::newRow("none") << QList<double>() << 1.2;
    QTest::newRow("voltage and current") << QList<double>{325, 40} << 390.0;
}

void TestPhasorDialog::scaleFollowsTheLargestPhasor()
{
    QFETCH(QList<double>, magnitudes);
    QFETCH(double, scale);
    QList<PhasorValue> phasors;
    for (double m : magnitudes) {
        PhasorValue p;
        p.magnitude = m;
        p.color = Qt::white;
        phasors.append(p);
    }
    PhasorWidget diagram;
    diagram.resize(400, 400);
    diagram.setPhasors(phasors);
    QCOMPARE(diagram.scale(), scale);
    QCOMPARE(diagram.radius(), 145);
    diagram.grab();
    // The centre is at x = 200, and int() cuts the fraction: 325 / 390 * 145 = 120.8 gives 120,
    // and 40 / 390 * 145 = 14.9 gives 14.
    for (int k = 0; k < phasors.size(); ++k)
        QCOMPARE(diagram.tips()[k].x() - 200, int(magnitudes[k] / scale * 145));
}

// Label boxes of 64 x 34 (text 60 x 30) in a 400 x 400 diagram centred at x = 200.
void TestPhasorDialog::labelsMakeRoomForEachOther_data()
{
    QTest::addColumn<QList<QPoint>>("tips");
    QTest::addColumn<QRect>("lastBox");

    // The box starts 10 pixels beside the tip and is centred on its height: left 300 + 10, top 200
    // - 34 / 2 = 183. On the left side it ends 10 short of the tip: 100 - 10 - 64 = 26.
    QTest::newRow("right of the centre") << QList<QPoint>{{300, 200}} << QRect(310, 183, 64, 34);
    QTest::newRow("left of the centre") << QList<QPoint>{{100, 200}} << QRect(26, 183, 64, 34);
    QTest::newRow("near the right edge") << QList<QPoint>{{380, 200}} << QRect(334, 183, 64, 34);
    QTest::newRow("near the title") << QList<QPoint>{{300, 20}} << QRect(310, 32, 64, 34);
    QTest::newRow("same tip twice: down by a text height and 8") << QList<QPoint>{{300, 150}, {300, 150}}
                                                                 << QRect(310, 133 + 38, 64, 34);
    QTest::newRow("same tip low down: upwards") << QList<QPoint>{{300, 330}, {300, 330}}
                                                << QRect(310, 313 - 38, 64, 34);
    // The first box starts at 50 - 17 = 33. In steps of 38 the ninth would start at 337 and a
    // tenth at 375, ending at 409 outside the 400 high diagram, so the last one goes left of the
    // tip: 300 - 10 - 64 = 226.
    QTest::newRow("crowded column: the other side") << QList<QPoint>{{300, 50}, {300, 50}, {300, 50}, {300, 50},
                                                                     {300, 50}, {300, 50}, {300, 50}, {300, 50},
                                                                     {300, 50}, {300, 50}}
                                                    << QRect(226, 33, 64, 34);
}

void TestPhasorDialog::labelsMakeRoomForEachOther()
{
    QFETCH(QList<QPoint>, tips);
    QFETCH(QRect, lastBox);
    // Each result depends on the boxes placed before it, so the tips go in by order and every row
    // starts with a new placer.
    PhasorLabelPlacer placer(QSize(400, 400), 200);
    QRect box;
    for (const QPoint& tip : tips)
        box = placer.place(tip, QSize(60, 30));
    QCOMPARE(box, lastBox);
    // The last entry is `box` itself and is left out. Earlier boxes are grown by 4 pixels: a step
    // of 38 for a height of 34 leaves just that gap.
    for (int i = 0; i + 1 < placer.placed().size(); ++i)
        QVERIFY(!placer.placed()[i].adjusted(-4, -4, 4, 4).intersects(box));
}

QTEST_MAIN(TestPhasorDialog)
#include "tst_PhasorDialog.moc"
