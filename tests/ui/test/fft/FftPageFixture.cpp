/*
 * Drives one FFT test page from test code: the constructor installs a recording shell, makePage
 * builds the page against the fake analyser's port, and the other helpers press its actions and
 * read its plots. The shell stays installed for the whole life of the fixture, so each page is
 * created and destroyed under it. Call makePage first, because the helpers that use the page
 * dereference it without a check. Captures and imports both end in waitForSpectrum, after which
 * the fundamental can be read from the plot.
 */
#include "tests/ui/test/fft/FftPageFixture.h"

#include "tests/ui/test/shared/PageTestSupport.h"
#include "tests/support/TestPaths.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/fft/fftTest.h"
#include "ui/test/fft/fftTestdrop.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

FftPageFixture::FftPageFixture(const QString& testId)
    : m_testId(testId)
{
    // The page's icons and style sheets name "./res/..." as the program finds them beside it.
    PageTestSupport::linkRuntimeResources();
    m_shell = std::make_unique<RecordingPageShell>(addressUpdates);
    PageShell::install(m_shell.get());
}

FftPageFixture::~FftPageFixture()
{
    // The page goes first, so that its destructor still runs with the shell installed. Left to
    // member order, m_shell would be destroyed before page, as it is declared after it.
    closePage();
    PageShell::install(nullptr);
}

fftTest* FftPageFixture::makePage()
{
    // On a second call the new page is built before the old one is deleted, so both exist for a
    // moment.
    page = std::make_unique<fftTest>(m_testId, QStringLiteral("127.0.0.1"), QString::number(fake.port()));
    page->resize(1400, 900);
    page->show();
    return page.get();
}

void FftPageFixture::closePage()
{
    page.reset();
}

QAction* FftPageFixture::action(const QString& name) const
{
    return page->findChild<QAction*>(name);
}

void FftPageFixture::trigger(const QString& name) const
{
    PageTestSupport::trigger(page.get(), name);
}

QCPHighChart* FftPageFixture::chart() const
{
    return page->plotPanel()->plotQh;
}

QCustomPlot* FftPageFixture::spectrumPlot() const
{
    return page->plotPanel()->plotM;
}

bool FftPageFixture::connectPage()
{
    return PageTestSupport::connectPage(page.get());
}

bool FftPageFixture::capture(int seconds)
{
    return PageTestSupport::capture(page.get(), seconds) && waitForSpectrum();
}

bool FftPageFixture::waitForSpectrum(int timeoutMs)
{
    QCustomPlot* plot = spectrumPlot();
    // The wait keeps processing events, which lets the page finish its work. The graph count is
    // tested before graph(0) is touched, since an empty plot has no such graph.
    return QTest::qWaitFor(
        [plot] { return !g_processingShown && plot->graphCount() == 1 && !plot->graph(0)->data()->isEmpty(); },
        timeoutMs);
}

bool FftPageFixture::fundamental(double& rms, double& frequency) const
{
    for (int i = 0; i < spectrumPlot()->itemCount(); ++i) {
        auto* text = qobject_cast<QCPItemText*>(spectrumPlot()->item(i));
        if (!text || text->objectName() != QLatin1String("fundamental"))
            continue;
        // A text of "Fundamental: 230.0 V  50.00 Hz" yields 230 and 50. The two spaces before the
        // frequency must match, and rms and frequency keep their old values when the function
        // returns false.
        static const QRegularExpression form(QStringLiteral("^Fundamental: ([0-9.]+) V  ([0-9.]+) Hz$"));
        const QRegularExpressionMatch m = form.match(text->text());
        if (!m.hasMatch())
            return false;
        rms = m.captured(1).toDouble();
        frequency = m.captured(2).toDouble();
        return true;
    }
    return false;
}

QStringList FftPageFixture::commandsFrom(int index) const
{
    // An index at or past the end gives an empty list.
    return fake.commands().mid(index);
}

void FftPageFixture::answerFileDialog(const QString& path)
{
    PageTestSupport::answerFileDialog(path);
}

bool FftPageFixture::importRecord(const QString& path, qint64 firstKey, qint64 count,
                                  const std::function<double(int, qint64)>& value)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text = "Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n";
    for (qint64 k = firstKey; k < firstKey + count; ++k) {
        // Time follows from the key alone, so a record may start anywhere: key 1 is written as
        // 0.078 and key 128 as 10.000.
        text += QByteArray::number(k * 0.078125, 'f', 3);
        // Channels follow the header's order, voltage before current: c = 0 is U1, c = 1 is I1 and
        // c = 11 is I6.
        for (int c = 0; c < 12; ++c)
            text += ',' + QByteArray::number(value(c, k), 'g', 6);
        text += '\n';
    }
    file.write(text);
    file.close();
    // Prepared before the trigger, because the import waits in its modal dialog and only a timer
    // that is already running can answer it.
    answerFileDialog(path);
    trigger(QStringLiteral("Import"));
    return waitForSpectrum();
}
