#include "app/UiTestDrop.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

UiTestDrop::UiTestDrop(QWidget* parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
}

void UiTestDrop::dragEnterEvent(QDragEnterEvent* event)
{
    event->accept();
}

void UiTestDrop::dragMoveEvent(QDragMoveEvent* event)
{
    event->accept();
}

void UiTestDrop::dropEvent(QDropEvent* event)
{
    const QString format = QStringLiteral("Data/Source");
    if (!event->mimeData()->hasFormat(format))
        return;
    QByteArray bytes = event->mimeData()->data(format);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    QString source;
    in >> source;
    setText(text() + source + QStringLiteral("\n"));
}
