#pragma once
// The uniform pseudo-random generator in [0, 1), injectable, with a fixed default seed.
#include <cstdint>
#include <memory>
#include <random>

namespace activex {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next number, 0 <= r < 1.
    virtual double next() = 0;
};

class SeededRandom : public RandomSource {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;
    explicit SeededRandom(std::uint32_t seed = kDefaultSeed) : engine_(seed) {}
    double next() override;

private:
    std::mt19937 engine_;
};

// The process's generator: a SeededRandom with the default seed until another is installed; nullptr restores it.
RandomSource& randomSource();
void setRandomSource(std::shared_ptr<RandomSource> source);
// Shorthand for randomSource().next().
double rnd();

} // namespace activex
