#pragma once

#include <array>

#include "engine/scene/Layers.h"

namespace rt {

class Fields;

/// Which layers meet which. In data, "Ignore" gives for a layer's name the layers that it does not meet; that holds both ways.
class LayerMatrix {
public:
    static constexpr const char* Path = "Assets/Resources/Physics.asset";

    bool Meet(int a, int b) const { return !_ignored.at(a).Contains(b) && !_ignored.at(b).Contains(a); }

    void Describe(Fields& fields);

private:
    std::array<LayerMask, Layers::Count> _ignored{};
};

}  // namespace rt
