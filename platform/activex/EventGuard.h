#pragma once
// Keeps exceptions inside event handlers: Qt cannot carry one through its event loop, so the program would end.
#include <QtGlobal>

#include <exception>

namespace activex {

// Runs an event handler's work and returns its result. An error raised inside it (a property value the control
// refuses, memory that cannot be had) skips the rest of that action: the event counts as handled.
template <class Handler>
bool guardEvent(Handler&& handler) noexcept
{
    try {
        return handler();
    } catch (const std::exception& error) {
        qWarning("event skipped: %s", error.what());
    } catch (...) {
        qWarning("event skipped");
    }
    return true;
}

} // namespace activex
