#pragma once

#include <memory>
#include <string>

#include "engine/render/model/Model.h"
#include "engine/render/output/Offscreen.h"
#include "engine/render/surface/PropertyBlock.h"
#include "engine/scene/data/Template.h"

namespace rt {

/// One picture of a model or a template, framed tightly on a transparent ground.
struct Icon {
    std::string Output;  ///< an asset path
    std::shared_ptr<Model> Shapes;
    std::shared_ptr<Template> Nodes;
    PropertyBlock Properties;

    IVec2 Size{128};
    Quat View = FromEuler({18, -118, 0});  ///< the camera's rotation: from the front right, with the nose to the right
    float Margin = 0.05f;                  ///< on each side, as a share of the size
    float Outline = 0;                     ///< width in pixels
    Color OutlineColor = *Color::Parse("ink");

    void Describe(Fields& fields);

    /// Needs a world without other cameras.
    Texture Render(Offscreen& offscreen) const;
};

}  // namespace rt
