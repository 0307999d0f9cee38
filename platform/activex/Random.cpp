#include "platform/activex/Random.h"

namespace activex {

namespace {

std::shared_ptr<RandomSource>& installedSource()
{
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandom>();
    return source;
}

} // namespace

double SeededRandom::next()
{
    // 32 random bits over 2^32: always below 1, with no rounding up to 1 as a float division might.
    return static_cast<double>(engine_()) / 4294967296.0;
}

RandomSource& randomSource()
{
    return *installedSource();
}

void setRandomSource(std::shared_ptr<RandomSource> source)
{
    installedSource() = source ? std::move(source) : std::make_shared<SeededRandom>();
}

double rnd()
{
    return randomSource().next();
}

} // namespace activex
