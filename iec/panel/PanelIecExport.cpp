// PanelIec: the export action and the CSV exports of the current view.

#include "iec/panel/PanelIec.h"

#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"

#include <QAction>

void PanelIec::syncExportAction()
{
    if (!actExportCsv)
        return;
    const int fn = session->funcKind;
    const int k = session->currentViewKind();
    QString text = tr("Export CSV");
    if (session->onRecordsTab())
        text = tr("Export records");
    else if (fn == IecFunc::Normal && k == 9)
        text = tr("Export trend");
    else if (fn == IecFunc::Normal && k == 4)
        text = tr("Export waveform");
    else if (fn == IecFunc::Harmonics)
        text = k == 5 ? tr("Export spectrum") : k == 6 ? tr("Export groups") : k == 2 ? tr("Export waveform")
                                                                                   : tr("Export harmonics");
    actExportCsv->setText(text);
    actExportCsv->setEnabled(!session->exportBusy && !session->csvBusy);
}

void PanelIec::exportCsv() {}
bool PanelIec::writeCsvTo(QString) { return false; }
void PanelIec::writeMatCsv(QTextStream&) {}
void PanelIec::exportHarm() {}
bool PanelIec::writeHarmCsvTo(QString, int) { return false; }
void PanelIec::exportTrendCsv() {}
void PanelIec::exportWaveCsv() {}
bool PanelIec::writeWaveCsvTo(QString, QList<int>, QList<QList<double>>, QList<QList<double>>) { return false; }
void PanelIec::exportRecords() {}
void PanelIec::onExportEnded(bool) { syncExportAction(); }
void PanelIec::reportPreview() {}
void PanelIec::reportExportPdf() {}
