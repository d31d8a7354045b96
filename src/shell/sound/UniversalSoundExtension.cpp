/*
 * Plays music, effects and engine sounds from data table rows or fixed assets, and keeps each
 * sound group's mute and volume in the settings. Music and the car engine each have one remembered
 * serial ID, so starting either first stops its predecessor. Volume and mute changes go to the
 * live group and to the store together; `RestoreSoundSettings` brings the stored values back
 * through the same setters.
 */
#include "shell/sound/UniversalSoundExtension.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/data/DataTableComponent.h"
#include "framework/data/SettingComponent.h"
#include "framework/entity/EntityLogic.h"
#include "framework/sound/SoundComponent.h"
#include "shell/assets/UniversalAssetUtility.h"
#include "shell/tables/UniversalRows.h"

namespace rt {
namespace {

// Used for both the fade-in and the fade-out of music, so a change of track crosses over.
constexpr float FadeVolumeDuration = 1;  ///< seconds
constexpr float DefaultMusicVolume = 0.3f;
// The two load priorities go with the request for the asset; the two below them go into the play
// parameters.
constexpr int LoopLoadPriority = 20;
constexpr int EffectLoadPriority = 30;
constexpr int MusicPriority = 64;
constexpr int TopPriority = 100;

// These belong to the whole program, not to one `SoundComponent`: the component given to a stop
// call must be the one that started the sound.
std::optional<int> s_MusicSerialId;
std::optional<int> CarEngineSoundSerialId;

// Null for an unknown ID, after a warning in which `kind` names the table for the reader.
template <class TRow>
std::shared_ptr<const TRow> Row(int id, std::string_view kind) {
    auto row = FrameworkComponent::Require<DataTableComponent>().GetDataRow<TRow>(id);
    if (!row) Log::Warning("Can not load {} '{}' from data table.", kind, id);
    return row;
}

// The lookup decides the result; the name only selects the warning. Callers must check for null.
SoundGroup* Group(SoundComponent& sound, std::string_view name) {
    SoundGroup* group = sound.GetSoundGroup(name);
    if (name.empty()) {
        Log::Warning("Sound group is invalid.");
    } else if (!group) {
        Log::Warning("Sound group '{0}' is invalid.", name);
    }
    return group;
}

SettingComponent& Settings() { return FrameworkComponent::Require<SettingComponent>(); }

// A group called "Horn" would be stored under "Setting.HornMuted" and "Setting.HornVolume".
// Changing these formats would orphan the players' saved choices.
std::string MutedKey(std::string_view group) { return fmt::format("Setting.{0}Muted", group); }

std::string VolumeKey(std::string_view group) { return fmt::format("Setting.{0}Volume", group); }

}  // namespace

std::optional<int> UniversalSoundExtension::PlayMusic(SoundComponent& sound, int musicId) {
    // Comes before the row lookup, so an unknown `musicId` leaves silence instead of the old
    // track.
    StopMusic(sound);
    const auto row = Row<DRMusic>(musicId, "music");
    if (!row) return std::nullopt;
    s_MusicSerialId = sound.PlaySound(UniversalAssetUtility::GetMusicAsset(row->AssetName), MusicGroup, LoopLoadPriority,
                                      {.Loop = true, .Priority = MusicPriority, .FadeInSeconds = FadeVolumeDuration});
    return s_MusicSerialId;
}

void UniversalSoundExtension::StopMusic(SoundComponent& sound) {
    // The exchange empties the ID as it reads it, so a second stop does nothing.
    if (const auto serialId = std::exchange(s_MusicSerialId, std::nullopt)) sound.StopSound(*serialId, FadeVolumeDuration);
}

// The serial ID is not remembered here. For a row that loops, the caller has to keep the result to
// be able to stop the sound.
std::optional<int> UniversalSoundExtension::PlaySound(SoundComponent& sound, int soundId, EntityLogic* bindingEntity) {
    const auto row = Row<DRSound>(soundId, "sound");
    if (!row) return std::nullopt;
    return sound.PlaySound(UniversalAssetUtility::GetSoundAsset(row->AssetName), SoundGroupName, EffectLoadPriority,
                           {.Loop = row->Loop,
                            .Priority = row->Priority,
                            .VolumeInSoundGroup = row->Volume,
                            .SpatialBlend = row->SpatialBlend,
                            .BindingNode = bindingEntity ? &bindingEntity->GetNode() : nullptr});
}

std::optional<int> UniversalSoundExtension::PlayUISound(SoundComponent& sound, int uiSoundId) {
    const auto row = Row<DRUISound>(uiSoundId, "UI sound");
    if (!row) return std::nullopt;
    return sound.PlaySound(UniversalAssetUtility::GetUISoundAsset(row->AssetName), UISoundGroup, EffectLoadPriority,
                           {.Priority = TopPriority, .VolumeInSoundGroup = row->Volume});
}

void UniversalSoundExtension::PlayCarEngine(SoundComponent& sound, bool isInMoving, float fadeDuration) {
    // The old engine sound fades out over the same time as the new one fades in. Without this stop
    // its ID would be overwritten below and the loop could no longer be stopped from here.
    CloseCarEngine(sound, fadeDuration);
    const std::string asset = isInMoving ? UniversalAssetUtility::GetWavSoundAsset("engine-quorrel")
                                         : UniversalAssetUtility::GetSoundAsset("engine-brastle-idle");
    CarEngineSoundSerialId =
        sound.PlaySound(asset, CarEngineGroup, LoopLoadPriority, {.Loop = true, .Priority = TopPriority, .FadeInSeconds = fadeDuration});
}

void UniversalSoundExtension::CloseCarEngine(SoundComponent& sound, float fadeOutSeconds) {
    if (const auto serialId = std::exchange(CarEngineSoundSerialId, std::nullopt)) sound.StopSound(*serialId, fadeOutSeconds);
}

// An unknown group is neither changed nor saved. Otherwise the live group and the stored value
// change together, and the settings are saved on every call.
void UniversalSoundExtension::Mute(SoundComponent& sound, std::string_view soundGroupName, bool mute) {
    SoundGroup* group = Group(sound, soundGroupName);
    if (!group) return;
    group->Mute = mute;
    Settings().SetBool(MutedKey(soundGroupName), mute);
    Settings().Save();
}

void UniversalSoundExtension::SetVolume(SoundComponent& sound, std::string_view soundGroupName, float volume) {
    SoundGroup* group = Group(sound, soundGroupName);
    if (!group) return;
    group->Volume = volume;
    Settings().SetFloat(VolumeKey(soundGroupName), volume);
    Settings().Save();
}

// A missing group counts as muted, in line with `GetVolume`, which gives 0 for it.
bool UniversalSoundExtension::IsMuted(SoundComponent& sound, std::string_view soundGroupName) {
    const SoundGroup* group = Group(sound, soundGroupName);
    return !group || group->Mute;
}

float UniversalSoundExtension::GetVolume(SoundComponent& sound, std::string_view soundGroupName) {
    const SoundGroup* group = Group(sound, soundGroupName);
    return group ? group->Volume : 0;
}

// The sound groups must exist before this runs, since the setters skip a missing one. Each
// restored value is also written back, so defaults become stored settings on the first run.
void UniversalSoundExtension::RestoreSoundSettings(SoundComponent& sound) {
    const auto restore = [&](std::string_view group, std::string_view savedAs, float defaultVolume) {
        Mute(sound, group, Settings().GetBool(MutedKey(savedAs), false));
        SetVolume(sound, group, Settings().GetFloat(VolumeKey(savedAs), defaultVolume));
    };
    restore(MusicGroup, MusicGroup, DefaultMusicVolume);
    restore(SoundGroupName, SoundGroupName, 1);
    restore(UISoundGroup, UISoundGroup, 1);
    // The car engine has no setting of its own to restore: it takes the values saved for
    // `SoundGroupName`. If the player left that group at 0.5, the engine starts at 0.5 too.
    restore(CarEngineGroup, SoundGroupName, 1);
    Log::Info("InitParams sound settings complete.");
}

}  // namespace rt
