#pragma once

#include <string>

#include "Command.h"

namespace rt::driver {

/// The answer to `state`.
Reply WholeState();
/// One member of it; throws a `Failure` for an unknown one.
Reply StateMember(const std::string& key);

}  // namespace rt::driver
