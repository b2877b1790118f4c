#pragma once

#include "libs/report/ReportTemplate.h"

#include <QObject>
#include <QPrinter>

class QImage;
class QVariant;
struct DataSetInfo;
struct ReportDocument;
struct RptFieldObject;

// One report: a template loaded from an XML file, laid out with the values its owner gives.
//
// While an output is made the report asks its owner through its signals, synchronously and in
// this order: setDSInfo for every template page with a data band (the owner sets the record
// count), setField for every object of the template, then setValue for every [name] of a text
// and setValueImage for every image while the bands are placed. Connect them directly (the
// arguments are references the receiver fills). Every output lays the report out again.
class QtRPT : public QObject
{
    Q_OBJECT

public:
    explicit QtRPT(QObject* parent = nullptr);
    ~QtRPT() override;

    void setResolution(QPrinter::PrinterMode mode);
    QPrinter::PrinterMode resolution() const { return m_resolution; }

    // Reads the template; false (with errorString) when it is missing or not a valid template.
    bool loadReport(const QString& fileName);

    // Print preview (maximised when asked), or straight to the named or default printer.
    void printExec(bool maximum = false, bool direct = false, const QString& printerName = QString());
    // Write the report; "open" hands the file to the desktop afterwards where there is one.
    bool printPDF(const QString& fileName, bool open = true);
    bool printHTML(const QString& fileName, bool open = true);

    // Lays the report out with the owner's values, as every output does.
    ReportDocument buildDocument();

    QString errorString() const { return m_error; }

signals:
    void setValue(const int recNo, const QString paramName, QVariant& paramValue, const int reportPage);
    void setValueImage(const int recNo, const QString paramName, QImage& paramValue, const int reportPage);
    void setDSInfo(DataSetInfo& dsInfo);
    void setField(RptFieldObject& fieldObject);

private:
    bool ready();
    void finishFile(const QString& fileName, bool open);

    QPrinter::PrinterMode m_resolution = QPrinter::ScreenResolution;
    ReportTemplate m_template;
    bool m_loaded = false;
    QString m_error;
};
