/*
 * Edits a sound in place as a plain vector of samples. Each operation walks the whole vector once
 * or more and hands back the same wave, so calls chain and their order counts. The three filters
 * share one sweeping helper that reads its frequency from a curve, and the reverb is built out of
 * mixing and those filters. Wrapping and splicing cut a wave to the exact length of a loop, and
 * levelling measures what the earlier steps have left.
 */
#include "tools/synth/wave.h"

#include <algorithm>
#include <cmath>

namespace dollhouse {
namespace {

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
struct Filter {
    // The three outputs of the latest Feed; only the two states below carry over from one sample
    // to the next.
    double low = 0, band = 0, high = 0;
    double bandState = 0, lowState = 0;

    void Feed(double input, double frequency, double sharpness) {
        // The tangent makes the response land exactly on the wanted frequency: 1000 Hz gives about
        // 0.0714. The frequency must stay below half of SampleRate, where the tangent runs off to
        // infinity.
        const double g = std::tan(Tau / 2 * frequency / SampleRate);
        // Solves the feedback loop for this very sample instead of using the last one's output, so
        // high has to come before band, and band before low.
        high = (input - (1 / sharpness + g) * bandState - lowState) / (1 + g * (g + 1 / sharpness));
        band = g * high + bandState;
        low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
    }
};

// Starts from a silent filter each time. The curve's progress is the sample's share of the whole
// wave, so a sweep stretches with the sound.
void Apply(std::vector<double>& samples, double Filter::*output, const Curve& frequency, double sharpness) {
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        filter.Feed(samples[i], frequency.At(static_cast<double>(i) / samples.size()), sharpness);
        samples[i] = filter.*output;
    }
}

// As a filter's sharpness this gives no bump at the cutoff; as an amplitude, in Level, it is 3 dB
// below full scale.
constexpr double Flat = std::numbers::sqrt2 / 2;

}  // namespace

double Curve::At(double progress) const {
    // Needs at least one point. With three points, progress 0.75 gives place 1.5: index 1, and
    // halfway on to the last point. At progress 1 the index is already the last, so its neighbour
    // is held to it.
    const double place = std::clamp(progress, 0.0, 1.0) * (_points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(_points[index], _points[std::min(index + 1, _points.size() - 1)], place - index);
}

Wave::Wave(double seconds) : _samples(ToSamples(seconds)) {}

double Wave::Peak() const {
    double peak = 0;
    for (double sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Wave& Wave::Add(const Wave& other, double at, double gain) {
    // Must not be negative, as sample counts are unsigned. Half a second added at 0.75 to a
    // one-second wave makes it 1.25 seconds long.
    const std::size_t start = ToSamples(at);
    _samples.resize(std::max(_samples.size(), start + other._samples.size()));
    for (std::size_t i = 0; i < other._samples.size(); ++i) _samples[start + i] += other._samples[i] * gain;
    return *this;
}

Wave& Wave::Scale(double gain) {
    // The number turns into a curve of a single point, which has the same value everywhere.
    return Shape(gain);
}

Wave& Wave::Shape(const Curve& gain) {
    for (std::size_t i = 0; i < _samples.size(); ++i) _samples[i] *= gain.At(static_cast<double>(i) / _samples.size());
    return *this;
}

Wave& Wave::Fade(double in, double out) {
    const std::size_t rise = std::min(ToSamples(in), _samples.size());
    const std::size_t fall = std::min(ToSamples(out), _samples.size());
    // Half a cosine, from 0 at the edge to nearly 1. When a fade has no samples its loop doesn't
    // run, so nothing is divided by zero.
    for (std::size_t i = 0; i < rise; ++i) _samples[i] *= (1 - std::cos(Tau / 2 * i / rise)) / 2;
    for (std::size_t i = 0; i < fall; ++i) _samples.rbegin()[i] *= (1 - std::cos(Tau / 2 * i / fall)) / 2;
    return *this;
}

Wave& Wave::Decay() {
    // The exponential alone ends near exp(-5), about 0.007 of the start; the fade over the last
    // quarter takes the rest to zero, and its 1.5 ms rise softens the onset.
    for (std::size_t i = 0; i < _samples.size(); ++i) _samples[i] *= std::exp(-5.0 * i / _samples.size());
    return Fade(0.0015, Seconds() / 4);
}

Wave& Wave::Tremolo(double rate, double depth) {
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        // The gain starts at 1 and dips to 1 - depth: a depth of 0.4 swings between 1 and 0.6.
        _samples[i] *= 1 - depth * (1 - std::cos(Tau * rate * i / SampleRate)) / 2;
    }
    return *this;
}

Wave& Wave::LowPass(double cutoff) {
    Apply(_samples, &Filter::low, cutoff, Flat);
    return *this;
}

Wave& Wave::HighPass(double cutoff) {
    Apply(_samples, &Filter::high, cutoff, Flat);
    return *this;
}

Wave& Wave::BandPass(const Curve& centre, double sharpness) {
    Apply(_samples, &Filter::band, centre, sharpness);
    // The band output is amplified by the sharpness at its centre, so dividing by it brings the
    // centre back to its original loudness.
    return Scale(1 / sharpness);
}

Wave& Wave::Reverb(double amount) {
    constexpr double Tail = 0.7;
    Wave room;
    // Delays in samples, about 24 to 45 ms. They are all primes, so the repeats of different
    // echoes seldom fall together and ring as one pitch.
    for (std::size_t delay : {1051, 1237, 1409, 1601, 1789, 1973}) {
        Wave echo = Wave(Seconds() + Tail).Add(*this, static_cast<double>(delay) / SampleRate);
        // Chosen so that each echo has dropped to a thousandth after Tail seconds, whatever its
        // delay; for 1051 samples the factor is about 0.79.
        const double feedback = std::pow(0.001, delay / (Tail * SampleRate));
        for (std::size_t i = delay; i < echo._samples.size(); ++i) {
            // Must run forwards: the sample read has had its own echo added already, which is what
            // makes the echo repeat.
            echo._samples[i] += feedback * echo._samples[i - delay];
        }
        room.Add(echo);
    }
    return Add(room.LowPass(3000).HighPass(200), 0, amount / 4);
}

Wave& Wave::Wrap(double seconds) {
    const std::size_t length = ToSamples(seconds);
    // A tail longer than the loop folds over several times: with a length of 100, sample 250 lands
    // on 50. A wave that is too short is padded with silence below.
    for (std::size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
    _samples.resize(length);
    return *this;
}

Wave& Wave::Splice(double seconds) {
    const std::size_t length = ToSamples(seconds);
    // The wave must be at least as long as the loop, since this subtraction is unsigned.
    const std::size_t overlap = std::min(_samples.size() - length, length);
    for (std::size_t i = 0; i < overlap; ++i) {
        const double angle = Tau / 4 * i / overlap;
        // The first sample becomes the one that followed the loop's last, so the seam is
        // continuous. The squares of sine and cosine add up to 1, which keeps the power of noise
        // even.
        _samples[i] = _samples[i] * std::sin(angle) + _samples[length + i] * std::cos(angle);
    }
    _samples.resize(length);
    return *this;
}

Wave& Wave::Level(double decibels) {
    const std::size_t window = ToSamples(0.1);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        energy += _samples[i] * _samples[i];
        // Drops the sample that leaves the window, so energy covers the latest 4410 samples
        // without summing them anew.
        if (i >= window) energy -= _samples[i - window] * _samples[i - window];
        most = std::max(most, energy);
    }
    // The smaller gain wins. For -20 dB and a loudest window of 0.05 the gain is 0.1 / 0.05 = 2,
    // unless the peak exceeds about 0.35. A sound shorter than the window is still averaged over
    // all of it, and so counts as quieter.
    return Scale(std::min(std::pow(10, decibels / 20) / std::sqrt(most / window), Flat / Peak()));
}

}  // namespace dollhouse
