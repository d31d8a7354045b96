#pragma once

#include <optional>
#include <vector>

#include "engine/core/values/Color.h"
#include "engine/render/model/Mesh.h"

namespace rt {

class Fields;

/// A theme's atmosphere: what lies infinitely far behind everything, the haze in front of it and the light from it.
struct Sky {
    /// A silhouette all round the horizon.
    struct Ridge {
        Color Tint = Color::White;
        float Height = 6;    ///< degrees above the horizon
        int Peaks = 24;      ///< in a full circle
        bool Round = false;  ///< hills in place of mountains

        void Describe(Fields& fields);
    };

    Color Zenith{0.27f, 0.67f, 1};
    Color Horizon{0.84f, 0.94f, 1};
    std::optional<Color> Haze;  ///< the fog, and all below the horizon; none is the horizon's colour
    float Height = 30;          ///< degrees above the horizon at which the gradient ends
    std::vector<Ridge> Ridges;  ///< the furthest first
    int Clouds = 0;
    Color CloudColor = Color::White;
    int Stars = 0;
    int Seed = 0;

    Vec2 Fog{45, 170};                  ///< depths at which the fog starts and hides everything
    Color Fill{0.68f, 0.73f, 0.85f};    ///< light on what faces up, the sun aside
    Color Bounce{0.62f, 0.61f, 0.66f};  ///< light on what faces down

    void Describe(Fields& fields);
    Color FogColor() const { return Haze.value_or(Horizon); }

    /// Unlit triangles at distance 1 around the origin, to be painted in order.
    Mesh BuildMesh() const;
};

}  // namespace rt
