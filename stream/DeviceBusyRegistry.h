#pragma once

class QString;

// The process-wide set of analyser addresses that a stream worker of this process has switched
// the waveform stream on for. A worker connecting to a listed address must not run its set-up,
// which would switch the other page's stream off. Keys are the exact address texts; the set does
// not count workers, so one unregister clears an address.
void registerBusyDevice(const QString& address);
void unregisterBusyDevice(const QString& address);
bool isDeviceBusy(const QString& address);
