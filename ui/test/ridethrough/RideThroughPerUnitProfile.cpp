/*
 * Holds the per-unit display settings of the two ride-through pages in one static table and builds
 * a RideThroughPerUnitProfile from the chosen row. dips() and rises() pick the row through
 * pageView(), and profileOf() copies it, translating the texts on the way. Corners and tailFrom
 * count samples at 12800 per second while marks are in seconds, so a change to one must be carried
 * over to the other.
 */
#include "ui/test/ridethrough/RideThroughPerUnitProfile.h"

#include <QCoreApplication>

namespace {

// The two pages' views side by side; texts are translated in the page's context.
struct PageView
{
    const char* context;
    const char* checkTip;
    const char* curveName;
    const char* curveListName;
    const char* referenceLabel;
    double referencePu, bottomPu, topPu, keepTopPu, tailFrom;
    QList<ProfileCorner> corners;
    QList<RideThroughPerUnitProfile::Mark> marks;
};

const Qt::Alignment kAbove = Qt::AlignHCenter | Qt::AlignBottom;
const Qt::Alignment kBelow = Qt::AlignHCenter | Qt::AlignTop;

const PageView& pageView(bool rise)
{
    // Built once, on the first call. The dip corners 1920, 8000 and 25600 divided by 12800 give
    // the marks 0.15, 0.625 and 2.0 s. Neighbouring corners one sample apart, such as 6400 and
    // 6401, draw a step as a near-vertical edge.
    static const PageView views[2] = {
        {"LVRT",
         QT_TRANSLATE_NOOP("LVRT", "Show voltage axes in per-unit (U/Eu). In p.u. mode, a 0.9 p.u. reference line and "
                                   "the GB/T standard voltage profile of the selected event are overlaid. Only affects "
                                   "voltage channels in the compare plot."),
         QT_TRANSLATE_NOOP("LVRT", "LVRT standard curve (GB/T 37408)"), QT_TRANSLATE_NOOP("LVRT", "GB profile"), "0.9",
         0.9, 0.0, 1.0, 1.02, 25600,
         {{0, 1.0}, {1, 0.0}, {1920, 0.0}, {1921, 0.2}, {8000, 0.2}, {25600, 0.9}},
         {{QStringLiteral("0.15"), 0.15, 0.2, kAbove}, {QStringLiteral("0.625"), 0.625, 0.2, kAbove},
          {QStringLiteral("2.0"), 2.0, 0.9, kBelow}}},
        {"HVRT",
         QT_TRANSLATE_NOOP("HVRT", "Show voltage axes in per-unit (U/Eu). In p.u. mode, a 1.1 p.u. reference line and "
                                   "the GB/T standard voltage profile of the selected event are overlaid. Only affects "
                                   "voltage channels in the compare plot."),
         QT_TRANSLATE_NOOP("HVRT", "HVRT standard curve"), QT_TRANSLATE_NOOP("HVRT", "HVRT profile"), "1.1",
         1.1, 1.0, 1.3, 1.32, 128000,
         {{0, 1.0}, {1, 1.3}, {6400, 1.3}, {6401, 1.2}, {128000, 1.2}, {128001, 1.1}},
         {{QStringLiteral("0.5"), 0.5, 1.2, kAbove}, {QStringLiteral("10"), 10.0, 1.1, kBelow}}},
    };
    // Row order matters: 0 is the dip view, 1 the rise view.
    return views[rise ? 1 : 0];
}

RideThroughPerUnitProfile profileOf(const PageView& s)
{
    RideThroughPerUnitProfile p;
    // QT_TRANSLATE_NOOP only marks the table texts, so the lookup happens here, in the language
    // installed at the time of the call.
    p.checkTip = QCoreApplication::translate(s.context, s.checkTip);
    p.curveName = QCoreApplication::translate(s.context, s.curveName);
    p.curveListName = QCoreApplication::translate(s.context, s.curveListName);
    p.referencePu = s.referencePu;
    p.referenceLabel = QString::fromLatin1(s.referenceLabel);
    p.bottomPu = s.bottomPu;
    p.topPu = s.topPu;
    p.keepTopPu = s.keepTopPu;
    p.corners = s.corners;
    p.tailFrom = s.tailFrom;
    p.marks = s.marks;
    return p;
}

} // namespace

RideThroughPerUnitProfile RideThroughPerUnitProfile::dips()
{
    return profileOf(pageView(false));
}

RideThroughPerUnitProfile RideThroughPerUnitProfile::rises()
{
    return profileOf(pageView(true));
}
