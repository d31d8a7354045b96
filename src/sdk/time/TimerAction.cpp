/*
 * Calls a stored callback, if there is one, and compares two by shared pointer first and then by
 * plain function pointer.
 */
#include "sdk/time/TimerAction.h"

namespace rt {

void TimerAction::operator()() const {
    if (_function && *_function) (*_function)();
}

bool TimerAction::operator==(const TimerAction& other) const {
    if (_function == other._function) return true;
    if (!_function || !other._function) return false;
    const auto *mine = _function->target<void (*)()>(), *theirs = other._function->target<void (*)()>();
    // Two separately made lambdas are unequal.
    return mine && theirs && *mine == *theirs;
}

}  // namespace rt
