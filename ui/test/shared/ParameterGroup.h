#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class FixEdit;
class QGroupBox;

// The analysis parameters of the recording pages (ride-through, fault recorder) under their channel
// list: "Reactive current injection(A)" above a grid of the level, rated voltage, rated power and
// reference frequency, each a number with its unit.
class ParameterGroup
{
    Q_DECLARE_TR_FUNCTIONS(ParameterGroup)

public:
    struct Row
    {
        QString label;
        FixEdit** edit;
        const char* unit;
        QString text;
    };
    struct Options
    {
        bool rowsRightAligned = false; // the grid's numbers right-aligned like the injection current
        int stretch = 0;               // of the space under the grid
    };

    // The group "gLayout", 210 x 135 pixels; injection and the rows' edits are set to its edits.
    static QGroupBox* build(FixEdit*& injection, const QList<Row>& rows, const Options& options);
};
