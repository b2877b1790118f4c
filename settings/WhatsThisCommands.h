#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// The fixed-choice controls of a settings form that carry their command in their "What's This"
// text: every radio button and combo box of the form (by exact class name) whose text is not
// empty is connected to send: a radio button's click with its command and no sender, a combo
// box's new current text with its command and the combo box. The text is read once, here.
namespace WhatsThisCommands {
using Sender = std::function<void(const QString& command, QObject* sender)>;
void connectAll(QWidget* form, const Sender& send);
}
