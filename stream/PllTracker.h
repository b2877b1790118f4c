#pragma once

// Phase-locked loop that follows the fundamental frequency of a voltage signal. Its estimate sizes
// the RMS window of the channel accumulator and scales the reactive term.
struct PllTracker
{
    int sampleRate = 12800;
    double holdLevel = 0.0;   // below this amplitude the loop holds (0 = never)
    double magnitude = 0.0;
    bool holding = false;
    double kp = 0.01;
    double ki = 0.1;
    double frequency = 50.0;
    double lastPhase = 0.0;
    double phase = 0.0;
    double error = 0.0;
    double integrator = 0.0;
    bool locked = false;

    static constexpr double MinHz = 45.0;
    static constexpr double MaxHz = 65.0;
    static constexpr double IntegratorLimit = 500.0;

    void reset(int rate);
    void update(double x);
};
