// The recall viewer windows of the data view.
#include "instrument/Qdata.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInputDropHarm.h"
#include "viewers/UiInputHarm.h"
#include "viewers/UiInputLerp.h"
#include "viewers/UiInputLerpDrop.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <qcustomplot.h>

QColor Qdata::channelColor()
{
    auto* rng = QRandomGenerator::global();
    int h = int(rng->generate() % 360);
    // True for hues 240 to 269 only: 250 % 240 is 10, so 250 is drawn again from 295 to 359. The
    // second test spares the low hues, such as 20, whose remainder is also below 30.
    if (h % 240 <= 29 && h > 30)
        h = 295 + int(rng->generate() % 65);
    QColor c = QColor::fromHsv(h, 255, 255);
    c.setAlpha(255);
    return c;
}

// Adds a channel with a random colour under top, which owns the new item. The "what's this" text
// carries the index and the colour as alpha, red, green and blue in hex, so index 3 in pure red
// gives "3 ffff0000".
QTreeWidgetItem* Qdata::addChannelItem(QTreeWidgetItem* top, const QString& text, int index, bool checkable)
{
    auto* item = new QTreeWidgetItem(top, 2);
    const QColor color = channelColor();
    item->setText(0, text);
    item->setBackground(0, QBrush(color));
    item->setWhatsThis(0, QStringLiteral("%1 ").arg(index) + QString::asprintf("%08x", color.rgba()));
    if (checkable) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    }
    return item;
}

// Changing the window flags hides a widget, so the caller has to show it afterwards, as both
// callers do with showMaximized. The geometry set here covers 80 percent of the screen: on 1920 by
// 1080 it is 1536 by 864, placed at 192, 108.
void Qdata::placeViewer(QWidget* window)
{
    window->setWindowFlags(window->windowFlags() & ~Qt::WindowMinimizeButtonHint);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->setGeometry(area.width() / 10, area.height() / 10, area.width() * 4 / 5, area.height() * 4 / 5);
    }
    // The viewers have no parent; without this, an open one would keep the application running
    // after its main window is closed.
    window->setAttribute(Qt::WA_QuitOnClose, false);
}

// Opens the harmonic viewer. The first call builds the window and copies tableHarm into it as a
// single row; later calls only rescale and show it, so they do not copy the table again.
void Qdata::on_btnBar_clicked()
{
    m_harmWindowOpened = 1;
    if (m_harmWindow) {
        m_harmWindow->plotPanel->plotMBar->rescaleAxes();
        m_harmWindow->showMaximized();
        return;
    }
    m_harmWindow = new UiInputHarm(nullptr);
    connect(m_harmWindow->callHarmonicButton, &QPushButton::clicked, this, &Qdata::sendHarmCmd);
    placeViewer(m_harmWindow);
    m_harmWindow->setWindowTitle(tr("Harmonic data:"));
    auto* top = new QTreeWidgetItem(m_harmWindow->sourceTree, 0);
    top->setText(0, tr("Data source (harmonic)"));
    top->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);

    const int rows = tableHarm->rowCount();
    const int cols = tableHarm->columnCount();
    // Channel c's "_thc" value lies in column 1 + (c-1)*R, its order j in column 2 + (c-1)*R + j.
    m_harmWindow->sourceNames << QString::number(rows - 2);
    m_harmWindow->orderColumns << QString::number(rows - 2);
    QTableWidget* view = m_harmWindow->plotPanel->tablegrid;
    view->setColumnCount((cols - 1) * rows + 1);
    // The DC cell of the first channel tells whether the table has been filled. If it is absent,
    // the viewer starts without a data row.
    if (tableHarm->item(1, 1)) {
        view->insertRow(0);
        view->setItem(0, 0, new QTableWidgetItem(QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss:zzz")));
        for (int c = 1; c < cols; ++c) {
            for (int i = 0; i < rows; ++i) {
                if (const QTableWidgetItem* cell = tableHarm->item(i, c))
                    view->setItem(0, 1 + (c - 1) * rows + i, new QTableWidgetItem(cell->text()));
            }
        }
    }
    QStringList header {QStringLiteral("Time")};
    for (int c = 1; c < cols; ++c) {
        const QString name = tableHarm->horizontalHeaderItem(c) ? tableHarm->horizontalHeaderItem(c)->text() : QString();
        header << name + QStringLiteral("_thc");
        for (int i = 1; i < rows; ++i)
            header << name + QStringLiteral("(%1)").arg(i - 1);
        m_harmWindow->sourceNames << name;
        // The column of order 0: 2 for channel 1 and 504 for channel 2 with 502 rows.
        m_harmWindow->orderColumns << QString::number(2 + (c - 1) * rows);
    }
    view->setHorizontalHeaderLabels(header);
    view->setColumnWidth(0, 160);
    for (int k = 0; k + 1 < m_harmWindow->sourceNames.size(); ++k) {
        // A reference, so removing the spaces changes the stored name as well as the tree label.
        // Labels count from 0, while the names start at entry 1.
        QString& name = m_harmWindow->sourceNames[k + 1];
        name.remove(QLatin1Char(' '));
        addChannelItem(top, QStringLiteral("%1.").arg(k) + name, k, true);
    }
    m_harmWindow->sourceTree->expandAll();
    m_harmWindow->barsGroup = new QCPBarsGroup(m_harmWindow->plotPanel->plotMBar);
    m_harmWindow->barsGroup->setSpacingType(QCPBarsGroup::stAbsolute);
    m_harmWindow->barsGroup->setSpacing(1);
    m_harmWindow->showMaximized();
}

void Qdata::openWaveWindow(int kind)
{
    m_waveWindowKind = kind;
    // A reference to the member pointer, so the window created below is remembered and the next
    // call reuses it.
    UiInputLerp*& window = kind == 1 ? m_extractWindow : m_extremeWindow;
    if (window) {
        window->canvas->plotQh->plot()->rescaleAxes();
        window->showMaximized();
        return;
    }
    window = new UiInputLerp(nullptr);
    connect(window->callWaveButton, &QPushButton::clicked, this, &Qdata::sendWaveCmd);
    placeViewer(window);
    window->setWindowTitle(kind == 1 ? tr("Waveform(Extract)") : tr("Waveform(Extreme)"));
    auto* top = new QTreeWidgetItem(window->dataSourceTree, 0);
    top->setText(0, tr("Data-source"));
    top->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QTableWidget* source = kind == 1 ? tableWave : tableWave2;
    QStringList header;
    for (int c = 0; c < source->columnCount(); ++c)
        header << source->horizontalHeaderItem(c)->text();
    // Starts at 1 to skip Time, which makes the index stored in each item equal to its column in
    // the source table.
    for (int i = 1; i < header.size(); ++i)
        addChannelItem(top, header.at(i), i, false);
    window->dataSourceTree->expandAll();
    window->canvas->chkTick->setChecked(false);
    window->canvas->chkTick->hide();
    window->canvas->widget_axis->xAxis->setTicks(false);
    window->showMaximized();
    window->canvas->setColumns(header);
    window->canvas->tableView->setColumnWidth(0, 170);
}

void Qdata::on_btnWave_clicked()
{
    openWaveWindow(1);
}

void Qdata::on_btnWave2_clicked()
{
    openWaveWindow(2);
}

// Passes the viewer's button on to whatever is connected to btnCall. The signal is emitted
// directly instead of calling click(), so the enabled state of btnCall plays no part.
void Qdata::sendHarmCmd()
{
    emit btnCall->clicked();
}

void Qdata::sendWaveCmd()
{
    // openWaveWindow records the kind on each call, even when it only shows an existing window
    // again.
    if (m_waveWindowKind == 1)
        emit callWave->clicked();
    else
        emit callWave2->clicked();
}
