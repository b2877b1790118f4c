#pragma once

#include "ui/test/LvrtReportBlock.h"
#include "ui/test/RideThroughPage.h"

#include <QImage>
#include <QList>

class LvrtSession;
class QPrinter;
class QTextDocument;
struct LvrtSequenceValues;

// The low-voltage ride-through test page: the ride-through page on an LvrtSession (recording
// "LVRT.h5", dips, "LVRTEvents"), with its own report and event summary.
class LVRT : public RideThroughPage
{
    Q_OBJECT

public:
    LVRT(const QString& id, QString& ip, QString& port, QWidget* parent = nullptr);
    ~LVRT() override;

    static RideThroughPageKind lvrtKind();

    LvrtSession* session() const;
    void initLVRT() { initRecordingChart(); }

    // The page's own HTML report with print preview and clipboard copy (LVRTHtmlReport.cpp).
    QList<LvrtReportBlock> m_reportBlocks;
    QList<QImage> m_reportImages;
    int m_reportImageWidth = 700;
    void buildReportBlocks();
    QString reportBlocksToHtml(const LvrtReportBlock& block, int columns) const;
    void sequenceComponentRows(LvrtReportBlock& block, const QString& title, const LvrtSequenceValues values[4],
                               const bool valid[4]) const;
    void sequenceComponentRow(LvrtReportBlock& block, const QString& label, const double values[4],
                              const bool valid[4]) const;
    void insertReportImages(QTextDocument* document) const;
    void showEventSummary();
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void printPreview(QPrinter* printer);
    QString reportToClipboardHtml();

protected:
    void showEventSettings() override;
    void onPrintViewTriggered() override;
    void onReportPdfTriggered() override;
    void onReportHtmlTriggered() override;
    void onEventSummaryClicked() override;

private:
    // One picture of the report.
    void renderReportImage(LvrtReportBlock& block);
};
