#pragma once

#include "ui/test/shared/session/LvrtDataExport.h"

#include <QCoreApplication>
#include <QString>

class QCustomPlot;
class QWidget;

// The CSV export of a stretch of a recording, once for the pages that export their recording
// (ride-through, fault recorder): the options asked in the export dialog, the chart's curves as the
// columns, the export run behind the busy overlay, and its result in a message box, with the part
// files written before a failure. The page checks the recording and sets the range.
class DataExportFlow
{
    Q_DECLARE_TR_FUNCTIONS(DataExportFlow)

public:
    // "Export CSV" with proposal as the file and one file per part preselected; false when the user
    // cancels. Accepted, the job takes the chosen file, thinning and rows per file.
    static bool askOptions(QWidget* page, const QString& proposal, LvrtDataExport& job);
    // The names of the chart's graphs, in order, as the columns after "Time".
    static void nameColumns(const QCustomPlot* plot, LvrtDataExport& job);
    // Runs the job behind the busy overlay and tells the user under title how it went.
    static LvrtDataExport::Result run(QWidget* page, const QString& title, const LvrtDataExport& job);
};
