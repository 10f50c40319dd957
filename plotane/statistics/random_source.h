#pragma once

#include <cstdint>
#include <random>

namespace plotane::statistics {

// Uniform values in [0; 1) for the simulations; tests give a fixed seed.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual double Next() = 0;

protected:
    UniformSource() = default;
    UniformSource(const UniformSource&) = default;
    UniformSource& operator=(const UniformSource&) = default;
};

// A 64-bit Mersenne Twister; each value takes the top 53 bits of one output,
// so every double of the form i / 2^53 can come out and 1 never does.
class SeededSource final : public UniformSource {
public:
    explicit SeededSource(std::uint64_t seed) : engine_(seed) {}
    double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

// Every run differs: seeded from the clock and the system's entropy.
std::uint64_t ClockSeed();

} // namespace plotane::statistics
