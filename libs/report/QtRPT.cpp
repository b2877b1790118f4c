/*
 * Loads a template and, for each output, lays it out anew into a ReportDocument, asking the owner
 * for data through signals on the way. The finished document then goes to a printer, a preview, a
 * PDF or an HTML file. loadReport must succeed first, since each output begins with ready().
 * Failures end up in m_error and in the log.
 */
#include "libs/report/QtRPT.h"

#include "libs/report/DataSetInfo.h"
#include "libs/report/DesktopFileOpener.h"
#include "libs/report/PrintedPdf.h"
#include "libs/report/ReportDocument.h"
#include "libs/report/ReportHtmlWriter.h"
#include "libs/report/ReportLayoutEngine.h"
#include "libs/report/ReportPainter.h"
#include "libs/report/ReportTemplateReader.h"
#include "libs/report/RptFieldObject.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <spdlog/spdlog.h>

QtRPT::QtRPT(QObject* parent)
    : QObject(parent)
{
}

QtRPT::~QtRPT() = default;

void QtRPT::setResolution(QPrinter::PrinterMode mode)
{
    m_resolution = mode;
}

bool QtRPT::loadReport(const QString& fileName)
{
    ReportTemplateReader reader;
    auto parsed = reader.readFile(fileName);
    if (!parsed) {
        m_error = reader.errorString();
        // A failed load also blocks a template loaded earlier, although m_template still holds it.
        m_loaded = false;
        spdlog::warn("Report template not loaded: {}", m_error.toStdString());
        return false;
    }
    m_template = *parsed;
    m_loaded = true;
    m_error.clear();
    return true;
}

bool QtRPT::ready()
{
    if (m_loaded)
        return true;
    m_error = tr("No report template is loaded");
    spdlog::warn("Report: {}", m_error.toStdString());
    return false;
}

// Turns the layout engine's questions into signals. Their arguments are references that the slots
// fill in, so the answer must be there when the emit returns; a slot has to be connected directly,
// not queued.
ReportDocument QtRPT::buildDocument()
{
    ReportLayoutEngine::Callbacks callbacks;
    callbacks.dataSetInfo = [this](DataSetInfo& info) { emit setDSInfo(info); };
    callbacks.field = [this](RptFieldObject& field) { emit setField(field); };
    callbacks.value = [this](int recNo, const QString& name, QVariant& value, int page) {
        emit setValue(recNo, name, value, page);
    };
    callbacks.image = [this](int recNo, const QString& name, QImage& image, int page) {
        emit setValueImage(recNo, name, image, page);
    };
    ReportLayoutEngine engine(callbacks);
    return engine.layout(m_template);
}

// Returns nothing, so a caller learns of a failure only from m_error.
void QtRPT::printExec(bool maximum, bool direct, const QString& printerName)
{
    if (!ready())
        return;
    const ReportDocument document = buildDocument();
    QPrinter printer(m_resolution);
    if (!printerName.isEmpty())
        printer.setPrinterName(printerName);

    if (direct) {
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            m_error = tr("No printer is available");
            spdlog::warn("Report: {}", m_error.toStdString());
            return;
        }
        // Puts the origin at the corner of the paper instead of the printable area; it has to be
        // set before painting starts.
        printer.setFullPage(true);
        if (!ReportPainter::paintDocument(document, &printer, &m_error))
            spdlog::warn("Report not printed: {}", m_error.toStdString());
        return;
    }

    // A parent that is not a widget gives null, and the dialog opens without one.
    QWidget* parentWidget = qobject_cast<QWidget*>(parent());
    QPrintPreviewDialog preview(&printer, parentWidget);
    preview.setWindowTitle(document.title.isEmpty() ? tr("Print preview") : document.title);
    // The preview may ask for the pages repeatedly. Each time the same document is painted, so the
    // owner's slots are not asked again. Capturing the local by reference works because exec()
    // returns before the document goes out of scope.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&document, this](QPrinter* target) {
        target->setFullPage(true);
        // A separate text keeps m_error unchanged unless painting failed.
        QString error;
        if (!ReportPainter::paintDocument(document, target, &error)) {
            m_error = error;
            spdlog::warn("Report preview: {}", error.toStdString());
        }
    });
    if (maximum)
        preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}

bool QtRPT::printPDF(const QString& fileName, bool open)
{
    if (!ready())
        return false;
    const ReportDocument document = buildDocument();
    // When painting fails, reason holds only the general text from PrintedPdf::write. The
    // painter's own message is kept apart and preferred in the error below.
    QString paintError;
    QString reason;
    const bool written = PrintedPdf::write(fileName, m_resolution, [&](QPrinter& printer) {
        printer.setFullPage(true);
        printer.setDocName(document.title);
        printer.setCreator(QStringLiteral("Zantor"));
        return ReportPainter::paintDocument(document, &printer, &paintError);
    }, &reason);
    if (!written) {
        m_error = tr("Cannot write %1: %2").arg(fileName, paintError.isEmpty() ? reason : paintError);
        spdlog::warn("Report: {}", m_error.toStdString());
        return false;
    }
    finishFile(fileName, open);
    return true;
}

bool QtRPT::printHTML(const QString& fileName, bool open)
{
    if (!ready())
        return false;
    const ReportDocument document = buildDocument();
    // The writer puts its reason straight into m_error.
    if (!ReportHtmlWriter::write(document, fileName, &m_error)) {
        spdlog::warn("Report: {}", m_error.toStdString());
        return false;
    }
    finishFile(fileName, open);
    return true;
}

// Called only after a successful write. It clears an error left by an earlier call, and the result
// of opening the file does not count as a failure of the report.
void QtRPT::finishFile(const QString& fileName, bool open)
{
    m_error.clear();
    spdlog::info("Report written: {}", QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()).toStdString());
    if (open)
        DesktopFileOpener::open(fileName);
}
