#pragma once

#include <functional>

class QLineEdit;
class QObject;

// The settings fields whose text goes into a command line. What they hold is checked where it is
// sent (CommandText), so that a refusal names the field; here only when: `edited` runs when the
// user ends an edit of the field (Enter, or leaving it) that changed its text since the last
// time. Ending it again without a change (Enter pressed twice, Enter and then leaving the field)
// sends nothing more, and a text the form itself put in (a readback) is not sent back.
namespace FieldGuard {
// `context` is the form: its connections end with it.
void onEdited(QLineEdit* edit, QObject* context, std::function<void()> edited);
}
