#pragma once
// Tells the user that a command failed for a reason no handler foresaw (out of memory and the like), and the guard
// that ends the editors' and the content tools' handlers there.
#include <exception>
#include <type_traits>
#include <utility>

namespace movalo {

void reportUnexpected(const char* what);

// Wraps a handler so that no exception leaves it into Qt's event loop. A handler that takes no arguments ignores
// the signal's (a button's checked state).
template <class F>
auto guarded(F f)
{
    return [f = std::move(f)](auto&&... args) {
        try {
            if constexpr (std::is_invocable_v<const F&, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        } catch (const std::exception& e) {
            reportUnexpected(e.what());
        } catch (...) {
            reportUnexpected("unknown error");
        }
    };
}

} // namespace movalo
