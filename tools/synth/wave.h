#pragma once

#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace dollhouse {

constexpr int SampleRate = 44100;
constexpr double Tau = 2 * std::numbers::pi;

/// A value that passes through evenly spaced points as progress goes from 0 to 1.
class Curve {
public:
    Curve(double constant) : _points{constant} {}
    Curve(std::initializer_list<double> points) : _points(points) {}
    explicit Curve(std::vector<double> points) : _points(std::move(points)) {}

    double At(double progress) const;

private:
    std::vector<double> _points;
};

/// Mono sound. Times are in seconds and frequencies in hertz. Operations work in place and can be chained.
class Wave {
public:
    Wave() = default;
    explicit Wave(double seconds);

    std::vector<double>& Samples() { return _samples; }
    const std::vector<double>& Samples() const { return _samples; }
    double Seconds() const { return static_cast<double>(_samples.size()) / SampleRate; }
    double Peak() const;

    /// Mixes another sound in, growing to hold it.
    Wave& Add(const Wave& other, double at = 0, double gain = 1);
    Wave& Scale(double gain);
    Wave& Shape(const Curve& gain);
    Wave& Fade(double in, double out);
    /// Dies away exponentially, to silence at the end.
    Wave& Decay();
    Wave& Tremolo(double rate, double depth);
    Wave& LowPass(double cutoff);
    Wave& HighPass(double cutoff);
    Wave& BandPass(const Curve& centre, double sharpness);
    /// Adds the echo of a small room, and so a tail.
    Wave& Reverb(double amount);

    /// Makes a loop of separate events: whatever rings beyond its length is mixed into its start.
    Wave& Wrap(double seconds);
    /// Makes a loop of steady noise: what lies beyond its length is cross-faded into its start.
    Wave& Splice(double seconds);
    /// Brings the loudest tenth of a second to that level in dB, or as near as leaves 3 dB of headroom.
    Wave& Level(double decibels);

private:
    std::vector<double> _samples;
};

/// Samples `at(time)` in order of time.
Wave Render(double seconds, auto at) {
    Wave wave(seconds);
    double index = 0;
    for (double& sample : wave.Samples()) sample = at(index++ / SampleRate);
    return wave;
}

}  // namespace dollhouse
