// PanelIec: forwarding the user's actions to the session, the function strip rebuilt for each
// function, the tab and picker handlers, and what the session's signals change in the widgets
// (actions, status line, notices, progress, the result matrix).

#include "iec/panel/PanelIec.h"

#include "iec/link/IecBus.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/panel/IecChartStyle.h"
#include "iec/panel/IecWidgetFactory.h"
#include "iec/store/IecDiskStore.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <cmath>
#include <limits>

// Passes the user's actions to IecSession and writes what the session signals back into the
// widgets. The session holds the link, run and view state, and the handlers here read it afresh
// instead of keeping copies. A function switch runs from funcChanged through rebuildFunctionStrip,
// which resets the tables and pickers and opens the first tab, and ends in the session's
// afterFunctionSwitch. Normal data arrives as history rows that onNormRow shows unless the replay
// slider is being dragged. Where code refills a picker it blocks the widget's signals and sets the
// matching session index by hand, so that the change does not come back as a user action.
void PanelIec::connectSession()
{
    IecSession* s = session;
    connect(s, &IecSession::statusText, this, &PanelIec::showStatus);
    connect(s, &IecSession::notice, this, &PanelIec::showNotice);
    connect(s, &IecSession::linkChanged, this, &PanelIec::onLinkChanged);
    connect(s, &IecSession::actionsChanged, this, [this] {
        syncActions();
        showIdlePlaceholder();
        syncIntervalHint();
    });
    connect(s, &IecSession::settingSlice, this, &PanelIec::syncSetWidget);
    // The row number indexes setWidgets. An unknown row yields null and an editor is not a QLabel,
    // so both are passed over.
    connect(s, &IecSession::rowText, this, [this](int row, const QString& text) {
        if (auto* label = qobject_cast<QLabel*>(setWidgets.value(row)))
            label->setText(text);
    });
    connect(s, &IecSession::settingLabelsCleared, this, &PanelIec::onSettingLabelsCleared);
    connect(s, &IecSession::progressChanged, this, &PanelIec::onProgress);
    connect(s, &IecSession::powerBlock, this, &PanelIec::applyPowerBlock);
    connect(s, &IecSession::flickRecordsChanged, this, [this](bool toEnd) {
        showFlickRecords();
        if (toEnd && mainTable->rowCount() > 0)
            mainTable->scrollToBottom();
    });
    connect(s, &IecSession::blockSpinChanged, this, [this](int v) {
        // Without the blocker the session's own change would come back as a block picked by the
        // user.
        const QSignalBlocker block(blockSpin);
        blockSpin->setValue(v);
    });
    connect(s, &IecSession::blockRangeChanged, this, &PanelIec::syncBlockSpinRange);
    connect(s, &IecSession::viewBlock, this, &PanelIec::drawBlock);
    connect(s, &IecSession::viewFailed, this, &PanelIec::showViewFailure);
    connect(s, &IecSession::resultsCleared, this, &PanelIec::onResultsCleared);
    connect(s, &IecSession::normRowAdded, this, &PanelIec::onNormRow);
    // After a failed round the tables show the session's lastRow, except during a drag, when they
    // belong to the slider's row.
    connect(s, &IecSession::normRoundFailed, this, [this] {
        if (!session->sliderDragging)
            showRowValues(session->lastRow);
    });
    connect(s, &IecSession::unitColumnShown, this, [this](int u) {
        // Unit columns run on from mainTable into auxTable at column 6, so unit index 8 is column
        // 2 of auxTable.
        if (auxTable->isVisible() && u >= 6)
            auxTable->setColumnHidden(u - 6, false);
        else if (u < mainTable->columnCount())
            mainTable->setColumnHidden(u, false);
    });
    connect(s, &IecSession::unitColumnsReset, this, [this] {
        for (int c = 0; c < mainTable->columnCount(); ++c)
            mainTable->setColumnHidden(c, false);
        for (int c = 0; c < auxTable->columnCount(); ++c)
            auxTable->setColumnHidden(c, false);
        syncUnitItems();
    });
    connect(s, &IecSession::recordingChanged, this, &PanelIec::syncRecordStatus);
    connect(s, &IecSession::recordingStarted, this, [this] {
        // A trend cached from an earlier recording must not stand in for the new one, so it is
        // dropped and the span buttons return to live.
        clearTrendCache();
        spanLiveBtn->setChecked(true);
        spanAllBtn->setChecked(false);
    });
    connect(s, &IecSession::recordingEnded, this, [this] {
        // The finished recording is loaded only if the trend is on screen and there is a file to
        // read.
        if (session->currentViewKind() == 9 && session->funcKind == IecFunc::Normal && session->store->fileExists())
            loadTrendFromStore();
    });
    connect(s, &IecSession::recordingFailed, this, [this](const QString& err) {
        recLabel->setText(tr("Not recording · %1").arg(err));
        recLabel->setStyleSheet(QStringLiteral("color:#A32D2D;"));
        recAction->setVisible(true);
    });
    connect(s, &IecSession::intervalLocked, this, [this](bool locked) {
        intervalCombo->setEnabled(!locked);
        syncIntervalHint();
    });
    connect(s, &IecSession::waveChanged, this, &PanelIec::onWaveChanged);
    connect(s, &IecSession::waveSkipped, this, [this] { syncUnitItems(); });
    connect(s, &IecSession::trendDue, this, [this] {
        // An empty cache means live mode. A loaded recording is left as drawn while new samples
        // arrive.
        if (session->currentViewKind() == 9 && trendCacheEmpty())
            drawTrend();
    });
    connect(s, &IecSession::normalViewRefresh, this, [this] {
        const int k = session->currentViewKind();
        if (k == 9)
            drawTrend();
        else if (k == 4)
            refreshWaveView();
    });
    connect(s, &IecSession::exportEnded, this, &PanelIec::onExportEnded);
    connect(s, &IecSession::trendExportEnded, this, &PanelIec::onExportEnded);
    connect(s, &IecSession::exportStateChanged, this, &PanelIec::syncExportAction);
    connect(s, &IecSession::exportStarted, this, &PanelIec::onExportStarted);
    connect(s, &IecSession::exportProgress, this, [this](int v) {
        // exportProgress is a QPointer, so it reads null once the dialog is destroyed, and late
        // progress signals are then ignored.
        if (exportProgress)
            exportProgress->setValue(v);
    });
}

// --- user actions ---------------------------------------------------------------------------------

void PanelIec::commConnectToggled(bool on)
{
    if (!on) {
        if (session->linkUp)
            session->disconnectMeter();
        else
            actConnect->setChecked(false);
        return;
    }
    // Checking the button to follow a link that is already up must not start a second connection.
    if (session->linkUp)
        return;
    session->connectMeter();
}

void PanelIec::funcChanged(int idx)
{
    // The session can turn the switch down. The picker is then put back to the function in force,
    // under a blocker so that this slot is not entered again.
    if (!session->switchFunction(idx)) {
        if (idx != session->funcKind) {
            const QSignalBlocker block(funcCombo);
            funcCombo->setCurrentIndex(session->funcKind);
        }
        return;
    }
    // The widgets of the new function must exist before afterFunctionSwitch, since the session's
    // signals write into them.
    rebuildFunctionStrip();
    session->afterFunctionSwitch();
}

void PanelIec::readToggled(bool on)
{
    if (on)
        session->start();
    else
        session->stop();
}

void PanelIec::resetClicked()
{
    session->reset();
}

void PanelIec::readOnce()
{
    session->readOnce();
}

void PanelIec::kickReadOnce()
{
    session->kickReadOnce();
}

void PanelIec::pollTick()
{
    session->pollTick();
}

void PanelIec::pullIecSettings()
{
    session->pullIecSettings();
}

void PanelIec::startIecIdlePoll()
{
    session->startIecIdlePoll();
}

void PanelIec::followIecStopped(QString msg, bool needReset)
{
    session->followIecStopped(msg, needReset);
}

void PanelIec::startIecTracking(QString msg)
{
    session->startIecTracking(msg);
}

void PanelIec::syncInstrumentState(int st, double runMin, uint cnt)
{
    session->syncInstrumentState(st, runMin, cnt);
}

void PanelIec::armIecFinalRead(bool autoEnd)
{
    session->armIecFinalRead(autoEnd);
}

void PanelIec::pullIecFinal(bool autoEnd)
{
    session->pullIecFinal(autoEnd);
}

uint PanelIec::readIecLive(bool setup, bool prefetched)
{
    return session->readIecLive(setup, prefetched);
}

void PanelIec::clearIecResults()
{
    session->clearIecResults();
}

void PanelIec::snapshotFrame()
{
    session->snapshotFrame();
}

// --- function strip --------------------------------------------------------------------------------

void PanelIec::rebuildFunctionStrip()
{
    // The bar and the label are children of progressRow and go with it, so their pointers are
    // cleared as well; onProgress and the clearing slots test them for null.
    delete setPanel;
    setPanel = nullptr;
    delete progressRow;
    progressRow = nullptr;
    progressBar = nullptr;
    progressLabel = nullptr;
    setWidgets.clear();
    // The new editors start with preset values, not the meter's, so the settings count as not yet
    // read.
    session->settingsPulled = false;
    const IecFunction& f = session->function();
    const int n = int(f.rows.size());
    // A function without setting rows gets neither strip nor progress row, and the pointers stay
    // null.
    if (n > 0) {
        // One slot per setting row, not per widget: signals address the widgets by row number, and
        // rows without a widget keep null.
        setWidgets = QList<QWidget*>(n, nullptr);
        setPanel = new QWidget;
        setPanel->setObjectName(QStringLiteral("setPanel"));
        auto* grid = new QGridLayout(setPanel);
        grid->setContentsMargins(8, 4, 8, 2);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(4);
        QList<int> editors;
        for (int i = 0; i < n; ++i) {
            const IecSetRow& row = f.rows.at(i);
            if (row.editable && row.address != f.statusWord && row.address != 0xEF02)
                editors << i;
        }
        const int count = int(editors.size());
        const int c = qMin(qMax(count, 1), 7);
        for (int k = 0; k < count; ++k)
            grid->addWidget(makeSetWidget(f.rows.at(editors.at(k)), editors.at(k), true), k / c, k % c);
        setPanel->setFixedHeight(28 * qMax(1, (count + c - 1) / c) + 8);
        rootLayout->insertWidget(2, setPanel);

        progressRow = new QWidget;
        progressRow->setFixedHeight(28);
        auto* row = new QHBoxLayout(progressRow);
        row->setContentsMargins(8, 0, 8, 2);
        row->setSpacing(4);
        row->setAlignment(Qt::AlignVCenter);
        progressBar = new QProgressBar;
        progressBar->setObjectName(QStringLiteral("progressBar"));
        // Progress values are thousandths: 250 is a quarter of the bar. QProgressBar ignores
        // values outside its range.
        progressBar->setRange(0, 1000);
        progressBar->setValue(0);
        progressBar->setTextVisible(false);
        progressBar->setFixedSize(200, 12);
        progressBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        progressBar->setStyleSheet(QStringLiteral(
            "QProgressBar { min-width:200px; max-width:200px; min-height:12px; max-height:12px; background:#1E1E1E; "
            "border:1px solid #555555; border-radius:2px; }QProgressBar::chunk { background:#0A8FE2; }"));
        row->addWidget(progressBar);
        progressLabel = new QLabel(tr("— / — min"));
        progressLabel->setObjectName(QStringLiteral("progressLabel"));
        progressLabel->setStyleSheet(QStringLiteral("color:#CCCCCC;"));
        row->addWidget(progressLabel);
        for (int i = 0; i < n; ++i) {
            const IecSetRow& r = f.rows.at(i);
            // Read-only rows share the progress line. The two addresses left out here get no
            // widget, so text sent for them is dropped.
            if (!r.editable && r.address != 0xEF16 && r.address != 0xEF1A)
                row->addWidget(makeSetWidget(r, i, false));
        }
        row->addStretch(1);
        rootLayout->insertWidget(3, progressRow);
        syncSetEnable();
        // The read is queued, so it starts from the event loop and not in the middle of the
        // rebuild.
        if (session->linkUp)
            QTimer::singleShot(0, session, &IecSession::pullIecSettings);
    }

    {
        // Clearing and refilling would otherwise call onUnitChanged while the strip is half built;
        // unitIndex is therefore set directly below.
        const QSignalBlocker block(unitCombo);
        unitCombo->clear();
        if (f.isIec()) {
            for (int u = 1; u <= f.unitCount; ++u)
                unitCombo->addItem(QString::number(u));
        } else {
            // Eight units and four sums make twelve entries, in the order of the twelve columns of
            // the normal-data tables.
            for (int u = 1; u <= 8; ++u)
                unitCombo->addItem(tr("Unit %1").arg(u));
            for (const char* sum : {"ΣA", "ΣB", "ΣC", "ΣD"})
                unitCombo->addItem(QString::fromUtf8(sum));
        }
        unitCombo->setCurrentIndex(0);
        session->unitIndex = 0;
    }
    // Must precede tabChanged, which draws into the tables and charts of the new function.
    resetDataView();
    {
        // Removing and adding tabs moves the current index several times. With the signals
        // blocked, tabChanged runs just once, through the explicit call below.
        const QSignalBlocker block(tabBar);
        while (tabBar->count() > 0)
            tabBar->removeTab(0);
        for (const IecTab& tab : f.tabs)
            tabBar->addTab(tr(tab.name));
        // The raw-frame console: the tab one past the function's views.
        tabBar->addTab(tr("Frames"));
        tabBar->setCurrentIndex(0);
    }
    tabChanged(0);
    const bool iec = f.isIec();
    actStart->setText(iec ? tr("Start") : tr("Start acquisition"));
    actStop->setText(iec ? tr("Stop") : tr("Stop acquisition"));
    actReset->setVisible(iec);
    actReport->setVisible(session->funcKind > 0);
    if (!session->linkUp)
        showStatus(tr("Idle"));
    syncActions();
}

// Sizes the tables for the current function and gives each cell an item, which setCell and
// onResultsCleared rely on: they skip cells without one.
void PanelIec::resetDataView()
{
    const IecFunction& f = session->function();
    tableTitle->setText(tr(f.matrix.title));
    tableTitle->setToolTip(tr(f.matrix.note));
    const auto fill = [](QTableWidget* t, int rows, int cols) {
        // clear() removes the header items too, so the callers set the header labels after
        // filling.
        t->clear();
        t->setRowCount(rows);
        t->setColumnCount(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                auto* item = new QTableWidgetItem(QStringLiteral("—"));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                t->setItem(r, c, item);
            }
        // Hidden columns stay hidden through a clear, so columns hidden for one function would be
        // missing in the next.
        for (int c = 0; c < cols; ++c)
            t->setColumnHidden(c, false);
    };
    QStringList columns;
    for (const char* c : f.matrix.columns)
        columns << tr(c);
    QStringList rows;
    for (const char* r : f.matrix.rows)
        rows << tr(r);
    if (session->funcKind == IecFunc::Normal) {
        fill(mainTable, int(rows.size()), 6);
        fill(auxTable, int(rows.size()), 6);
        // The first six columns go to mainTable and the other six to auxTable. setCell and the
        // unit column handler use the same split and must change with it.
        mainTable->setHorizontalHeaderLabels(columns.mid(0, 6));
        auxTable->setHorizontalHeaderLabels(columns.mid(6, 6));
        mainTable->setVerticalHeaderLabels(rows);
        auxTable->setVerticalHeaderLabels(rows);
        auxTable->show();
    } else if (session->funcKind == IecFunc::Harmonics) {
        fill(mainTable, int(rows.size()), int(columns.size()));
        mainTable->setHorizontalHeaderLabels(columns);
        // The row names depend on the unit, so they come from labelPowerRows and are renewed when
        // the unit changes.
        labelPowerRows();
        auxTable->hide();
    } else {
        // Flicker starts without rows; showFlickRecords fills the table later.
        fill(mainTable, 0, int(columns.size()));
        mainTable->setHorizontalHeaderLabels(columns);
        auxTable->hide();
    }
    sliderRow->setVisible(session->funcKind == IecFunc::Normal);
    tablePager->setVisible(session->funcKind == IecFunc::Flicker);
    fitColumnsToWidth(mainTable);
    fitColumnsToWidth(auxTable);
    session->resetDataView();
    clearTrendCache();
    {
        // A new range can change the slider's value, which must not be taken for a replay move by
        // the user.
        const QSignalBlocker block(replaySlider);
        replaySlider->setRange(0, 0);
    }
    sliderTimeLabel->setText(QStringLiteral("--:--:--"));
    collectedLabel->setText(tr("Collected 00:00:00"));
}

// Builds the name and value pair of one setting row. Kind 2 gets a decimal spin box, kind 1 an
// integer one and kind 0 with choices a combo box; the rest, including read-only rows, gets a bold
// label. The value widget is entered in setWidgets, and the caller takes the returned box into a
// layout.
QWidget* PanelIec::makeSetWidget(const IecSetRow& row, int index, bool editable)
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 10, 0);
    layout->setSpacing(4);
    auto* name = new QLabel(trPanel(row.name));
    name->setStyleSheet(QStringLiteral("color:#9A9A9A; font-size:12px;"));
    name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(name);
    QWidget* editor = nullptr;
    // Start values shown until the meter's own are read. An address not listed starts at its
    // minimum; the spin boxes limit the value to their range.
    const auto initial = [&row]() -> double {
        switch (row.address) {
        case 0xEF06:
            return 2.5;
        case 0xEF08:
            return 750;
        case 0xF102:
            return 1;
        case 0xF10A:
            return 230;
        case 0xF10E:
            return 6000;
        default:
            return row.minimum;
        }
    };
    if (editable && row.kind == 2) {
        auto* spin = new QDoubleSpinBox;
        spin->setRange(row.minimum, row.maximum);
        // The minimum sets the resolution: 0.05 gives two decimals and steps of 0.01, while 0.5
        // gives one decimal and steps of 0.1.
        spin->setDecimals(row.minimum < 0.1 ? 2 : 1);
        spin->setSingleStep(row.minimum < 0.1 ? 0.01 : 0.1);
        spin->setSuffix(trPanel(row.unit));
        spin->setValue(initial());
        spin->setMaximumWidth(110);
        // editingFinished comes on Enter or loss of focus, so a half-typed number is not
        // committed.
        connect(spin, &QDoubleSpinBox::editingFinished, this, [this, index] { commitSetField(index); });
        editor = spin;
    } else if (editable && row.kind == 1) {
        auto* spin = new QSpinBox;
        spin->setRange(int(row.minimum), int(row.maximum));
        spin->setValue(int(initial()));
        spin->setSuffix(trPanel(row.unit));
        spin->setMaximumWidth(100);
        connect(spin, &QSpinBox::editingFinished, this, [this, index] { commitSetField(index); });
        editor = spin;
    } else if (editable && row.kind == 0 && !row.choices.isEmpty()) {
        auto* combo = new QComboBox;
        for (const QString& c : row.choices)
            combo->addItem(trPanel(c.toUtf8().constData()));
        fitComboToEntries(combo);
        // activated is emitted for a choice by the user only, so setting the index from code does
        // not commit the field.
        connect(combo, &QComboBox::activated, this, [this, index] { commitSetField(index); });
        editor = combo;
    }
    if (editor) {
        editor->setMaximumHeight(24);
    } else {
        auto* value = new QLabel(QStringLiteral("—"));
        QFont bold = value->font();
        bold.setWeight(QFont::Bold);
        value->setFont(bold);
        value->setStyleSheet(QStringLiteral("color:#EEEEEE;"));
        editor = value;
    }
    // The address is padded to four hexadecimal digits and the whole name is put in capitals:
    // 0xEF06 becomes SET_EF06. Style sheets and lookups must use that form.
    editor->setObjectName(QStringLiteral("set_%1").arg(row.address, 4, 16, QLatin1Char('0')).toUpper());
    editor->setToolTip(trPanel(row.hint));
    layout->addWidget(editor);
    layout->addStretch(1);
    if (index >= 0 && index < setWidgets.size())
        setWidgets[index] = editor;
    return box;
}

// --- tabs and pickers -------------------------------------------------------------------------------

void PanelIec::tabChanged(int t)
{
    // An export and the reads still waiting belong to the view being left, so both end before the
    // new view asks for its own data.
    session->endExport(false);
    session->cancelPendingReads();
    session->kickAgain = false;
    // The same two charts serve all the views, so a zoom kept from the last one would be forced
    // onto data with other axes.
    viewHome.clear();
    rangeChangePlot = nullptr;
    const IecFunction& f = session->function();
    // The console tab keeps the view it was opened from: its block frame and the reads go on.
    if (t != f.tabs.size())
        session->tabIndex = t;
    syncExportAction();
    if (session->applySampleInterval(intervalCombo->currentData().toInt()))
        clearTrendCache();
    syncIntervalHint();
    // The console has no source, unit or block to pick, so the pickers are hidden and the rest is
    // skipped. Opening a data tab runs the whole function and restores their visibility.
    if (t == f.tabs.size()) {
        chartStack->setCurrentIndex(1);
        for (QWidget* w : std::initializer_list<QWidget*>{unitLabel, unitCombo, sourceLabel, sourceCombo, intervalLabel,
                                                         intervalCombo, spanBox, blockLabel, blockSpin, chartPager})
            w->hide();
        return;
    }
    chartStack->setCurrentIndex(0);
    {
        const QSignalBlocker block(sourceCombo);
        sourceCombo->clear();
        // QTabBar uses -1 for no tab, so the index is checked before the list is read.
        if (t >= 0 && t < f.tabs.size())
            for (const IecTabEntry& e : f.tabs.at(t).entries)
                sourceCombo->addItem(tr(e.label));
        sourceCombo->setCurrentIndex(0);
        session->sourceIndex = 0;
    }
    const int k = session->currentViewKind();
    const bool units = f.unitCount > 0;
    unitLabel->setVisible(units);
    unitCombo->setVisible(units);
    const bool source = k != 2 && k != 4 && k != 8;
    sourceLabel->setVisible(source);
    sourceCombo->setVisible(source);
    const bool interval = session->funcKind == IecFunc::Normal && k != 4;
    intervalLabel->setVisible(interval);
    intervalCombo->setVisible(interval);
    if (session->funcKind == IecFunc::Normal && k == 9) {
        spanBox->show();
    } else {
        spanBox->hide();
        // The cached recording serves the trend view alone; it is dropped on other views, so the
        // trend starts again from the store or from live data.
        clearTrendCache();
    }
    sourceLabel->setText(k == 7 || k == 9 ? tr("Quantity") : tr("Data source"));
    const bool records = session->onRecordsTab();
    blockLabel->setText(records ? tr("Record index") : tr("Block index"));
    const IecBlock* src = session->currentSource();
    // The index box is needed for a list of records, or for a source that has more than one step
    // per unit.
    const bool block = records || (src && src->unitStride > 1);
    blockLabel->setVisible(block);
    blockSpin->setVisible(block);
    syncBlockSpinRange();
    chartPager->setVisible(records);
    applyView();
    layoutChartPage();
    if (session->funcKind == IecFunc::Flicker) {
        // The records at hand are shown first, so the table is filled before the read answers, and
        // also without a link.
        showFlickRecords();
        if (session->linkUp)
            session->kickReadOnce();
    } else if (session->funcKind == IecFunc::Harmonics) {
        if (session->liveViewReadable() || records)
            session->kickReadOnce();
    } else {
        resetTrendRange();
        if (k == 4)
            refreshWaveView();
        else if (k == 9) {
            // The recording is loaded only if the session asks for it and the file exists; in
            // other cases the trend is drawn from live data.
            if (session->trendFromStore && session->store->fileExists())
                loadTrendFromStore();
            else
                drawTrend();
        }
    }
}

void PanelIec::onSourceChanged(int index)
{
    // A combo box reports -1 when it has no current entry, which is taken as the first source.
    session->sourceIndex = qMax(0, index);
    syncExportAction();
    const int k = session->currentViewKind();
    if (session->funcKind == IecFunc::Harmonics) {
        // Reads queued for the old source are withdrawn before the view changes, so that their
        // reply is not drawn as the new source.
        session->cancelPendingReads();
        applyView();
        layoutChartPage();
        if (session->linkUp && (session->liveViewReadable() || session->onRecordsTab()))
            session->scheduleRead();
    } else if (session->funcKind == IecFunc::Flicker) {
        if (k == 7)
            drawFlickerTrend();
    } else if (k == 9) {
        refreshTrend();
    } else if (k == 4) {
        drawWaveCharts();
        if (session->linkUp) {
            session->lastWaveMs = 0;
            QTimer::singleShot(0, session, &IecSession::kickWaveRound);
        }
    }
}

void PanelIec::onUnitChanged(int index)
{
    session->unitIndex = index;
    const int k = session->currentViewKind();
    if (session->funcKind == IecFunc::Harmonics) {
        labelPowerRows();
        if (session->linkUp && session->liveViewReadable())
            session->scheduleRead();
    } else if (session->funcKind == IecFunc::Flicker) {
        session->flickBlocksSeen = 0;
        // The cached records belong to the previous unit. They are cleared before
        // showFlickRecords, which would otherwise list them under the new one.
        session->clearFlickCache();
        showFlickRecords();
        if (session->linkUp)
            session->scheduleRead();
    } else if (k == 9) {
        refreshTrend();
    } else if (k == 4) {
        refreshWaveView();
    }
}

void PanelIec::onIntervalChanged(int)
{
    if (!session->applySampleInterval(intervalCombo->currentData().toInt()))
        return;
    clearTrendCache();
    // A new round is scheduled only if none is open and no export is running, so that rounds do
    // not overlap or compete with the export for the link.
    if (session->funcKind == IecFunc::Normal && session->linkUp && session->acquiring && !session->normRoundOpen
        && !session->exportBusy)
        session->scheduleNormRound();
}

void PanelIec::gotoFlickBlock(int block, bool toEnd)
{
    // Jumping to the end turns automatic scrolling on, and a jump to a chosen block turns it off,
    // so new records do not pull the table away.
    session->autoScroll = toEnd;
    block = qBound(1, block, session->flickBlockCount());
    {
        const QSignalBlocker b(blockSpin);
        blockSpin->setValue(block);
    }
    session->blockValue = block;
    if (mainTable->rowCount() > 0) {
        // Blocks count from 1 and hold 20 rows, so block 3 starts at row 40. With 45 rows, block 4
        // would start at row 60 and is held at the last row, 44.
        const int row = qMin(mainTable->rowCount() - 1, 20 * (block - 1));
        mainTable->scrollToItem(mainTable->item(row, 0), toEnd ? QAbstractItemView::PositionAtBottom
                                                                : QAbstractItemView::PositionAtTop);
        if (toEnd)
            mainTable->scrollToBottom();
    } else if (session->linkUp) {
        // Only an empty table needs a read; rows already listed are just scrolled to.
        session->scheduleRead();
    }
}

// --- state shown -------------------------------------------------------------------------------------

void PanelIec::onLinkChanged(bool up)
{
    actConnect->setChecked(up);
    actConnect->setText(up ? tr("Disconnect") : tr("Connect"));
    actConnect->setIcon(QIcon::fromTheme(up ? QStringLiteral("network-disconnect")
                                 : QStringLiteral("network-connect")));
    if (!up)
        syncUnitItems();
}

// Derives the buttons, their texts and the warning from the session's present state, so it can be
// called after any change and in any order.
void PanelIec::syncActions()
{
    const bool link = session->linkUp;
    const bool acq = session->acquiring;
    const int fn = session->funcKind;
    bool other = false;
    if (fn == IecFunc::Normal) {
        actStart->setEnabled(link && !acq);
        actStop->setEnabled(link && acq);
        actReset->setEnabled(false);
        actStart->setText(tr("Start acquisition"));
    } else {
        other = session->fnRunning[session->otherFunction()];
        if (acq) {
            actStart->setEnabled(false);
            actStop->setEnabled(link);
            actReset->setEnabled(false);
        } else {
            // A finished test keeps Start disabled and leaves Reset as the next step. A test
            // running in the other function blocks Start too, as both share the one meter.
            actStart->setEnabled(link && !session->testFinished && !other);
            actStop->setEnabled(false);
            actReset->setEnabled(link);
        }
        QString text = tr("Start");
        // The text tells why Start is disabled. A running test in the other function is named
        // ahead of a missing link.
        if (!acq && !session->testFinished) {
            if (other)
                text = tr("%1 (%2 running)").arg(tr("Start"), session->functionName(session->otherFunction()));
            else if (!link)
                text = tr("%1 (not connected)").arg(tr("Start"));
        }
        if (actStart->text() != text)
            actStart->setText(text);
    }
    if (other && !acq) {
        warnLabel->setText(tr("%1 is in progress — stop it before starting %2.")
                               .arg(session->functionName(session->otherFunction()), session->functionName(fn)));
        warnLabel->show();
    } else {
        warnLabel->hide();
    }
    // The function cannot be changed during acquisition, since the switch would delete the strip
    // and tables in use.
    funcCombo->setEnabled(!acq);
    syncSetEnable();
}

void PanelIec::syncSetEnable()
{
    for (QWidget* w : std::as_const(setWidgets))
        if (w && !qobject_cast<QLabel*>(w))
            w->setEnabled(!session->acquiring);
}

// The tests go from the most basic obstacle on, and the first that holds gives the text. The last
// one is reached while acquiring, on a view that waits for a record to be chosen.
QString PanelIec::idlePlaceholderText() const
{
    if (!session->linkUp)
        return tr("Not connected");
    if (!session->acquiring)
        return tr("Not started · press \"Start\" to begin acquisition");
    if (session->liveViewReadable() || session->onRecordsTab())
        return tr("Reading…");
    return tr("Change \"Record index\" or use \"Prev/Next\" to read a record");
}

void PanelIec::showIdlePlaceholder()
{
    // The text is for an empty chart only: once a curve or a data block is there, the chart keeps
    // its own title. View kind 7 and the waveform page are left out as well.
    if (!voltPlot || voltPlot->plottableCount() > 0 || !session->lastBlock.isEmpty() || session->currentViewKind() == 7)
        return;
    if (session->funcKind == IecFunc::Normal && session->currentViewKind() == 4)
        return;
    setChartTitle(voltPlot, idlePlaceholderText());
    if (currPlot->isVisible())
        setChartTitle(currPlot, idlePlaceholderText());
    replotShown(voltPlot, true);
    replotShown(currPlot, true);
}

void PanelIec::syncIntervalHint()
{
    // The waveform page is tested first, so its fixed interval is shown during acquisition too.
    if (session->funcKind == IecFunc::Normal && session->currentViewKind() == 4) {
        intervalHint->setText(tr("Waveform page fixed at %1 s").arg(QString::number(0.5, 'f', 1)));
        intervalHint->show();
    } else if (session->funcKind == IecFunc::Normal && session->acquiring) {
        intervalHint->setText(tr("Editable after stop"));
        intervalHint->show();
    } else {
        intervalHint->hide();
    }
}

void PanelIec::syncBlockSpinRange()
{
    // Narrowing the range can pull the value down, for example from 40 to 25 when 25 is the new
    // maximum. The signal is blocked, so the result is copied to blockValue at the end.
    const QSignalBlocker block(blockSpin);
    if (session->onRecordsTab())
        blockSpin->setRange(1, session->maxRecordIndex());
    else
        blockSpin->setRange(1, 1000);
    session->blockValue = blockSpin->value();
}

// On the waveform page only the eight units can be picked, without the sums and the units marked
// in waveSkip. Other views enable all entries again, so this must run after leaving the page as
// well.
void PanelIec::syncUnitItems()
{
    auto* model = qobject_cast<QStandardItemModel*>(unitCombo->model());
    if (!model)
        return;
    const bool wave = session->funcKind == IecFunc::Normal && session->currentViewKind() == 4;
    for (int i = 0; i < model->rowCount(); ++i) {
        bool enabled = true;
        if (wave)
            enabled = i < 8 && !(i < session->waveSkip.size() && session->waveSkip.at(i));
        model->item(i)->setEnabled(enabled);
    }
}

void PanelIec::labelPowerRows()
{
    // The other functions have their own row headers, which these sixteen names must not replace.
    if (session->funcKind != IecFunc::Harmonics || !mainTable)
        return;
    QStringList labels;
    for (int k = 0; k < 16; ++k)
        labels << paramColumnName(k, session->currentUnit());
    mainTable->setVerticalHeaderLabels(labels);
}

void PanelIec::showStatus(const QString& text)
{
    statusLabel->setText(text);
}

// The message box runs its own event loop until it is closed. Timers and session signals go on
// meanwhile, so the state may have changed when the call returns.
void PanelIec::showNotice(const QString& title, const QString& text, bool warning)
{
    if (warning)
        QMessageBox::warning(this, title, text);
    else
        QMessageBox::information(this, title, text);
}

void PanelIec::onSettingLabelsCleared()
{
    // Only the read-only labels go back to the dash; the editors keep the values the user entered.
    for (QWidget* w : std::as_const(setWidgets))
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(QStringLiteral("—"));
    if (progressBar)
        progressBar->setValue(0);
}

void PanelIec::onProgress(int value, const QString& text)
{
    if (progressBar)
        progressBar->setValue(value);
    if (progressLabel)
        progressLabel->setText(text);
}

void PanelIec::onResultsCleared()
{
    for (QTableWidget* t : {mainTable, auxTable})
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (QTableWidgetItem* item = t->item(r, c)) {
                    item->setText(QStringLiteral("—"));
                    // Clearing the role returns the text to the table's default colour, so a
                    // colour set for an old value does not remain on the dash.
                    item->setData(Qt::ForegroundRole, QVariant());
                }
    for (QCustomPlot* p : {voltPlot, currPlot}) {
        p->clearPlottables();
        // Removes the cursor line too if it is among the items; trendCursor is a QPointer and
        // turns null with it.
        p->clearItems();
        setupChart(p);
        replotShown(p);
    }
    voltTable->setRowCount(0);
    currTable->setRowCount(0);
    if (progressBar)
        progressBar->setValue(0);
    if (progressLabel)
        progressLabel->setText(session->funcKind == IecFunc::Harmonics ? tr("— / — min") : QStringLiteral("—"));
    for (QLabel* l : {thdULabel, thcULabel, pohcULabel, thdILabel, thcILabel, pohcILabel})
        l->setText(QStringLiteral("—"));
    onSettingLabelsCleared();
    if (session->funcKind == IecFunc::Flicker)
        showFlickRecords();
}

void PanelIec::setCell(int row, int col, double value)
{
    QTableWidget* table = mainTable;
    int column = col;
    // Callers use one column count across both tables: in normal data, column 8 is written to
    // column 2 of auxTable.
    if (session->funcKind == IecFunc::Normal && auxTable && col >= 6) {
        table = auxTable;
        column = col - 6;
    }
    if (!table)
        return;
    QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return;
    // A value that could not be read shows two hyphens, which differs from the long dash of a cell
    // that was never filled.
    item->setText(std::isnan(value) ? QStringLiteral("--") : fmtSig6(value));
    item->setData(Qt::ForegroundRole, QVariant());
}

void PanelIec::applyPowerBlock(const QByteArray& block)
{
    // The layout of sixteen rows by four columns fits the harmonics matrix only, so a block that
    // comes under another function is dropped.
    if (session->funcKind != IecFunc::Harmonics)
        return;
    // The block holds the sixteen values of one column after the other, 4 apart: row 3 of column 2
    // is read at 4 * (3 + 16 * 2) = 140.
    for (int p = 0; p < 16; ++p)
        for (int g = 0; g < 4; ++g)
            setCell(p, g, double(regFloat(block, 4 * (p + 16 * g))));
    fitColumnsToWidth(mainTable);
    // Values wider than those the panes were last laid out for (the first block after the "—" of
    // an empty matrix): the left pane is fitted again, so that the matrix keeps its columns whole.
    if (wantedColumnsWidth(mainTable) > mainTable->viewport()->width())
        QTimer::singleShot(0, this, [this] { syncResultLayout(true, true); });
}

// --- normal-data history -------------------------------------------------------------------------------

void PanelIec::onNormRow()
{
    const QList<IecHistoryRow>& h = session->history;
    if (h.isEmpty())
        return;
    const qint64 newest = h.last().ms;
    int first = int(h.size()) - 1;
    // The slider covers the last hour, 3600000 ms back from the newest row: with the newest at
    // 4000000, rows from 400000 on stay in reach. The walk starts at the newest end and stops at
    // the first older row.
    while (first > 0 && h.at(first - 1).ms >= newest - 3600000)
        --first;
    {
        // The range and value set here must not come back as a replay move. During a drag the
        // value stays with the user, apart from the limit of the new range.
        const QSignalBlocker block(replaySlider);
        replaySlider->setRange(first, int(h.size()) - 1);
        if (!session->sliderDragging)
            replaySlider->setValue(int(h.size()) - 1);
    }
    // The store's first time counts if it has one, otherwise that of the oldest row in memory. A
    // clock set back would give a negative time, which is held at 0; 3725 seconds read 01:02:05.
    const qint64 start = session->store->firstMs() > 0 ? session->store->firstMs() : h.first().ms;
    const qint64 secs = qMax<qint64>(0, (newest - start) / 1000);
    collectedLabel->setText(tr("Collected %1:%2:%3")
                                .arg(secs / 3600, 2, 10, QLatin1Char('0'))
                                .arg((secs / 60) % 60, 2, 10, QLatin1Char('0'))
                                .arg(secs % 60, 2, 10, QLatin1Char('0')));
    if (!session->sliderDragging)
        showHistoryRow(int(h.size()) - 1);
}

void PanelIec::showHistoryRow(int row)
{
    const QList<IecHistoryRow>& h = session->history;
    // The slider's index can outlive the history it was made for, so one out of range changes
    // nothing.
    if (row < 0 || row >= h.size())
        return;
    showRowValues(h.at(row).values);
    fitColumnsToWidth(mainTable);
    fitColumnsToWidth(auxTable);
    sliderTimeLabel->setText(QDateTime::fromMSecsSinceEpoch(h.at(row).ms).toString(QStringLiteral("hh:mm:ss.zzz")));
}

void PanelIec::showRowValues(const QList<double>& v)
{
    // The values lie row by row, twelve to a row: row 2, column 7 is value 31. A short or empty
    // list leaves the remaining cells as NaN, which setCell shows as hyphens.
    for (int i = 0; i < 9; ++i)
        for (int c = 0; c < 12; ++c)
            setCell(i, c, i * 12 + c < v.size() ? v.at(i * 12 + c) : std::numeric_limits<double>::quiet_NaN());
}

void PanelIec::onSliderMoved(int idx)
{
    if (session->funcKind != IecFunc::Normal || session->history.isEmpty())
        return;
    showHistoryRow(idx);
    if (session->currentViewKind() == 9)
        drawTrend();
}

void PanelIec::onSliderPressed()
{
    // While this is set, onNormRow and the failed-round handler leave the tables alone, so
    // incoming rows do not replace the one being inspected.
    session->sliderDragging = true;
    showStatus(tr("Playback"));
}

void PanelIec::onSliderReleased()
{
    // Cleared ahead of the empty-history return, so the tables follow new rows again in any case.
    session->sliderDragging = false;
    const QList<IecHistoryRow>& h = session->history;
    if (h.isEmpty())
        return;
    // Letting go at the newest row ends the replay: the status returns to the live text and the
    // last row is shown, including one that arrived during the drag.
    if (replaySlider->value() >= h.size() - 1) {
        showStatus(session->acquiring ? tr("Connected · acquiring") : tr("Connected"));
        showHistoryRow(int(h.size()) - 1);
    } else {
        showStatus(tr("Playback"));
    }
}
