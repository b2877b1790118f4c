#pragma once

#include "ui/test/motor/RecWave.h"
#include "ui/test/motor/RecwaveDrop.h"
#include "ui/test/motor/Rlocked.h"
#include "ui/test/motor/RlockedDrop.h"
#include "ui/test/motor/Startup.h"
#include "ui/test/motor/datRecord.h"
#include "ui/test/motor/datRecordDrop.h"
#include "ui/test/motor/startupDrop.h"
#include "ui/test/motor/transient.h"
#include "ui/test/motor/transientDrop.h"
#include "ui/test/motor/volStore.h"
#include "ui/test/motor/volStoreDrop.h"

class MotorTestEngine;
class QCustomPlot;
class QTableView;

// What a test of every motor page reaches on a page of any of the motor page classes: the page,
// its plot panel, the panel's comparison plot and data table, and the page's engine; all null for
// any other widget.
struct MotorPageHandles
{
    QWidget* page = nullptr;
    ChartPanel* panel = nullptr;
    QCustomPlot* plotM = nullptr;
    QTableView* table = nullptr;
    MotorTestEngine* engine = nullptr;

    static MotorPageHandles of(QWidget* widget)
    {
        MotorPageHandles h;
        h.take<datRecord>(widget) || h.take<transient>(widget) || h.take<volStore>(widget) || h.take<RecWave>(widget)
            || h.take<Rlocked>(widget) || h.take<Startup>(widget);
        return h;
    }

private:
    template <class Page> bool take(QWidget* widget)
    {
        auto* p = qobject_cast<Page*>(widget);
        if (!p)
            return false;
        page = p;
        panel = p->panel();
        plotM = p->panel()->plotM;
        table = p->panel()->tablegrid;
        engine = p->engine();
        return true;
    }
};
