#pragma once
// Tells the user that a command failed for a reason no handler foresaw (out of memory and the like), and the guard
// that ends the editors' and the content tools' handlers there.
#include <exception>
#include <type_traits>
#include <utility>

namespace movalo {

void reportUnexpected(const char* what);

// Calls f with the signal's arguments, or with none when it takes none (a button's checked state is ignored).
template <class F, class... Args>
void callWithSignalArguments(const F& f, Args&&... args)
{
    if constexpr (std::is_invocable_v<const F&, Args...>)
        f(std::forward<Args>(args)...);
    else
        f();
}

// Wraps a handler so that no exception leaves it into Qt's event loop.
template <class F>
auto guarded(F f)
{
    return [f = std::move(f)](auto&&... args) {
        try {
            callWithSignalArguments(f, std::forward<decltype(args)>(args)...);
        } catch (const std::exception& e) {
            reportUnexpected(e.what());
        } catch (...) {
            reportUnexpected("unknown error");
        }
    };
}

} // namespace movalo
