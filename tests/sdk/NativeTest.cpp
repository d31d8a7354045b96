/*
 * Checks vibrations, toasts, the stored test group and the host's settings. The native tests
 * launch the services and read what was sent or shown, while the settings tests work on a
 * `HostSettings` of their own and need no launch.
 */
#include <fstream>

#include "engine/core/files/TemporaryFolder.h"
#include "engine/core/runtime/Random.h"
#include "host/HostSettings.h"
#include "sdk/ABTestManager.h"
#include "sdk/SdkTest.h"
#include "sdk/data/PrefsStore.h"
#include "sdk/native/NativeController.h"
#include "shell/services/NativeComponent.h"

namespace rt {
namespace {

using NativeTest = SdkTest;

TEST_F(NativeTest, VibrationsAreThrottledAndEachKindHasItsOwnSwitchWhichLeavesToastsAlone) {
    Launch();
    auto& native = Node::Create("Native").Add<NativeComponent>();
    // The calls come at 0, 0.3 and 0.6 s. The middle one is too close to the first, so two get
    // through.
    for (int call = 0; call < 3; ++call) {
        native.VibrateContinue(0.5f);
        Seconds(0.3f);
    }
    EXPECT_EQ(Payloads("vibrate").size(), 2);

    // This switch silences the click but not `PlayVibrate`, which obeys "VibratorEnable". Only the
    // long vibration, asked for before that is cleared, adds to the count.
    native.VibrateTurnOff();
    native.VibratClick();
    NativeController::PlayVibrate(VibrateType::Long);
    PrefsStore::Instance().SetInt("VibratorEnable", 0);
    NativeController::PlayVibrate(VibrateType::Short);
    EXPECT_EQ(Payloads("vibrate").size(), 3);
    EXPECT_EQ(Payloads("vibrate").back(), R"({"pattern": [0, 500], "repeat": -1})"_json);

    native.ShowToast("hello");
    // The toast lasts two seconds: it is still there at 1.9 s and gone at 2.1 s.
    Seconds(1.9f);
    EXPECT_TRUE(World::Current().FindByName("Toast"));
    Seconds(0.2f);
    EXPECT_FALSE(World::Current().FindByName("Toast"));
}

TEST_F(NativeTest, TheRemakeGroupIsDrawnOnlyOnce) {
    Launch();
    const int group = ABTestManager::Instance().GetRemakeGroup();
    // Each launch draws from a different seed, so a group drawn again would soon differ.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // Seeded before the launch, so that a draw made while starting up would be caught as well.
        Random::Seed(seed);
        Launch();
        EXPECT_EQ(ABTestManager::Instance().GetRemakeGroup(), group) << "seed " << seed;
    }
}

// The four are an unknown key, an unknown word, a flag that is not true or false, and a number
// with a tail. The last must not leave 12 behind.
TEST(HostSettingsTest, RefusesWhatItDoesNotKnowAndKeepsTheOldValue) {
    HostSettings settings;
    for (const auto& [key, value] : {std::pair{"colour", "red"}, {"ad", "sometimes"}, {"online", "yes"}, {"ecpm", "12x"}})
        EXPECT_THROW(settings.Set(key, value), std::runtime_error) << key;
    EXPECT_EQ(settings.Ecpm, HostSettings().Ecpm);
}

TEST(HostSettingsTest, AFileReadsNullAsNone) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "host.json";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before `Merge` reads it.
    std::ofstream(file) << R"({"releaseHost": null, "version": "1.2"})";
    HostSettings settings;
    settings.ReleaseHost = "example.org";
    settings.Merge(file);
    EXPECT_EQ(settings.ReleaseHost, "");
    EXPECT_EQ(settings.Version, "1.2");
}

}  // namespace
}  // namespace rt
