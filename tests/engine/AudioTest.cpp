/*
 * Checks decoding, loading and playback of sound by moving the test clock and then asking voices
 * for their time, gain and state. The fixture gives each test a fresh voice and a clip that lasts
 * one second, from which the expected times follow. Damaged or overlong sounds are built in memory
 * and mounted as assets.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/runtime/Time.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

constexpr auto OneSecondWav = "Assets/GameUniversalAssets/Sound/engine-quorrel.wav";
constexpr auto TwoSecondMp3 = "Assets/GameUniversalAssets/Sound/engine-brastle-idle.mp3";

class AudioTest : public EngineTest {
protected:
    std::shared_ptr<AudioClip> clip = Assets::Load<AudioClip>(OneSecondWav);
    Voice voice;
};

TEST_F(AudioTest, AnMp3DecodesWithoutPaddingSoThatItLoops) {
    const auto idle = Assets::Load<AudioClip>(TwoSecondMp3);
    ASSERT_TRUE(idle);
    const auto samples = idle->Decode();
    // Exactly two seconds of samples: padding left at either end would make the count larger and
    // the loop audible.
    EXPECT_EQ(std::ssize(samples), 2 * idle->SampleRate());
    EXPECT_GT(std::ranges::max(samples), 1000);
}

/// A mono 8-bit wave of `bytes` samples at `rate` a second.
std::string Wave(std::uint32_t rate, std::uint32_t bytes) {
    std::string wave;
    // Writes the lowest byte first, as a wave file needs: put(1000, 4) gives E8 03 00 00.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) wave += static_cast<char>(value >> (8 * i));
    };
    wave += "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data header, then the samples.
    put(36 + bytes, 4);
    wave += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate, 4), put(1, 2), put(8, 2);
    wave += "data";
    put(bytes, 4);
    // Unsigned 8-bit samples rest at 0x80, so this is silence.
    return wave + std::string(bytes, '\x80');
}

TEST_F(AudioTest, AFileThatIsNoSoundOrClaimsToBeEndlessFailsItsLoad) {
    Assets::Mount("Assets/Short.wav", Wave(8000, 1000));
    // Shows that the header made by Wave is accepted, so the endless case below fails for its
    // length.
    ASSERT_TRUE(Assets::Load<AudioClip>("Assets/Short.wav"));
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Assets/Broken.mp3", "no sound at all", "Assets/Broken.mp3"},
        {"Assets/Endless.wav", Wave(1, 1000), "longer than 15 minutes"},
    };
    for (const auto& [path, bytes, message] : cases) {
        Assets::Mount(path, bytes);
        EXPECT_FALSE(Assets::Load<AudioClip>(path)) << path;
        EXPECT_TRUE(Logged(message)) << path;
    }
}

TEST_F(AudioTest, AVoiceEndsByItsPitchEvenAtGameSpeedZeroUnlessItLoops) {
    Time::Scale = 0;
    Voice loop;
    loop.Loop = true;
    loop.Play(clip);
    // At double pitch the one-second clip ends after 0.5 s, between the two checks.
    voice.Pitch = 2;
    voice.Play(clip);
    Seconds(0.45f);
    EXPECT_TRUE(voice.IsPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(voice.IsPlaying());
    Seconds(2);
    // 2.55 s have passed, which is two whole loops and 0.55 s.
    EXPECT_NEAR(loop.Time(), 0.55f, 0.01f);
}

TEST_F(AudioTest, AFadeOutStartsFromWhereTheFadeInHadGot) {
    voice.Loop = true;
    voice.Play(clip, 1);
    Seconds(0.5f);
    voice.Stop(1);
    Seconds(0.5f);
    // The fade in had reached 0.5, and half of the fade out halves that; starting from full gain
    // would give 0.5 here.
    EXPECT_NEAR(voice.Gain(), 0.25f, 0.01f);
    Seconds(0.6f);
    EXPECT_FALSE(voice.IsPlaying());
    voice.Resume();
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioTest, APauseAndACoveredGameHoldTheVoiceWhereItIs) {
    voice.Play(clip);
    Seconds(0.25f);
    voice.Pause();
    Seconds(2);
    voice.Resume();
    World::Current().SetCovered(true);
    Seconds(2);
    EXPECT_NEAR(voice.Time(), 0.25f, 0.01f);
    EXPECT_EQ(voice.Gain(), 1);
}

TEST_F(AudioTest, ASourceFallsSilentWithItsNode) {
    Node& node = Spawn(fmt::format(R"({{"AudioSource": {{"Clip": "{}", "Loop": true, "PlayOnEnable": true}}}})", OneSecondWav));
    EXPECT_TRUE(node.Get<AudioSource>()->IsPlaying());
    node.SetActive(false);
    EXPECT_FALSE(node.Get<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace rt
