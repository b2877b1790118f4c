#pragma once

class QPainter;
class QPagedPaintDevice;
class QString;
struct RenderedPage;
struct ReportDocument;

// Draws laid-out report pages. Template units (1/96 inch) are mapped to the device's pixels, and
// fonts keep their point sizes on every device.
class ReportPainter
{
public:
    // Paints every page onto a printer or PDF writer, one device page per report page, each with
    // its own size. False (with the reason) when painting cannot start.
    static bool paintDocument(const ReportDocument& document, QPagedPaintDevice* device, QString* error);

    // unitsToDevice: device pixels per template unit.
    static void paintPage(QPainter& painter, const RenderedPage& page, double unitsToDevice);
};
