#pragma once

#include <utility>

// Runs an action when its scope ends, also by an exception.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ~ScopeExit() { action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action;
};

// Runs the action with the flag set, unless it is set already: that keeps out a nested call.
template <class Action>
void RunUnlessBusy(bool& busy, const Action& action) {
    if (std::exchange(busy, true)) return;
    const ScopeExit done([&busy] { busy = false; });
    action();
}
