/*
 * Simulates particles and builds them into one mesh of flat outlines. Start renews the emission
 * but leaves living particles alone; Step moves the living first and then emits, so new ones first
 * move in the next step. Build lays each outline in the plane of the two axes it is given. With a
 * queue it also skips what the view does not see and gives small discs and glows fewer corners.
 */
#include "engine/render/effects/ParticleCloud.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/effects/Ramp.h"
#include "engine/render/view/DrawQueue.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

constexpr float FullTurn = 2 * glm::pi<float>();
constexpr float RingHole = 0.78f, StarNotch = 0.45f;  ///< of the radius
constexpr float ConfettiWidth = 0.55f;                ///< of the length
constexpr float FlutterPerTurn = 2.3f;                ///< confetti also turns edge-on as it spins

constexpr int FewestCorners = 6;  ///< of a disc or glow, however small it is on screen

/// As many as a particle may need, up close.
int CornersOf(ParticleShape shape) {
    switch (shape) {
        case ParticleShape::Confetti: return 4;
        case ParticleShape::Ring: return 24;
        case ParticleShape::Disc: return 14;
        // Stars need an even number, so that tips and notches alternate all the way round: ten
        // corners make five points.
        default: return 10;
    }
}

/// Enough that no side cuts further into the circle than `tolerance`, a share of its radius.
int CornersWithin(float tolerance, int most) {
    // A side that spans twice this angle cuts 1 - cos(half) of the radius into the circle. A
    // tolerance of 0.1 gives about 0.451, and pi over that is 6.97, so 7 corners.
    const float half = std::acos(std::max(1 - tolerance, 0.f));  // of the angle between corners
    // A tolerance of 0 leaves no angle to divide by and takes the most corners.
    return half > 0 ? std::clamp(int(std::ceil(glm::pi<float>() / half)), FewestCorners, most) : most;
}

/// A particle's outline at radius 1.
std::vector<Vec2> Rim(ParticleShape shape, int corners) {
    if (shape == ParticleShape::Confetti) return {{-1, -ConfettiWidth}, {-1, ConfettiWidth}, {1, ConfettiWidth}, {1, -ConfettiWidth}};
    std::vector<Vec2> rim;
    for (int i = 0; i < corners; ++i) {
        const float angle = FullTurn * float(i) / float(corners);
        rim.push_back(Vec2(std::sin(angle), std::cos(angle)) * (shape == ParticleShape::Star && i % 2 ? StarNotch : 1));
    }
    return rim;
}

void AddOutline(Mesh& mesh, ParticleShape shape, std::span<const Vec2> rim, Vec3 centre, Vec3 x, Vec3 y, Vec4 color) {
    const auto add = [&](Vec2 at, float alpha) {
        mesh.Vertices.push_back({.Position = centre + x * at.x + y * at.y, .Tint = Pixel::From(Vec4(Vec3(color), alpha))});
    };
    // The outer corners come first, then the inner ring or the single centre. So first + count is
    // the centre of a fan, and in a ring each outer corner finds its inner partner count places
    // on.
    const auto first = uint32_t(mesh.Vertices.size()), count = uint32_t(rim.size());
    // A glow is clear at its rim and has its full alpha only at the centre, so the blend across
    // each triangle makes the soft edge.
    for (Vec2 corner : rim) add(corner, shape == ParticleShape::Glow ? 0 : color.a);
    if (shape == ParticleShape::Ring)
        for (Vec2 corner : rim) add(corner * RingHole, color.a);
    else
        add({0, 0}, color.a);

    for (uint32_t i = 0; i < count; ++i) {
        // The remainder joins the last corner back to the first.
        const uint32_t a = first + i, b = first + (i + 1) % count;
        if (shape == ParticleShape::Ring)
            mesh.AddQuad(a, b, b + count, a + count);
        else
            mesh.Indices.insert(mesh.Indices.end(), {a, b, first + count});
    }
}

}  // namespace

void ParticleSettings::Describe(Fields& fields) {
    fields("Looping", Looping);
    fields("Duration", Duration);
    fields("Rate", Rate);
    fields("Burst", Burst);
    fields("Area", Area);
    fields("Spread", Spread);
    fields("Lifetime", Lifetime);
    fields("Speed", Speed);
    fields("Gravity", Gravity);
    fields("Drag", Drag);
    fields("Spin", Spin);
    fields("Shape", Shape);
    fields("Size", Size);
    fields("Growth", Growth);
    fields("Colors", Colors);
    fields("Fade", Fade);
    fields("Stretch", Stretch);
}

void ParticleCloud::Start() {
    static uint32_t starts = 0;  // so that neighbours do not puff alike
    _noise = Noise(++starts);
    _emitting = _burstDue = true;
    _roundTime = _owed = 0;
    _lastOrigin.reset();
}

void ParticleCloud::Step(float seconds, const Mat4& emitter) {
    // The exponential makes drag independent of the step length: at a drag of 1, two half seconds
    // keep 0.607 each, together the 0.368 of one whole second.
    const float kept = std::exp(-Settings.Drag * seconds);
    const Vec3 fall = Settings.Gravity * seconds;
    // One pass moves the living and closes up over the dead. One that keeps its place is not copied onto itself: read back
    // straight after its fields were written, it would stall the processor.
    auto alive = _particles.begin();
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        if (particle.Age >= particle.Lifetime) continue;
        particle.Velocity = particle.Velocity * kept + fall;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        if (&*alive != &particle) *alive = particle;
        ++alive;
    }
    _particles.erase(alive, _particles.end());
    // The living have been moved by now, so a cloud that no longer emits still plays out.
    if (!_emitting) return;

    const Vec3 origin = emitter[3], last = _lastOrigin.value_or(origin);
    _lastOrigin = origin;
    if (std::exchange(_burstDue, false))
        for (int i = 0; i < Settings.Burst; ++i) Emit(emitter, origin);
    // The fraction is carried over to later steps: a rate of 30 in steps of 1/60 second owes 0.5
    // each time and emits on every second step.
    _owed += Settings.Rate * seconds;
    const int due = int(_owed);
    _owed -= float(due);
    // Spreads the new particles along the emitter's way since the last step, so that a fast one
    // leaves no clumps. Four due are placed at 1/4, 2/4, 3/4 and the end; the start belonged to
    // the step before.
    for (int i = 1; i <= due; ++i) Emit(emitter, glm::mix(last, origin, float(i) / float(due)));

    _roundTime += seconds;
    if (_roundTime < Settings.Duration) return;
    _roundTime = 0;
    // A looping cloud begins its next round with another burst, while any other stops emitting
    // until Start.
    _emitting = _burstDue = Settings.Looping;
}

void ParticleCloud::Emit(const Mat4& emitter, Vec3 origin) {
    const auto draw = [&](Vec2 range) { return _noise.Between(range.x, range.y); };
    // An even draw of the cosine spreads directions evenly over the cone's cap; an even draw of
    // the angle would crowd them at the axis. A spread of 60 degrees draws between 0.5 and 1.
    const float ahead = draw({std::cos(glm::radians(Settings.Spread)), 1}), around = draw({0, FullTurn});
    const Vec3 direction{std::sqrt(std::max(0.f, 1 - ahead * ahead)) * Vec2(std::cos(around), std::sin(around)), ahead};
    const auto& colors = Settings.Colors;
    const glm::mat3 basis(emitter);
    // The remainder on the colour index guards against a draw of exactly the upper end, and the
    // least lifetime stays above 0 because Build divides by it.
    _particles.push_back({
        .Position = origin + basis * (Settings.Area * _noise.InCube() / 2.f),
        .Velocity = basis * direction * draw(Settings.Speed),
        .Tint = colors.empty() ? Vec4(1) : ToVec4(colors[size_t(draw({0, colors.size()})) % colors.size()]),
        .Size = draw(Settings.Size) * LargestScale(emitter),
        .Angle = draw({0, FullTurn}),
        .Spin = glm::radians(draw(Settings.Spin)),
        .Age = 0,
        .Lifetime = std::max(draw(Settings.Lifetime), std::numeric_limits<float>::min()),
    });
}

void ParticleCloud::Build(Vec3 right, Vec3 up, Mesh& mesh, const DrawQueue* queue, const Mat4& toWorld) const {
    const bool round = Settings.Shape == ParticleShape::Disc || Settings.Shape == ParticleShape::Glow;
    const float scale = LargestScale(toWorld);
    const int most = CornersOf(Settings.Shape);
    // Each outline is worked out once per call for each corner count that comes up; the one extra
    // slot lets the largest count be an index.
    std::vector<std::vector<Vec2>> rims(size_t(most) + 1);  // by their number of corners
    rims[size_t(most)] = Rim(Settings.Shape, most);
    mesh.Clear();
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime, radius = particle.Size * SampleRamp(Settings.Growth, life) / 2;
        // Only the velocity across the view stretches a particle. At 4 units a second and a
        // Stretch of 0.1 the streak is 0.4, which adds 0.2 at either end.
        const Vec2 streak = Vec2(glm::dot(particle.Velocity, right), glm::dot(particle.Velocity, up)) * Settings.Stretch;
        const float length = radius + glm::length(streak) / 2;
        int corners = most;
        if (queue) {
            const float reach = length * scale;
            const Vec3 centre = toWorld * Vec4(particle.Position, 1);
            const Bounds bounds{centre - reach, centre + reach};
            if (!queue->Viewpoint().Sees(bounds)) continue;
            // Dividing by the reach turns the tolerance into the share of the radius that
            // CornersWithin expects.
            if (round && reach > 0) corners = CornersWithin(queue->ToleranceFor(bounds) / reach, most);
        }
        if (rims[size_t(corners)].empty()) rims[size_t(corners)] = Rim(Settings.Shape, corners);

        const Vec2 axis = streak != Vec2(0) ? glm::normalize(streak) : Vec2(std::cos(particle.Angle), std::sin(particle.Angle));
        // The cosine narrows confetti to nothing and then flips it, which looks like a piece of
        // paper turning over.
        const float flutter = Settings.Shape == ParticleShape::Confetti ? std::cos(particle.Angle * FlutterPerTurn) : 1;
        AddOutline(mesh, Settings.Shape, rims[size_t(corners)], particle.Position, (right * axis.x + up * axis.y) * length,
                   (up * axis.x - right * axis.y) * radius * flutter, particle.Tint * SampleRamp(Settings.Fade, life));
    }
    mesh.Commit();
}

}  // namespace rt
