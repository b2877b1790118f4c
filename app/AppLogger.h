#pragma once

// Builds the application log "logs/qt_app.log" (logger "qt_logger") and makes it the default
// logger of the process.
void initLogger();
