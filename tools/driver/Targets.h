#pragma once

// How scripts name what is on the screen.

#include <string>
#include <vector>

#include "Command.h"
#include "engine/core/Math.h"

namespace rt {
class Node;
}

namespace rt::driver {

/// The open form of that id that was opened last, if any.
Node* FindForm(int id);

/// The active node that `OWNER/PATH` names, if any; none also while there is no such owner.
Node* FindTarget(const std::string& target);

/// Where a target is now, in pixels from the bottom left. Throws a `Failure` for one that is not there.
Vec2 PointOf(const std::string& target);

/// The targets of the controls that a tap would reach now; only those at or below `root` if one is given.
std::vector<std::string> ReachableControls(const Node* root = nullptr);

/// The visible texts and controls of one form or root node, or with an empty name of all.
Reply DescribeUi(const std::string& owner);

}  // namespace rt::driver
