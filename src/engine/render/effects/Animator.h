#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt {

/// Moves nodes at or below its own by the keyframes of the state that an integer parameter picks. A value without a
/// state leaves them at rest.
class Animator : public Component {
public:
    /// Keys are spread evenly over the state's duration, and count from the pose in which the node was found.
    struct Track {
        std::string Path;  ///< from the animator's node; empty is that node itself
        std::vector<Vec3> Position, Rotation, Scale;
        bool Linear = false;  ///< otherwise it eases in and out of every key

        void Describe(Fields& fields);
    };
    struct State {
        int Value = 0;
        float Duration = 1;
        bool Loop = true;
        std::vector<Track> Tracks;

        void Describe(Fields& fields);
    };

    /// A new value cross-fades to the start of its state. A name other than the animator's parameter is logged.
    void SetInteger(std::string_view name, int value);

    void Describe(Fields& fields) override;

private:
    struct Offset {
        Vec3 Position{0};
        Quat Rotation = NoRotation;
        Vec3 Scale{1};
    };
    struct Target {
        std::string Path;
        Handle<Node> Moved;
        Offset Rest, Current, FadeFrom;
    };

    void OnStart() override;
    void OnUpdate() override;
    Offset Sample(const std::string& path) const;

    std::string _parameter = "State";
    int _value = 0;
    float _crossFade = 0.2f;  ///< seconds
    std::vector<State> _states;

    std::vector<Target> _targets;
    float _time = 0;  ///< in the current state
};

}  // namespace rt
