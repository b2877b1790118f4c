/*
 * Builds a main window whose whole content is one centred, word-wrapped message label that the
 * window owns.
 */
#include "app/EditorStandIn.h"

#include <QLabel>

EditorStandIn::EditorStandIn(const QString& title, const QString& message, QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(title);
    auto* label = new QLabel(message, this);
    label->setObjectName(QStringLiteral("standInMessage"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setCentralWidget(label);
}
