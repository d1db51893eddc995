#include "services/RandomGenerator.h"

float RandomGenerator::next()
{
    // The 24-bit linear congruential sequence of BASIC's Rnd; 24 bits fit a float exactly.
    constexpr std::uint32_t Modulus = 1u << 24;
    x = (x * 1140671485u + 12820163u) % Modulus;
    return static_cast<float>(x) / static_cast<float>(Modulus);
}
