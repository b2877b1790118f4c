/*
 * Turns mouse input on a row of chips into signals, and carries a chip from one bar to another by
 * drag and drop. A press stores the chip and its position; moving far enough with the button held
 * starts the drag, and the bar under the drop pulls the stored chip out of the source bar. The
 * payload is just a fixed marker text, so the stored chip must stay set until the drop has been
 * handled.
 */
#include "toolkit/plot/ChannelBar.h"

#include "toolkit/plot/QCPHighTitle.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
const char* const kDragText = "dragGraph";
}

ChannelBar::ChannelBar(QWidget* parent)
    : QFrame(parent)
{
    setMinimumHeight(50);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setMouseTracking(true);
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    // Two equal stretches keep the chips centred; new chips go between them.
    layout->addStretch(1);
    layout->addStretch(1);
    setAcceptDrops(true);
}

bool ChannelBar::isChannelDrag(const QMimeData* mime)
{
    return mime && mime->text() == QLatin1String(kDragText);
}

// The chip under the pointer, looked up inside this bar: another window stacked over the pointer's
// screen position must not hide the chip the press landed on.
QLabel* ChannelBar::chipAt(const QPointF& pos) const
{
    return qobject_cast<QLabel*>(childAt(pos.toPoint()));
}

void ChannelBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (QLabel* chip = chipAt(event->position())) {
            pressPos = event->position().toPoint();
            pressedLabel = chip;
            emit GraphChannelSelected(chip);
        } else {
            // A press beside the chips forgets the last one, so a following move cannot drag it.
            pressedLabel = nullptr;
        }
    }
    QFrame::mousePressEvent(event);
}

void ChannelBar::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
}

// Qt delivers the first click as an ordinary press, so the chip has already been reported as
// selected when its deletion is asked for.
void ChannelBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (QLabel* chip = chipAt(event->position())) {
        pressPos = event->position().toPoint();
        pressedLabel = chip;
        emit GraphDeleteSelected(chip);
    }
}

void ChannelBar::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedLabel && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        startDrag();
    }
    QFrame::mouseMoveEvent(event);
}

void ChannelBar::startDrag()
{
    QLabel* chip = pressedLabel;
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setText(kDragText);
    drag->setMimeData(mime);
    drag->setPixmap(chip->grab());
    // The pixmap is held at the point where the chip was pressed.
    drag->setHotSpot(chip->mapFrom(this, pressPos));
    if (auto* column = qobject_cast<QCPHighTitle*>(parentWidget())) {
        const QPixmap preview = column->graphPreviewPixmap(index, chip->text());
        if (!preview.isNull())
            drag->setDragCursor(preview, Qt::MoveAction);
    }
    // exec() returns only after the drop, and the drop can make the column dispose of this bar.
    // Deleting it in between would pull the object from under this function.
    dragRunning = true;
    drag->exec(Qt::MoveAction);
    dragRunning = false;
    if (disposeAfterDrag)
        deleteLater();
}

void ChannelBar::dispose()
{
    hide();
    if (dragRunning)
        disposeAfterDrag = true;
    else
        deleteLater();
}

void ChannelBar::leaveEvent(QEvent* event)
{
    unsetCursor();
    QFrame::leaveEvent(event);
}

void ChannelBar::dragEnterEvent(QDragEnterEvent* event)
{
    if (isChannelDrag(event->mimeData()))
        event->acceptProposedAction();
}

void ChannelBar::dragMoveEvent(QDragMoveEvent* event)
{
    if (isChannelDrag(event->mimeData()))
        event->acceptProposedAction();
}

void ChannelBar::dragLeaveEvent(QDragLeaveEvent*) {}

void ChannelBar::dropEvent(QDropEvent* event)
{
    if (!isChannelDrag(event->mimeData()))
        return;
    // The source is null for a drag from another application, which is then refused.
    takeChipFrom(qobject_cast<ChannelBar*>(event->source()));
}

bool ChannelBar::takeChipFrom(ChannelBar* source)
{
    if (!source || source == this || !source->pressedLabel)
        return false;
    QLabel* chip = source->pressedLabel;
    // Inserts before the closing stretch: with stretch, chip, stretch the count is 3 and the new
    // chip gets index 2. Adding it also makes it a child of this bar.
    layout->insertWidget(layout->count() - 1, chip, 0, Qt::AlignCenter);
    emit GraphChannelMoved(source->index, index, chip->text());
    return true;
}
