#pragma once

namespace rt {
class Node;
}

namespace rt::Combat {

/// Shows the model of one level among the children of a part's "MeshNode", in its side's colours, and hides the others.
/// Returns that model, or null when the template has none for the level.
Node* ShowCarPartLevel(const Node& part, int level, bool isEnemy);

}  // namespace rt::Combat
