#pragma once

#include <QtGlobal>

#include <fstream>

class QString;
class QMessageLogContext;

// "./logs/debug.log" in the start folder, opened (and so emptied) before main() runs.
extern std::ofstream debugLogStream;

// A message handler that writes time-stamped lines to debugLogStream. Not installed: Qt's own
// output stays in use; kept for debugging sessions.
void consoleMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Handles events as they come until milliseconds have passed, sleeping in between.
void waitWithEvents(int milliseconds);
