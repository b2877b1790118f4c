/*
 * Gathers the texts a user can see in a widget tree and finds words in a text that are still
 * English. of() walks the widgets below a top widget and pairs each text with the path that
 * pathOf() builds; menus and item views are walked by helpers that append to the same list.
 * englishWords() judges a single text against the allowed words, and catalogueSources() sorts the
 * sources of a translation catalogue by whether they are translated. The paths also serve to leave
 * out some tables and a tree, so renaming those widgets changes what is gathered.
 */
#include "VisibleTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

// Markup is stripped so that tag names such as span are not taken for English words.
QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Gives the class of top, the named widgets from the outside in, then the class of w, as in
// Window/page/name/QLabel. Names starting with qt_ are Qt's own and are left out. With the class
// at the end, a widget's name is followed by a slash, which the path tests in addHeaders() rely
// on.
QString pathOf(const QWidget* w, const QWidget* top)
{
    QStringList parts;
    for (const QWidget* at = w; at && at != top; at = at->parentWidget())
        if (!at->objectName().isEmpty() && !at->objectName().startsWith(QLatin1String("qt_")))
            parts.prepend(at->objectName());
    parts.prepend(QString::fromLatin1(top->metaObject()->className()));
    parts.append(QString::fromLatin1(w->metaObject()->className()));
    return parts.join(QLatin1Char('/'));
}

void addMenu(QList<VisibleText>& out, const QString& where, const QMenu* menu, int depth = 0)
{
    // Depths 0 to 4 are followed, five levels in all, so a menu that leads back to itself ends
    // too.
    if (!menu || depth > 4)
        return;
    out.append({where + QStringLiteral(" menu"), menu->title()});
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        out.append({where + QStringLiteral(" menu"), action->text()});
        // Where no tip is set, Qt derives one from the text. An equal one is recorded as empty,
        // and of() removes empty entries at its end.
        out.append({where + QStringLiteral(" menu tip"), action->toolTip() == action->text() ? QString() : action->toolTip()});
        addMenu(out, where, action->menu(), depth + 1);
    }
}

void addHeaders(QList<VisibleText>& out, const QString& where, QAbstractItemView* view)
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    // A device page's waveform and harmonic tables are saved as they are headed: their headings
    // ("Time", "Harm", the channels) are the header lines of those CSV files.
    const bool csvHeadings = where.contains(QLatin1String("/tabWave/")) || where.contains(QLatin1String("/tabWave2/")) ||
                             where.contains(QLatin1String("/tabDef/"));
    for (auto* header : view->findChildren<QHeaderView*>()) {
        if (csvHeadings)
            break;
        if (header->parentWidget() != view || header->isHidden())
            continue;
        const int count = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int i = 0; i < qMin(count, 200); ++i)
            if (!header->isSectionHidden(i))
                out.append({where + QStringLiteral(" header"), model->headerData(i, header->orientation()).toString()});
    }
    // The first rows as they show: the items of a tree or a list the page fills with its own words.
    const int rows = qMin(model->rowCount(), 60);
    // The limits keep a large model cheap: at most 60 x 30 = 1800 top cells, each with up to 60
    // children. Grandchildren are not read.
    const int columns = qMin(model->columnCount(), 30);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model->index(r, c);
            out.append({where + QStringLiteral(" cell"), index.data(Qt::DisplayRole).toString()});
            for (int child = 0; child < qMin(model->rowCount(index), 60); ++child)
                out.append({where + QStringLiteral(" cell"), model->index(child, c, index).data(Qt::DisplayRole).toString()});
        }
}

// Shown to a user who goes there: nothing on the way up to top is hidden, except the pages of a
// stacked widget (a tab widget's pages among them) that are not the current one, which the user
// reaches by choosing their tab or entry.
bool reachable(const QWidget* w, const QWidget* top)
{
    for (const QWidget* at = w; at && at != top; at = at->parentWidget()) {
        if (at->isWindow())
            return false;
        // isHidden() speaks of the widget itself, while isVisible() would also be false for the
        // widgets of a top that was never shown. A label on the second tab passes, as its hidden
        // page sits in a stacked widget.
        if (at->isHidden() && !qobject_cast<const QStackedWidget*>(at->parentWidget()))
            return false;
    }
    return true;
}

} // namespace

namespace VisibleTexts {

QList<VisibleText> of(QWidget* top)
{
    QList<VisibleText> out;
    out.append({QString::fromLatin1(top->metaObject()->className()) + QStringLiteral(" title"), top->windowTitle()});
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    // findChildren() does not return top itself, which may have a tip or text of its own.
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        if (w != top && !reachable(w, top))
            continue;
        const QString where = pathOf(w, top);
        out.append({where + QStringLiteral(" tip"), w->toolTip()});
        if (auto* label = qobject_cast<QLabel*>(w))
            out.append({where, label->text()});
        else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            // Tool buttons come before the general button test, which would match them too. With
            // an icon and the icon-only style the text is not drawn; without an icon Qt draws it
            // even in that style.
            if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull())
                out.append({where, tool->text()});
            addMenu(out, where, tool->menu());
            if (tool->defaultAction())
                addMenu(out, where, tool->defaultAction()->menu());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w))
            out.append({where, button->text()});
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            out.append({where, group->title()});
        else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    out.append({where, tabs->tabText(i)}), out.append({where + QStringLiteral(" tip"), tabs->tabToolTip(i)});
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                out.append({where, combo->itemText(i)});
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            out.append({where + QStringLiteral(" place-holder"), edit->placeholderText()});
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // A file-system view lists file names and dates, and a device's parameter tree the
            // names its model's parameter file "config/<model>.xml" holds: names.
            const bool names = (view->model() && view->model()->inherits("QFileSystemModel")) ||
                               where.contains(QLatin1String("Qctr/tabCtr/tab_3/tree"));
            if (!names)
                addHeaders(out, where, view);
        } else if (auto* dock = qobject_cast<QDockWidget*>(w)) {
            out.append({where, dock->windowTitle()});
        }
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* action : bar->actions())
                if (action->isVisible())
                    addMenu(out, where, action->menu());
    }
    // Markup goes before the empty texts are removed, since a text made of tags alone is empty
    // only afterwards.
    for (VisibleText& t : out)
        t.text = plain(t.text);
    out.erase(std::remove_if(out.begin(), out.end(), [](const VisibleText& t) { return t.text.trimmed().isEmpty(); }),
              out.end());
    return out;
}

// Built at the first call and kept to the end of the program. Lookup is by whole word and exact
// case, hence CSV, Csv and csv side by side; a new spelling needs its own entry.
const QSet<QString>& englishAllowed()
{
    // Names (of the program, its maker, the analyser models, standards, file formats and peers),
    // units and their prefixes, quantity symbols and abbreviations the field writes in Latin letters
    // in Chinese too, and the texts stored files and peers rely on.
    static const QSet<QString> allowed = [] {
        QSet<QString> words;
        for (const char* w :
             {"MORVANE", "Zantor", "Qt", "LVRT", "HVRT", "VRT", "IEC", "GB", "FFT", "DFT", "CSV", "Csv", "csv",
              "COMTRADE", "HDF", "HDF5", "MATLAB", "Excel", "PDF", "HTML", "PNG", "JPG", "BMP", "SVG", "XML", "JSON",
              "xlsx", "mv", "vevedu", "mod", "ini", "cfg", "dat", "mat", "png", "pdf", "html", "doc", "SCPI", "Modbus",
              "RTU", "TCP", "Tcp", "IP", "UDP", "USB", "LAN", "OPC", "UA", "ID", "Id", "id", "CRC", "GPS", "UTC", "NaN",
              "nan", "inf", "OK", "Ok", "Z512", "Z512H", "D512O", "Vedo", "T537C1", "T573A1", "T537H", "T537", "T573",
              "RMS", "rms", "THD", "TDD", "DC", "AC", "PF", "Pst", "Plt", "Pinst", "dc", "dmax", "Tmax", "Umod",
              "Fbmax", "Fbmin", "Ust", "up", "do", "Hz", "kHz", "MHz", "kV", "mV", "kW", "MW", "kVA", "MVA", "kvar",
              "Mvar", "var", "VA", "VAr", "Wh", "kWh", "varh", "Ah", "mA", "kA", "ms", "mS", "us", "ns", "min", "rad",
              "deg", "pu", "dB", "Ohm", "Ua", "Ub", "Uc", "Ia", "Ib", "Ic", "Uab", "Ubc", "Uca", "Un", "In", "Uo", "Io",
              "Udc", "Idc", "Urms", "Irms", "Upk", "Ipk", "Umn", "Imn", "Pa", "Pb", "Pc", "Qa", "Qb", "Qc", "Sa", "Sb",
              "Sc", "Pt", "Qt", "St", "Pf", "Lambda", "Phi", "CF", "FFU", "FFI", "Uthd", "Ithd", "Ufnd", "Ifnd",
              "Udeg", "Ideg", "Uhdf", "Ihdf", "Freq", "fU", "fI", "t0", "t1", "t2", "t3", "T0", "T1", "T2", "T3",
              "Max", "Min", "Avg", "XY", "yyyy", "MM", "dd", "hh", "mm", "ss", "zzz", "Ctrl", "Shift", "Alt", "Del",
              "Esc", "Tab", "PgUp", "PgDown", "Home", "End", "Ins", "Fn", "CH", "Ch", "ch", "Kp", "Ki", "Kd"})
            words.insert(QString::fromUtf8(w));
        return words;
    }();
    return allowed;
}

// Returns the words that look untranslated. One Chinese character clears the whole text, so an
// English term inside a Chinese label is never reported. Start FFT U1 gives Start: FFT is allowed
// and U1 is too short to count.
QStringList englishWords(const QString& text)
{
    static const QRegularExpression chinese(QStringLiteral("[\\x{4E00}-\\x{9FFF}]"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9]*"));
    static const QRegularExpression mnemonic(QStringLiteral("^[A-Z]{2,}[a-z]*$"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    QStringList found;
    if (text.contains(chinese))
        return found;
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString w = match.next().captured();
        // Units and symbols of one or two letters; channel and model names with a digit (U1,
        // Urms1, T254C).
        if (w.size() <= 2 || w.contains(digit))
            continue;
        // The mnemonic pattern lets through abbreviations outside the list: two or more capitals,
        // then small letters or nothing, so PWM and PWMs pass while Save does not.
        if (!englishAllowed().contains(w) && !mnemonic.match(w).hasMatch())
            found << w;
    }
    return found;
}

// A file that cannot be opened gives three empty sets, just as a catalogue without messages does,
// and a malformed one gives what was read before the error.
CatalogueSources catalogueSources(const QString& catalogue)
{
    CatalogueSources sources;
    QFile file(catalogue);
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    // Matches the ampersand that marks a shortcut: &Open becomes Open, while the one in Save &
    // close stays, since a blank follows it.
    static const QRegularExpression mark(QStringLiteral("&(?=[^&\\s])"));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            const QString bare = QString(source).remove(mark);
            // A text marked unfinished counts as untranslated even when it is filled in. The next
            // test compares with the source as written, shortcut mark included; only the stored
            // key goes without it.
            if (unfinished || translation.isEmpty())
                sources.untranslated.insert(bare);
            else if (translation == source)
                sources.kept.insert(bare);
            else
                sources.translated.insert(bare);
        }
    }
    return sources;
}

} // namespace VisibleTexts
