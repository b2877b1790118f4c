#pragma once

// How one motor test page's traces come and go into its table: the form of a trace block, the
// unit of the time column, the fastest rate the test records at (which bounds the values a test of
// a given duration can have), and whether the busy overlay's Stop ends a retrieval at once or
// after the trace in progress. The defaults are the transient page's; the rows the table keeps are
// its own (MotorTraceTable).
struct MotorTraceFormat
{
    enum class Values {
        Float32,     // n little-endian single-precision values and a line feed
        ScaledInt16, // a single-precision scale factor, n little-endian signed 16-bit samples, a line feed
    };
    enum class Stop {
        AfterTrace, // the trace in progress is completed and stored, no further one is fetched
        AtOnce,     // the wait for the trace in progress ends; that trace is dropped
    };

    Values values = Values::Float32;
    // Time column: row i holds i x timeScale x duration / n (1: seconds, 1000: milliseconds).
    double timeScale = 1.0;
    // Values per second the analyser records at most; 0 leaves n bounded by maxValues alone.
    double maxRate = 204800.0;
    // No trace is taken longer than this, whatever the analyser reports.
    int maxValues = 1 << 24;
    Stop stop = Stop::AfterTrace;
    // The busy overlay shows its "Stop" button (hidden: only closing the overlay asks to stop).
    bool stopButton = false;
};
