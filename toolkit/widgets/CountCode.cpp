/*
 * Counts code, comment and blank lines in source files and shows them per file in a table, with
 * totals and percentages below. Files come either straight from a file dialog or from a directory
 * walk that gathers paths in m_files; both routes end in countAll. That method processes events
 * while it works, so m_counting is set for its duration and the button slots return early when
 * they see it.
 */
#include "toolkit/widgets/CountCode.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextStream>
#include <QVBoxLayout>

namespace {
QLineEdit* counterEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QLabel* shareLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The caller passes the new item to setItem, which gives the table ownership.
QTableWidgetItem* cell(const QString& text, bool centred)
{
    auto* item = new QTableWidgetItem(text);
    if (centred)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}
}

CountCode::CountCode(QWidget* parent)
    : QWidget(parent)
{
    // The order matters: the table setup and the reset both use widgets that buildLayout creates.
    buildLayout();
    setupTable();
    on_btnClear_clicked();
}

void CountCode::buildLayout()
{
    resize(800, 600);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);

    tableWidget = new QTableWidget(this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    outer->addWidget(tableWidget);

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(grid);

    txtCount = counterEdit(this, "txtCount");
    txtSize = counterEdit(this, "txtSize");
    txtRow = counterEdit(this, "txtRow");
    txtCode = counterEdit(this, "txtCode");
    txtNote = counterEdit(this, "txtNote");
    txtBlank = counterEdit(this, "txtBlank");
    labPercentCode = shareLabel(this, "labPercentCode");
    labPercentNote = shareLabel(this, "labPercentNote");
    labPercentBlank = shareLabel(this, "labPercentBlank");

    txtFile = new QLineEdit(this);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setReadOnly(true);
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setReadOnly(true);
    // This text is live input: acceptsFile reads it for each file found in a directory walk, and
    // the file dialog uses it as its name filter.
    txtFilter = new QLineEdit(QStringLiteral("*.h *.cpp *.c"), this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));

    auto* btnOpenFile = new QPushButton(tr("Open file"), this);
    btnOpenFile->setObjectName(QStringLiteral("btnOpenFile"));
    auto* btnOpenPath = new QPushButton(tr("Open directory"), this);
    btnOpenPath->setObjectName(QStringLiteral("btnOpenPath"));
    auto* btnClear = new QPushButton(tr("Clear results"), this);
    btnClear->setObjectName(QStringLiteral("btnClear"));

    grid->addWidget(new QLabel(tr("Files"), this), 0, 0);
    grid->addWidget(txtCount, 0, 1);
    grid->addWidget(new QLabel(tr("Code lines"), this), 0, 2);
    grid->addWidget(txtCode, 0, 3);
    grid->addWidget(labPercentCode, 0, 4);
    grid->addWidget(new QLabel(tr("File"), this), 0, 5);
    grid->addWidget(txtFile, 0, 6);
    grid->addWidget(btnOpenFile, 0, 7);

    grid->addWidget(new QLabel(tr("Bytes"), this), 1, 0);
    grid->addWidget(txtSize, 1, 1);
    grid->addWidget(new QLabel(tr("Comment lines"), this), 1, 2);
    grid->addWidget(txtNote, 1, 3);
    grid->addWidget(labPercentNote, 1, 4);
    grid->addWidget(new QLabel(tr("Directory"), this), 1, 5);
    grid->addWidget(txtPath, 1, 6);
    grid->addWidget(btnOpenPath, 1, 7);

    grid->addWidget(new QLabel(tr("Total lines"), this), 2, 0);
    grid->addWidget(txtRow, 2, 1);
    grid->addWidget(new QLabel(tr("Blank lines"), this), 2, 2);
    grid->addWidget(txtBlank, 2, 3);
    grid->addWidget(labPercentBlank, 2, 4);
    grid->addWidget(new QLabel(tr("Filter"), this), 2, 5);
    grid->addWidget(txtFilter, 2, 6);
    grid->addWidget(btnClear, 2, 7);
    // Column 6 holds the file, directory and filter boxes, so it takes the spare width.
    grid->setColumnStretch(6, 1);

    connect(btnOpenFile, &QPushButton::clicked, this, &CountCode::on_btnOpenFile_clicked);
    connect(btnOpenPath, &QPushButton::clicked, this, &CountCode::on_btnOpenPath_clicked);
    connect(btnClear, &QPushButton::clicked, this, &CountCode::on_btnClear_clicked);
}

void CountCode::setupTable()
{
    const QStringList headers{tr("File name"), tr("Type"), tr("Size"), tr("Total lines"),
                              tr("Code lines"), tr("Comment lines"), tr("Blank lines"), tr("Path")};
    // One width per header, in the same order. The last column is stretched further down, so its
    // width follows the table.
    const QList<int> widths{130, 50, 70, 80, 70, 70, 70, 150};
    tableWidget->setColumnCount(int(headers.size()));
    tableWidget->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < widths.size(); ++i)
        tableWidget->setColumnWidth(i, widths.at(i));
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->verticalHeader()->setVisible(false);
    tableWidget->verticalHeader()->setDefaultSectionSize(20);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->horizontalHeader()->setHighlightSections(false);
    tableWidget->verticalHeader()->setHighlightSections(false);

    const QList<QPair<QLineEdit*, const char*>> colours{
        {txtCount, "color:#17A086;"}, {txtSize, "color:#CA5AA6;"}, {txtRow, "color:#CD1B19;"},
        {txtCode, "color:#22A3A9;"}, {txtNote, "color:#D64D54;"}, {txtBlank, "color:#A279C5;"}};
    for (const auto& [edit, css] : colours) {
        edit->setStyleSheet(QLatin1String(css));
        QFont font = edit->font();
        font.setBold(true);
        // A font sized in pixels has a point size of -1, so the font grows in its own unit: 9 pt
        // becomes 10 pt, and 12 px becomes 14 px.
        if (font.pointSize() > 0)
            font.setPointSize(font.pointSize() + 1);
        else if (font.pixelSize() > 0)
            font.setPixelSize(font.pixelSize() + 2);
        edit->setFont(font);
    }
    txtFilter->setPlaceholderText(tr("Separate by spaces, e.g. *.h *.cpp *.c"));
}

bool CountCode::acceptsFile(const QString& fileName, const QString& filterText)
{
    // These prefixes mark output of Qt's moc, uic and rcc tools, which is left out whatever the
    // filter says.
    if (fileName.startsWith(QLatin1String("moc_")) || fileName.startsWith(QLatin1String("ui_"))
        || fileName.startsWith(QLatin1String("qrc_")))
        return false;
    // Only the part after the last dot counts: "plot.cpp" gives "cpp" and is looked up as "*.cpp".
    const int dot = int(fileName.lastIndexOf(QLatin1Char('.')));
    const QString suffix = dot >= 0 ? fileName.mid(dot + 1) : QString();
    const QStringList filters = filterText.trimmed().split(QLatin1Char(' '));
    // Entries are compared as whole, case-sensitive strings, not as wildcards, so "*.h" does not
    // accept "plot.H". Extra spaces between filters yield empty entries, which match nothing.
    return filters.contains(QStringLiteral("*.") + suffix, Qt::CaseSensitive);
}

bool CountCode::acceptsFile(const QString& fileName) const
{
    return acceptsFile(fileName, txtFilter->text());
}

void CountCode::collectFiles(const QString& path)
{
    const QDir dir(path);
    // The default listing includes "." and "..", which the branch below must skip or the recursion
    // would not end.
    const QFileInfoList entries = dir.entryInfoList();
    for (const QFileInfo& info : entries) {
        const QString name = info.fileName();
        // True for a link to a file as well, so such links are counted while links to directories
        // are skipped.
        if (info.isFile()) {
            if (acceptsFile(name))
                m_files.append(path + QLatin1Char('/') + name);
        } else if (name != QLatin1String(".") && name != QLatin1String("..")) {
            // A link to a directory is not followed: it may lead back up the tree.
            if (info.isSymLink())
                continue;
            // Deeper levels append to the same m_files, so the caller must clear it before the
            // first call.
            collectFiles(info.absoluteFilePath());
        }
    }
}

CountCode::LineCounts CountCode::countLines(const QString& path)
{
    LineCounts counts;
    QFile file(path);
    // A file that cannot be opened returns the counts as constructed, and countAll still gives it
    // a table row.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return counts;

    QTextStream in(&file);
    bool inBlock = false;
    while (!in.atEnd()) {
        QString line = in.readLine();
        // A line that begins with a space loses all its spaces, so an indented "// note" starts
        // with "//" and a line of spaces becomes empty. The stripped text is used for the tests
        // here and nowhere else.
        if (line.startsWith(QLatin1Char(' ')))
            line.remove(QLatin1Char(' '));
        if (line.startsWith(QLatin1String("/*")))
            inBlock = true;
        if (inBlock || line.startsWith(QLatin1String("//")))
            ++counts.comment;
        else if (line.isEmpty())
            ++counts.blank;
        else
            ++counts.code;
        if (line.endsWith(QLatin1String("*/")))
            inBlock = false;
    }
    return counts;
}

QString CountCode::shareText(quint32 part, quint32 total)
{
    // The total must not be zero; countAll checks that before calling. 1 of 8 gives "12.50%", and
    // 1 of 16 is padded to " 6.25%" to fill five places.
    const double share = double(part) / double(total) * 100.0;
    return QStringLiteral("%1%").arg(share, 5, 'f', 2, QLatin1Char(' '));
}

// The list is taken by value on purpose: countDirectory passes m_files, which is cleared below
// before the file count is read from paths.
void CountCode::countAll(QStringList paths)
{
    m_counting = true;
    // Calls resetResults directly, because the clear slot returns without effect while m_counting
    // is set.
    resetResults();
    // Rows are created up front so that each setItem call finds its row.
    tableWidget->setRowCount(int(paths.size()));

    quint32 sumSize = 0;
    quint32 sumTotal = 0;
    quint32 sumCode = 0;
    quint32 sumComment = 0;
    quint32 sumBlank = 0;

    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths.at(i);
        const LineCounts counts = countLines(path);
        const int total = counts.code + counts.blank + counts.comment;
        const QFileInfo info(path);
        const qint64 size = info.size();

        tableWidget->setItem(i, 0, cell(info.fileName(), false));
        tableWidget->setItem(i, 1, cell(info.suffix(), true));
        tableWidget->setItem(i, 2, cell(QString::number(size), true));
        tableWidget->setItem(i, 3, cell(QString::number(total), true));
        tableWidget->setItem(i, 4, cell(QString::number(counts.code), true));
        tableWidget->setItem(i, 5, cell(QString::number(counts.comment), true));
        tableWidget->setItem(i, 6, cell(QString::number(counts.blank), true));
        tableWidget->setItem(i, 7, cell(path, false));

        sumSize += quint32(size);
        sumTotal += quint32(total);
        sumCode += quint32(counts.code);
        sumComment += quint32(counts.comment);
        sumBlank += quint32(counts.blank);

        // Runs for files 0, 100, 200 and so on, which keeps the window responsive. Button clicks
        // can arrive here, which is why the slots check m_counting.
        if (i % 100 == 0)
            QApplication::processEvents();
    }

    m_files.clear();
    txtCount->setText(QString::number(paths.size()));
    txtSize->setText(QString::number(sumSize));
    txtRow->setText(QString::number(sumTotal));
    txtCode->setText(QString::number(sumCode));
    txtNote->setText(QString::number(sumComment));
    txtBlank->setText(QString::number(sumBlank));

    // With no lines at all the shares keep the "0%" that resetResults wrote, and the division is
    // avoided.
    if (sumTotal > 0) {
        labPercentCode->setText(shareText(sumCode, sumTotal));
        labPercentNote->setText(shareText(sumComment, sumTotal));
        labPercentBlank->setText(shareText(sumBlank, sumTotal));
    }
    // Released only after the totals are written, so a new count cannot start halfway through.
    m_counting = false;
}

void CountCode::countDirectory(const QString& path)
{
    // Must come before m_files is cleared, as the list belongs to the running count.
    if (m_counting)
        return;
    txtPath->setText(path);
    m_files.clear();
    collectFiles(path);
    countAll(m_files);
}

void CountCode::on_btnOpenFile_clicked()
{
    if (m_counting)
        return;
    const QString filter = tr("Code files (%1)").arg(txtFilter->text().trimmed());
    // Files chosen here go to countAll without passing acceptsFile, so a "moc_" file picked by
    // hand is counted.
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Select file"), QStringLiteral("./"), filter);
    if (files.isEmpty())
        return;
    txtFile->setText(files.join(QLatin1Char('|')));
    countAll(files);
}

void CountCode::on_btnOpenPath_clicked()
{
    if (m_counting)
        return;
    const QString path = QFileDialog::getExistingDirectory(
        this, tr("Select directory"), QStringLiteral("./"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled dialog gives an empty path, and the earlier results stay on screen.
    if (path.isEmpty())
        return;
    countDirectory(path);
}

void CountCode::on_btnClear_clicked()
{
    // Clearing while a count is still running (events are processed during it) would pull the
    // table from under it.
    if (m_counting)
        return;
    resetResults();
}

void CountCode::resetResults()
{
    for (QLineEdit* edit : {txtCount, txtSize, txtRow, txtCode, txtNote, txtBlank})
        edit->setText(QStringLiteral("0"));
    for (QLabel* label : {labPercentCode, labPercentNote, labPercentBlank})
        label->setText(QStringLiteral("0%"));
    // Dropping the rows also deletes their items, while the columns and headers set up at
    // construction remain.
    tableWidget->setRowCount(0);
}
