// Opening a word-pad document of 20 distinct square pictures (side given, 2048 pixels unless
// said; the 5700 needs some 2.7 GB for the bare program) embedded as PNG data URIs: the
// word pad's own open (wordPad::loadFile, what "Open" runs, its message about the pictures left
// out answered) beside a bare program of the same work: a QTextEdit given the same HTML, every
// picture decoded from its data URI, laid out and drawn. Each run is a process of its own, in
// turns; printed per run and as medians: the time and the peak resident memory over what was
// resident before the open, and the ratios (word pad / bare).
//
//   bench_wordpad_pictures [side, 2048] [pictures, 20] [rounds, 3]
#include "bench/common/LoadAverage.h"
#include "bench/common/PeakMemory.h"
#include "bench/common/Spread.h"
#include "editors/shared/EmbeddedImage.h"
#include "editors/wordpad/wordPad.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Pictures that differ from one another and compress well: a gradient of each one's own hue.
QByteArray document(int side, int pictures)
{
    QString html = QStringLiteral("<html><body>");
    for (int p = 0; p < pictures; ++p) {
        QImage image(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < side; ++x)
                line[x] = QColor::fromHsv((p * 17) % 360, 200, (x + y) * 255 / (2 * side)).rgb();
        }
        html += QStringLiteral("<p><img src=\"%1\" width=\"200\" height=\"200\"></p>").arg(EmbeddedImage::toPngDataUri(image));
    }
    return (html + QStringLiteral("</body></html>")).toUtf8();
}

// The bare editor: data URIs decoded as they are named.
class BareEdit : public QTextEdit
{
public:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource && EmbeddedImage::isDataUri(name.toString()))
            return EmbeddedImage::fromDataUri(name.toString());
        return QTextEdit::loadResource(type, name);
    }
};

struct Figures
{
    double ms = 0;
    double peakMiB = 0;
    bool ok = false;
};

Figures run(bool pad, const QString& path)
{
    Figures f;
    // Message boxes answered as a user answers them.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    answer.start(20);
    std::unique_ptr<wordPad> window;
    std::unique_ptr<BareEdit> bare;
    QString html;
    if (pad) {
        window = std::make_unique<wordPad>();
        window->resize(1200, 900);
        window->show();
    } else {
        bare = std::make_unique<BareEdit>();
        bare->resize(1200, 900);
        bare->show();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return f;
        html = QString::fromUtf8(file.readAll());
    }
    QCoreApplication::processEvents();
    const double before = PeakMemory::residentMiB();
    PeakMemory::reset();
    QElapsedTimer clock;
    clock.start();
    QTextEdit* edit = nullptr;
    if (pad) {
        window->loadFile(path);
        edit = window->findChild<QTextEdit*>();
    } else {
        bare->setHtml(html);
        edit = bare.get();
    }
    edit->document()->documentLayout()->documentSize();
    edit->viewport()->repaint();
    QCoreApplication::processEvents();
    f.ms = clock.nsecsElapsed() / 1e6;
    f.peakMiB = PeakMemory::peakMiB() - before;
    f.ok = !edit->document()->isEmpty();
    return f;
}

Figures runAlone(const QString& what, const QString& path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--") + what, path});
    Figures f;
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return f;
    const QStringList v = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (v.size() == 3)
        f = Figures{v.at(0).toDouble(), v.at(1).toDouble(), v.at(2) == QLatin1String("1")};
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && (args.at(1) == QLatin1String("--pad") || args.at(1) == QLatin1String("--bare"))) {
        const Figures f = run(args.at(1) == QLatin1String("--pad"), args.at(2));
        std::printf("%.3f %.3f %d\n", f.ms, f.peakMiB, f.ok ? 1 : 0);
        return f.ok ? 0 : 1;
    }
    const int side = argc > 1 ? std::atoi(argv[1]) : 2048;
    const int pictures = argc > 2 ? std::atoi(argv[2]) : 20;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pictures.html"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document(side, pictures)) < 0)
        return 1;
    file.close();
    const double decodedMiB = double(pictures) * side * side * 4 / (1024.0 * 1024.0);
    std::printf("Word pad document of %d distinct %d x %d pictures (%.0f MiB decoded, file %.1f MiB), load %s\n",
                pictures, side, side, decodedMiB, QFileInfo(path).size() / (1024.0 * 1024.0),
                qPrintable(loadAverage()));
    std::vector<double> pt, pm, bt, bm;
    bool allOk = true;
    for (int r = 0; r < rounds; ++r) {
        Figures p, b;
        if (r % 2 == 0) {
            p = runAlone(QStringLiteral("pad"), path);
            b = runAlone(QStringLiteral("bare"), path);
        } else {
            b = runAlone(QStringLiteral("bare"), path);
            p = runAlone(QStringLiteral("pad"), path);
        }
        allOk = allOk && p.ok && b.ok;
        pt.push_back(p.ms);
        pm.push_back(p.peakMiB);
        bt.push_back(b.ms);
        bm.push_back(b.peakMiB);
        std::printf("round %d: word pad %.0f ms, peak +%.1f MiB | bare %.0f ms, peak +%.1f MiB\n", r + 1, p.ms,
                    p.peakMiB, b.ms, b.peakMiB);
        std::fflush(stdout);
    }
    const Spread t = Spread::of(pt), m = Spread::of(pm), tb = Spread::of(bt), mb = Spread::of(bm);
    std::printf("word pad: %s ms, peak +%s MiB | bare: %s ms, peak +%s MiB | ratio time %.2f, peak memory %.2f "
                "(the word pad's bound: %lld pixels of pictures, %.0f MiB decoded)\n",
                t.text(6, 0).c_str(), m.text(6, 1).c_str(), tb.text(6, 0).c_str(), mb.text(6, 1).c_str(),
                t.median / tb.median, m.median / mb.median, PictureBudget::maxPixels,
                PictureBudget::maxPixels * 4 / (1024.0 * 1024.0));
    std::printf("load after %s\n", qPrintable(loadAverage()));
    return allOk ? 0 : 1;
}
