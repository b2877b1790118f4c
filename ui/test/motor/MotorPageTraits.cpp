#include "ui/test/motor/MotorPageTraits.h"

MotorPageTraits MotorPageTraits::design(const char* context, const QString& node)
{
    MotorPageTraits t;
    t.context = context;
    t.node = node;
    t.columnNames = channelsAfter(QString::fromUtf8("时间s"));
    t.timeHeader = true;
    t.rowCount = 10000;
    t.modes = QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "15", "20", "25", "30", "50"};
    t.startMode = QStringLiteral("1");
    t.durationMinimum = 1;
    t.durationMaximum = 9999;
    t.durationValue = 600;
    t.exportTitle = QT_TRANSLATE_NOOP("MotorPage", "Transient test");
    t.placeSettings(QRect(70, 30, 82, 23), QRect(160, 32, 53, 15), QRect(70, 60, 81, 24), QRect(160, 63, 53, 15));
    return t;
}

QStringList MotorPageTraits::channelsAfter(const QString& timeName)
{
    return QStringList{timeName, "U,1", "I,1", "U,2", "I,2", "U,3", "I,3", "U,4", "I,4", "U,5",
                       "I,5", "U,6", "I,6", "U,A", "I,A", "U,B", "I,B", "U,C", "I,C"};
}

void MotorPageTraits::inMilliseconds(const QStringList& columns, int rows)
{
    columnNames = columns;
    timeHeader = false;
    format.timeScale = 1000.0;
    rowCount = rows;
}

void MotorPageTraits::placeSettings(const QRect& mode, const QRect& timeLabel, const QRect& duration,
                                    const QRect& unit)
{
    modeGeometry = mode;
    timeLabelGeometry = timeLabel;
    durationGeometry = duration;
    unitGeometry = unit;
}

void MotorPageTraits::nameRetrieval(const QString& call, const QString& duration, const QString& length)
{
    retrievalTexts.call = call;
    retrievalTexts.duration = duration;
    retrievalTexts.length = length;
}
