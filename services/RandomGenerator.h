#pragma once

#include <cstdint>

// The program's one random sequence of values 0 <= r < 1 in single precision. It is never
// seeded, so every run of the program draws the same sequence.
class RandomGenerator {
public:
    static constexpr std::uint32_t FirstState = 327680;

    // A state other than the first lets a test start anywhere in the sequence.
    explicit RandomGenerator(std::uint32_t state = FirstState) : x(state) {}

    float next();

private:
    std::uint32_t x;
};
