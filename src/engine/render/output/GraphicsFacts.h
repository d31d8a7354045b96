#pragma once

#include <string>
#include <utility>

namespace rt {

/// What the graphics driver in use says of itself. Empty until something has drawn; kept after that, for the driver stays
/// loaded for the life of the process.
struct GraphicsFacts {
    std::string Vendor, Renderer, Version, ShadingLanguage;
    int MaxTextureSize = 0;  ///< pixels along a side
    int MaxSamples = 0;      ///< per pixel
    bool IsSoftware = false;

    static const GraphicsFacts& Current() { return Kept(); }
    static void Set(GraphicsFacts facts) { Kept() = std::move(facts); }

private:
    static GraphicsFacts& Kept() {
        static GraphicsFacts facts;
        return facts;
    }
};

}  // namespace rt
