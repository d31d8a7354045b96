#pragma once

#include "engine/core/Math.h"

namespace rt {

class Voice;

/// Runs the voices, and plays them on the sound card if one has been opened.
struct Audio {
    /// False on a machine without a sound card, where the game plays on in silence.
    static bool OpenDevice();
    static void CloseDevice();

    /// Once a frame. While time is suspended, every voice is held where it is.
    static void Update();
    /// Where spatial sounds are heard from, in world space.
    static void SetListener(const Vec3& position, const Quat& rotation);

private:
    friend class Voice;
    static void Add(Voice& voice);
    static void Remove(Voice& voice);
    static void Silence(const Voice& voice);
};

}  // namespace rt
