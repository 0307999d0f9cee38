#pragma once
// The error a control's property let raises to its caller for a value it refuses ("Invalid property value", 380).
#include <stdexcept>

namespace tavpim {

constexpr int kInvalidPropertyValue = 380;

class PropertyError : public std::runtime_error {
public:
    explicit PropertyError(int number = kInvalidPropertyValue)
        : std::runtime_error("Invalid property value"), number_(number)
    {
    }
    int number() const { return number_; }

private:
    int number_;
};

} // namespace tavpim
