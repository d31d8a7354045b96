#pragma once

#include <optional>
#include <string_view>

namespace rt {

class EntityLogic;
class SoundComponent;

/// All sound of the game, by table row. The playing operations return the sound's serial id, or none (with a warning)
/// when the row is missing.
struct UniversalSoundExtension {
    static constexpr std::string_view MusicGroup = "Music";
    static constexpr std::string_view SoundGroupName = "Sound";
    static constexpr std::string_view UISoundGroup = "UISound";
    static constexpr std::string_view CarEngineGroup = "CarEngine";

    /// Fades the current track out and this one in.
    static std::optional<int> PlayMusic(SoundComponent& sound, int musicId);
    static void StopMusic(SoundComponent& sound);
    /// With `bindingEntity` the sound follows that entity and ends when it is hidden.
    static std::optional<int> PlaySound(SoundComponent& sound, int soundId, EntityLogic* bindingEntity = nullptr);
    static std::optional<int> PlayUISound(SoundComponent& sound, int uiSoundId);
    /// Cross-fades to the moving or the idle loop over `fadeDuration` seconds.
    static void PlayCarEngine(SoundComponent& sound, bool isInMoving, float fadeDuration);
    static void CloseCarEngine(SoundComponent& sound, float fadeOutSeconds);

    /// These two also save the choice.
    static void Mute(SoundComponent& sound, std::string_view soundGroupName, bool mute);
    static void SetVolume(SoundComponent& sound, std::string_view soundGroupName, float volume);
    /// An unknown group is muted and has volume 0.
    static bool IsMuted(SoundComponent& sound, std::string_view soundGroupName);
    static float GetVolume(SoundComponent& sound, std::string_view soundGroupName);

    /// Gives the four groups their saved mute and volume; a step of the launch.
    static void RestoreSoundSettings(SoundComponent& sound);
};

}  // namespace rt
