#pragma once

#include <csignal>
#include <cstddef>

// Post-mortem report: a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL) writes "logs/crash.log"
// below the current directory and ends the process. Everything on the crash path is
// async-signal-safe: fixed buffers, raw system calls, no allocation.
void installCrashHandler();

// The signal handler itself.
void crashExceptionFilter(int signalNumber, siginfo_t* info, void* context);

// Builds the report for a signal into buffer; returns its length. info and context may be null,
// which leaves only the version and process lines.
std::size_t buildCrashReport(char* buffer, std::size_t capacity, int signalNumber, const siginfo_t* info,
                             const void* context);

// Full path of the mapped file that holds address (from /proc/self/maps) and its start address;
// false when no mapped file holds it.
bool moduleNameForAddress(unsigned long long address, char* path, std::size_t capacity,
                          unsigned long long* base);
