#pragma once

#include <QCoreApplication>
#include <QString>

class EventExportSource;
class QWidget;

// The event export of a recording page, once for every page that exports events (ride-through,
// fault recorder): for the events the page's exporter writes, the options dialog of the format,
// the estimate of the export's size (asked about when large), the folder or file chosen, the
// writing with a wait cursor, and the result in a message box with the failed and the incomplete
// events. The page checks beforehand that there is something to export and fills the exporter.
class EventExportFlow
{
    Q_DECLARE_TR_FUNCTIONS(EventExportFlow)

public:
    // What the pages say differently.
    struct Texts
    {
        QString comtradeFormatTip;    // tool tip of the DAT format choice
        QString cffTip;               // tool tip of the extra .cff
        QString matCompressTip;       // tool tip of MAT compression (off by default)
        QString comtradeDone;         // %1 written, %2 exported, %3 folder, %4 ms
        QString comtradeFailures;     // header of the failure lines, %1 their count
        QString comtradeCffNote;      // after the COMTRADE result when a .cff was asked for
        QString csvDone;              // %1 written, %2 exported, %3 ms, %4 folder, %5 list file
        QString oneFileStem;          // "LvrtEvents": the MAT or HDF5 file is "<stem>_<stamp>.mat"
        bool logResults = false;      // a debug line per export with its figures
    };

    EventExportFlow(QWidget* page, const EventExportSource& source, const Texts& texts);

    void exportCsv();
    void exportComtrade();
    void exportMat() { exportOneFile(true); }
    void exportHdf5() { exportOneFile(false); }

private:
    void exportOneFile(bool mat);
    // "\n\n<note>" naming the exported events that are incomplete, whose files say so as well.
    QString incompleteBlock() const;

    QWidget* m_page;
    const EventExportSource& m_source;
    const Texts m_texts;
};
