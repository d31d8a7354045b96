#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Template.h"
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

    Handle<ZevoPlayer> _playerObject;
    Handle<AudioSource> _audioEngine;
    float _minEnginePitch = 0.25f;
    float _maxEnginePitch = 1;             ///< at the wheels' top speed; faster wheels go beyond it
    float _enginePitchInterpolation = 10;  ///< per second; 0 follows at once
    Handle<AudioSource> _audioScreeching;
    float _screechingVolumeInterpolation = 5;  ///< per second
    std::shared_ptr<Template> _skidMarkTemplate;
    std::shared_ptr<Template> _smokeTemplate;
    float _minVelocity = 1;                ///< units per second below which nothing skids
    float _spinVelocityDifference = 1.5f;  ///< the ratio of tread speed and ground speed that is a skid
    float _minLateralDelta = 0.5f;         ///< the sideways share of a wheel's velocity that is a skid

    Handle<Node> _objectRoot;  ///< none before `Init`
    std::vector<Tyre> _tyres;
    float _audioScreechingVolume = 0;  ///< 0 to 1
    float _audioScreechingInitialVolume = 0;
    float _audioEngineDelta = 0;  ///< tread speed as a share of the top speed, smoothed
};

}  // namespace rt::VyRace
