#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/data/Template.h"
#include "race/builder/car/physics/ZevoPlayer.h"

namespace rt::VyRace {

/// What a car's wheels sound like and leave behind. An effect whose source or template is missing is left out.
class ZevoBasicEffects : public Component {
public:
    void Describe(Fields& fields) override;
    /// After the car's own `Init`.
    void Init();

    /// The first one on or below its node, unless data names another.
    ZevoPlayer* getPlayer();
    std::vector<ZevoWheel*> getWheels();

private:
    struct Tyre {
        Handle<ZevoWheel> Wheel;
        Handle<TrailRenderer> SkidMark;  ///< the one being drawn
        Handle<ParticleSystem> Smoke;
    };

    void OnUpdate() override;
    void UpdateEngine();
    void ShowSkid(Tyre& tyre, bool isSkidding);
    bool IsSkidding(const ZevoWheel& wheel) const;
    void FollowCar(AudioSource& source) const;

    Handle<ZevoPlayer> playerObject;
    Handle<AudioSource> audioEngine;
    float minEnginePitch = 0.25f;
    float maxEnginePitch = 1;             ///< at the wheels' top speed; faster wheels go beyond it
    float enginePitchInterpolation = 10;  ///< per second; 0 follows at once
    Handle<AudioSource> audioScreeching;
    float screechingVolumeInterpolation = 5;  ///< per second
    std::shared_ptr<Template> skidMarkTemplate;
    std::shared_ptr<Template> smokeTemplate;
    float minVelocity = 1;                ///< units per second below which nothing skids
    float spinVelocityDifference = 1.5f;  ///< the ratio of tread speed and ground speed that is a skid
    float minLateralDelta = 0.5f;         ///< the sideways share of a wheel's velocity that is a skid

    Handle<Node> objectRoot;  ///< none before `Init`
    std::vector<Tyre> _tyres;
    float audioScreechingVolume = 0;  ///< 0 to 1
    float audioScreechingInitialVolume = 0;
    float audioEngineDelta = 0;  ///< tread speed as a share of the top speed, smoothed
};

}  // namespace rt::VyRace
