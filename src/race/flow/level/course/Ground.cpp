#include "race/flow/level/course/Ground.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <ranges>
#include <span>

#include "engine/core/Log.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/data/Fields.h"

namespace rt::VyRace {
namespace {

// The land's cross-section, in world units. The camera looks from the side of greater x.
constexpr Vec2 LandAcross{-22, 3.6f};
constexpr Vec2 RoadAcross{-6, 2};
constexpr float RoadMiddle = (RoadAcross.x + RoadAcross.y) / 2;
constexpr float Bedrock = -16;  ///< y
constexpr float TurfDepth = 0.5f;
constexpr float TurfSink = 0.04f;      ///< below the road, so that the two never flicker
constexpr float StratumDepth = 0.45f;  ///< of the first band in the cliff; each is that much deeper than the one above
constexpr int StratumCount = 8;
constexpr float SlabDepth = 6;    ///< of a collider
constexpr float PieceLength = 3;  ///< of a slope's straight pieces, and of one pair of kerb stones

std::string Hex(Color color) {
    const IVec3 bytes = glm::round(Vec3(ToVec4(color)) * 255.f);
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.x, bytes.y, bytes.z);
}

/// The surface lowered by `top` and swept across, down to `depth` below it or else to the bedrock. Only what can be seen is built:
/// the walls at both ends of the ground, where it may break off; the top if `topShows`; the end at the greater x, which faces the
/// camera, if `nearShows`. The rest lies against the next layer or looks away.
Json Layer(const std::vector<Vec2>& surface, Vec2 across, float top, std::optional<float> depth, Color color, bool topShows,
           bool nearShows) {
    Json outline = Json::array();
    for (const Vec2 point : surface) outline.push_back({point.x, point.y - top});
    for (const Vec2 point : std::views::reverse(surface)) {
        if (depth || point == surface.front() || point == surface.back()) outline.push_back({point.x, depth ? point.y - *depth : Bedrock});
    }
    Json walls = Json::array({surface.size() - 1, outline.size() - 1});
    for (std::size_t edge = 0; topShows && edge + 1 < surface.size(); ++edge) walls.push_back(edge);
    return {{"extrude", outline}, {"depth", across.y - across.x},       {"at", {(across.x + across.y) / 2, 0, 0}}, {"color", Hex(color)},
            {"walls", walls},     {"ends", nearShows ? "high" : "none"}};
}

/// The cliff: bands of the two colours in turn that follow the surface, and plain soil below them. The turf covers their top.
Json Cliff(const std::vector<Vec2>& surface, const LevelTheme& theme) {
    Json bands = Json::array();
    const float room = std::ranges::min(surface, {}, &Vec2::y).y - Bedrock;
    float top = TurfDepth;
    for (int band = 1; band <= StratumCount; ++band) {
        const float bottom = top + StratumDepth * static_cast<float>(band);
        if (bottom >= room) break;
        bands.push_back(Layer(surface, LandAcross, top, bottom, band % 2 ? theme.Soil : theme.Stratum, false, true));
        top = bottom;
    }
    bands.push_back(Layer(surface, LandAcross, top, {}, theme.Soil, false, true));
    return {{"shapes", bands}};
}

float PitchOf(Vec2 from, Vec2 to) { return -glm::degrees(std::atan2(to.y - from.y, to.x - from.x)); }

/// The kerbs and the dashed line of one straight piece.
Json Markings(Vec2 from, Vec2 to, Color kerb) {
    const float length = glm::distance(from, to);
    const int pairs = std::max(1, static_cast<int>(std::lround(length / PieceLength)));
    const float stone = length / static_cast<float>(2 * pairs);
    const Json kerbs{{"box", {0.4, 0.08, stone}},
                     {"at", {RoadAcross.y - RoadMiddle, 0, stone / 2}},
                     {"mirror", "x"},
                     {"color", Json::array({Hex(kerb), "white"})},
                     {"repeat", {{"count", 2 * pairs}, {"step", {0, 0, stone}}}}};
    const Json dashes{{"box", {0.2, 0.04, stone}},
                      {"at", {0, 0, stone / 2}},
                      {"color", "white"},
                      {"repeat", {{"count", pairs}, {"step", {0, 0, 2 * stone}}}}};
    return {{"shapes", Json::array({kerbs, dashes})}, {"at", {RoadMiddle, from.y, from.x}}, {"rotate", {PitchOf(from, to), 0, 0}}};
}

float HeightAt(const std::vector<Vec2>& surface, float z) {
    const auto to = std::ranges::upper_bound(surface.begin() + 1, surface.end() - 1, z, {}, &Vec2::x);
    const Vec2 from = *(to - 1);
    return glm::mix(from.y, to->y, (z - from.x) / (to->x - from.x));
}

}  // namespace

void LevelTheme::Prop::Describe(Fields& fields) {
    fields("Model", Look);
    fields("Across", Across);
    fields("Spacing", Spacing);
}

void LevelTheme::Describe(Fields& fields) {
    fields("Top", Top);
    fields("Soil", Soil);
    fields("Stratum", Stratum);
    fields("Road", Road);
    fields("Kerb", Kerb);
    fields("Props", Props);
}

bool Clearing::Covers(float worldZ) const {
    const float z = worldZ - GetNode().Position().z;
    return z >= _along.x && z <= _along.y;
}

void Clearing::Describe(Fields& fields) { fields("Along", _along); }

void Ground::Describe(Fields& fields) {
    fields("Profile", _profile);
    fields("Material", _material);
    fields("Road", _road);
    fields("Bare", _bare);
}

void Ground::OnCreate() {
    const auto* theme = FindInParents<LevelTheme>();
    const bool rises = std::ranges::adjacent_find(_profile, std::greater_equal(), &Vec2::x) == _profile.end();
    if (!theme || _profile.size() < 2 || !rises)
        return Log::Error("The ground '{}' needs a theme above it and a profile of rising z.", GetNode().Path());
    const std::vector<Vec2> surface = Surface();
    AddLook(surface, *theme);
    AddColliders(surface);
    if (!_bare) AddProps(surface, *theme);
}

std::vector<Vec2> Ground::Surface() const {
    std::vector<Vec2> surface{_profile.front()};
    for (const Vec2 to : std::span(_profile).subspan(1)) {
        const Vec2 from = surface.back();
        const int pieces = from.y == to.y ? 1 : static_cast<int>(std::ceil((to.x - from.x) / PieceLength));
        for (int piece = 1; piece < pieces; ++piece) {
            const float share = static_cast<float>(piece) / static_cast<float>(pieces);
            surface.emplace_back(glm::mix(from.x, to.x, share), glm::mix(from.y, to.y, glm::smoothstep(0.f, 1.f, share)));
        }
        surface.push_back(to);
    }
    return surface;
}

void Ground::AddLook(const std::vector<Vec2>& surface, const LevelTheme& theme) {
    // The road stands a little above the turf beside it, so its near end shows as a thin step.
    Json shapes =
        Json::array({Cliff(surface, theme), Layer(surface, {LandAcross.x, RoadAcross.x}, TurfSink, TurfDepth, theme.Top, true, false),
                     Layer(surface, RoadAcross, 0, TurfDepth, _road.value_or(theme.Road), true, true),
                     Layer(surface, {RoadAcross.y, LandAcross.y}, TurfSink, TurfDepth, theme.Top, true, true)});
    for (std::size_t index = 1; index < surface.size(); ++index) shapes.push_back(Markings(surface[index - 1], surface[index], theme.Kerb));
    auto& look = GetNode().Add<MeshRenderer>();
    look.SharedModel = Assets::FromJson<Model>(Json{{"shapes", shapes}, {"round", 0}, {"gloss", 0}}, GetNode().Path());
    look.CastShadows = false;
}

void Ground::AddColliders(const std::vector<Vec2>& surface) {
    for (std::size_t index = 1; index < surface.size(); ++index) {
        const Vec2 from = surface[index - 1], to = surface[index];
        const float length = glm::distance(from, to);
        Node& slab = Node::Create("Slab", &GetNode());
        slab.SetLocalPosition({(LandAcross.x + LandAcross.y) / 2, from.y, from.x});
        slab.SetLocalRotation(FromEuler({PitchOf(from, to), 0, 0}));
        auto& collider = slab.Add<BoxCollider>();
        collider.SetMaterial(_material);
        collider.SetSize({LandAcross.y - LandAcross.x, SlabDepth, length});
        collider.SetCenter({0, -SlabDepth / 2, length / 2});
    }
}

void Ground::AddProps(const std::vector<Vec2>& surface, const LevelTheme& theme) {
    // Not the game's random source: a level looks the same every time.
    std::mt19937 dice(static_cast<unsigned>(surface.back().x));
    const auto between = [&](float min, float max) {
        return glm::mix(min, max, static_cast<float>(dice()) / static_cast<float>(dice.max()));
    };
    const std::vector<Clearing*> clearings = theme.GetNode().FindAllInChildren<Clearing>();
    for (const LevelTheme::Prop& prop : theme.Props) {
        const float spacing = std::max(prop.Spacing, 1.f);
        for (float z = surface.front().x + between(2, 2 + spacing); z < surface.back().x - 2; z += spacing * between(0.6f, 1.4f)) {
            if (std::ranges::any_of(clearings, [z](const Clearing* clearing) { return clearing->Covers(z); })) continue;
            Node& node = Node::Create("Prop", &GetNode());
            node.SetLocalPosition({between(prop.Across.x, prop.Across.y), HeightAt(surface, z) - 2 * TurfSink, z});
            node.SetLocalRotation(AngleAxis(between(-25, 25), Axis::Up));
            node.SetLocalScale(Vec3(between(0.8f, 1.25f)));
            node.Add<MeshRenderer>().SharedModel = prop.Look;
        }
    }
}

}  // namespace rt::VyRace
