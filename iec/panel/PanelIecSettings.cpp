// PanelIec: the settings strip (values read from the meter shown in its editors and labels, an
// edited value written back) and the register-map dialog of the current function.

#include "iec/panel/PanelIec.h"

#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

// Moves settings between the session and the editors of the strip, with one index addressing both
// setWidgets and the rows of the current function. syncSetWidget decodes register bytes into
// whichever widget type sits at that index, currentSetText reads the shown text back, and
// commitSetField hands number and text to the session. openSettings lists the same rows in a modal
// dialog and reads from the meter those that have no widget. That read and the dialog's own event
// loop can outlive the panel, so guarded pointers are checked afterwards.
void PanelIec::syncSetWidget(int i, QByteArray d)
{
    QWidget* w = setWidgets.value(i);
    // An editor with keyboard focus is left alone, so a value arriving from the meter does not
    // overwrite what the user is typing.
    if (!w || w->hasFocus())
        return;
    const IecFunction& f = session->function();
    if (i < 0 || i >= f.rows.size())
        return;
    const IecSetRow& row = f.rows.at(i);
    // Filling the widget emits no change signal while the blocker lives, so a meter value cannot
    // be taken for a user's edit.
    const QSignalBlocker block(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const int index = int(regU32(d, 0));
        // The register code is used directly as the list index. With three entries, code 3 fails
        // this test and the shown choice stays.
        if (index < combo->count())
            combo->setCurrentIndex(index);
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(w)) {
        real->setValue(double(regFloat(d, 0)));
    } else if (auto* whole = qobject_cast<QSpinBox*>(w)) {
        // The clamp runs in 64 bits because an unsigned 32-bit value may not fit an int. With a
        // maximum of 100, 4294967295 becomes 100 instead of turning negative first.
        whole->setValue(int(qBound<qint64>(qint64(row.minimum), qint64(regU32(d, 0)), qint64(row.maximum))));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (row.address == 0xEF12 || row.address == 0xF122) {
            const double v = qMax(0.0, double(regFloat(d, 0)));
            // Cuts to two decimals without rounding up. The small addition makes up for float
            // error: 0.29 arrives as about 0.28999999, gives 28.9999992 after scaling, and would
            // otherwise be floored to 28 instead of 29.
            label->setText(durationMinText(std::floor(v * 100 + 0.000001) / 100));
        } else {
            label->setText(setRowValueText(row, d));
        }
    }
}

// Returns the text as displayed, suffix included. The dash stands for a missing or unhandled
// widget, and openSettings compares against exactly that string.
QString PanelIec::currentSetText(int i)
{
    QWidget* w = setWidgets.value(i);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* real = qobject_cast<QDoubleSpinBox*>(w))
        return QString::number(real->value(), 'f', real->decimals()) + real->suffix();
    if (auto* whole = qobject_cast<QSpinBox*>(w))
        return QString::number(whole->value()) + whole->suffix();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return QStringLiteral("—");
}

// Labels, missing widgets and the Normal function end here without a write.
void PanelIec::commitSetField(int i)
{
    QWidget* w = setWidgets.value(i);
    if (!w || session->funcKind == IecFunc::Normal)
        return;
    // The session checks the value against the register's range and type before it writes.
    double value = 0;
    // The index itself is the value written, so the order of the entries must match the register
    // codes, as it must in syncSetWidget.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        value = combo->currentIndex();
    else if (auto* real = qobject_cast<QDoubleSpinBox*>(w))
        value = real->value();
    else if (auto* whole = qobject_cast<QSpinBox*>(w))
        value = whole->value();
    else
        return;
    session->commitSetField(i, value, currentSetText(i));
}

void PanelIec::openSettings()
{
    const IecFunction& f = session->function();
    if (f.rows.isEmpty()) {
        QMessageBox::information(this, tr("Notice"), tr("Normal data has no instrument settings."), QMessageBox::Ok);
        return;
    }
    // Reading a register below can end with the panel destroyed; this pointer then becomes null
    // and tells the loop to stop.
    QPointer<PanelIec> self(this);
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("registerMapDialog"));
    dialog->setWindowTitle(tr("Settings / register map — %1").arg(trPanel(f.name)));
    dialog->resize(620, 460);
    auto* layout = new QVBoxLayout(dialog);
    auto* table = new QTableWidget(int(f.rows.size()), 5, dialog);
    table->setObjectName(QStringLiteral("registerMapTable"));
    table->setHorizontalHeaderLabels({tr("Name"), tr("Address"), tr("Format"), tr("Current value"), tr("Range / note")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    // Remembered so that a change of function during a read is noticed.
    const int fn = session->funcKind;
    for (int i = 0; i < f.rows.size(); ++i) {
        const IecSetRow& row = f.rows.at(i);
        table->setItem(i, 0, new QTableWidgetItem(trPanel(row.name)));
        // Pads to four hex digits, so address 0x12 is shown as 0012H.
        table->setItem(i, 1, new QTableWidgetItem(QStringLiteral("%1H").arg(row.address, 4, 16, QLatin1Char('0')).toUpper()));
        QString format;
        switch (row.kind) {
        case 0:
            format = tr("ULong enum");
            break;
        case 2:
            format = QStringLiteral("Float");
            break;
        case 3:
            format = tr("ULong hh:mm:ss");
            break;
        case 4:
            format = tr("ULong date+time");
            break;
        default:
            format = QStringLiteral("ULong");
        }
        format += row.editable ? tr(" (setting)") : tr(" (status)");
        table->setItem(i, 2, new QTableWidgetItem(format));
        QString value = currentSetText(i);
        // Only rows without a widget cost a read, and only while the link is up; the others reuse
        // the text of the strip.
        if (value == QStringLiteral("—") && !setWidgets.value(i) && session->linkUp && bus) {
            const QByteArray d = session->readRegisterEntry(i);
            if (!self)
                return; // the panel went during the read; the dialog went with it
            // After a switch of function the index and the row no longer belong together, so
            // filling stops and the dialog opens with the rows done so far.
            if (fn != session->funcKind)
                break;
            // A 32-bit value needs four bytes; a shorter reply leaves the dash.
            if (d.size() > 3)
                value = setRowValueText(row, d);
        }
        table->setItem(i, 3, new QTableWidgetItem(value));
        table->setItem(i, 4, new QTableWidgetItem(trPanel(row.hint)));
    }
    layout->addWidget(table);
    auto* note = new QLabel(tr("Mains frequency / IEC test duration / IEC record count can be edited directly in the "
                               "parameter strip below the connection; changes are written to 10H immediately.\nUse the "
                               "toolbar buttons to start/stop/reset. Parameters are locked while a test is running."));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color:gray;"));
    layout->addWidget(note);
    const QPointer<QDialog> guard(dialog);
    dialog->exec();
    // The panel may be destroyed while exec() runs, taking its child dialog with it. The guard is
    // then null and the delete does nothing, which avoids a double delete.
    delete guard.data();
}
