#pragma once

#include <span>
#include <vector>

#include "engine/core/values/Color.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/model/Noise.h"

namespace rt {

class DrawQueue;
class Fields;

enum class ParticleShape { Disc, Glow, Ring, Star, Confetti };

/// How particles are born, move and look. A pair is a range that each particle draws from.
struct ParticleSettings {
    bool Looping = true;
    float Duration = 1;  ///< seconds of one round of emission
    float Rate = 0;      ///< particles a second
    int Burst = 0;       ///< particles at the start of each round

    Vec3 Area{0};       ///< size of the box in which they are born
    float Spread = 20;  ///< degrees from the emitter's forward axis; 180 is all round
    Vec2 Lifetime{1, 1};
    Vec2 Speed{2, 2};
    Vec3 Gravity{0};
    float Drag = 0;  ///< share of the velocity lost, per second
    Vec2 Spin{0};    ///< degrees a second

    ParticleShape Shape = ParticleShape::Disc;
    Vec2 Size{0.3f, 0.3f};
    std::vector<float> Growth;  ///< multiplies the size over a particle's life
    std::vector<Color> Colors;  ///< each particle takes one
    std::vector<Color> Fade;    ///< multiplies the colour over its life
    float Stretch = 0;          ///< draws it out along its path, by the way it travels in this many seconds

    void Describe(Fields& fields);
};

/// Living particles and their emission, in whatever space their owner chooses.
class ParticleCloud {
public:
    struct Particle {
        Vec3 Position, Velocity;
        Vec4 Tint;
        float Size, Angle, Spin, Age, Lifetime;
    };

    ParticleSettings Settings;

    /// Starts the emission from its beginning.
    void Start();
    void StopEmitting() { _emitting = false; }
    void Clear() { _particles.clear(); }
    bool IsEmitting() const { return _emitting; }
    std::span<const Particle> Particles() const { return _particles; }

    /// `emitter` places new particles; between steps it is taken to have moved in a straight line.
    void Step(float seconds, const Mat4& emitter);

    /// Replaces the mesh's contents with flat shapes in the plane of two unit vectors. Built for a queue, it leaves out
    /// what its view does not see and rounds discs and glows no finer than their size there needs; `toWorld` places them.
    void Build(Vec3 right, Vec3 up, Mesh& mesh, const DrawQueue* queue = nullptr, const Mat4& toWorld = Mat4(1)) const;

private:
    void Emit(const Mat4& emitter, Vec3 origin);

    std::vector<Particle> _particles;
    Noise _noise{0};
    bool _emitting = false;
    bool _burstDue = false;
    float _roundTime = 0;
    float _owed = 0;  ///< the fraction of a particle that the rate has earned
    std::optional<Vec3> _lastOrigin;
};

}  // namespace rt
