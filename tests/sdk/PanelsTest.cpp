/*
 * Checks the panels that show the state of the services, the network overlay, the toast and the
 * crash reports. The fixture launches without ads and loads the panel scene, so the tests start
 * from lamps that show failure. They then change the host, the screen or the time and read the
 * nodes or the journal.
 */
#include "engine/core/runtime/Screen.h"
#include "engine/render/output/GraphicsFacts.h"
#include "engine/render/output/Offscreen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "host/Host.h"
#include "host/services/Reporting.h"
#include "sdk/SdkTest.h"
#include "sdk/native/DeviceUtils.h"
#include "sdk/panels/Toast.h"

namespace rt {
namespace {

class PanelsTest : public SdkTest {
protected:
    PanelsTest() {
        Launch({{"ad", "no-fill"}});
        World::Current().LoadScene("Assets/Sdk/Scenes/Panels.scene");
        Seconds(0.5f);
    }

    static Node* Shown(std::string_view name) { return World::Current().FindByName(name); }
    // The service must be on screen, as the node found is used without a check.
    static std::string StateOf(std::string_view service) { return Shown(service)->Find("State")->Get<Text>()->GetText(); }
};

TEST_F(PanelsTest, ALoadedAdLightsItsLampAndTheMediations) {
    // The label reads "failed" here and "succeeded" below.
    EXPECT_EQ(StateOf("Mediation"), "失败");
    SetHost("ad", "watch");
    Seconds(0.1f);
    for (const char* service : {"Mediation", "Interstitial", "Rewarded", "Banner", "CrashReporter"})
        EXPECT_EQ(StateOf(service), "成功") << service;
}

TEST_F(PanelsTest, TheOverlayOutlastsItsSceneAndFollowsTheNetworkWithinFourSeconds) {
    World::Current().UnloadScene("Assets/Sdk/Scenes/Panels.scene");
    for (const bool online : {false, true}) {
        SetHost("online", online ? "true" : "false");
        // Just longer than the four seconds within which the overlay has to notice the change.
        Seconds(4.1f);
        EXPECT_EQ(Shown("Overlay") == nullptr, online);
    }
}

TEST_F(PanelsTest, ASecondToastFadesInAfreshAndLastsItsFullTime) {
    Toast& toast = Toast::Instance();
    toast.Show("first");
    Seconds(1);
    toast.Show("second");
    // The steps add up to 0.25, 1.25, 1.75 and 2.25 s after the second toast: halfway through a
    // fade of half a second, fully shown, halfway out, and gone. Had the first toast's time run
    // on, the second reading would fall at 2.25 s and find nothing.
    for (const auto& [seconds, alpha] : {std::pair{0.25f, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0.5f, 0}}) {
        Seconds(seconds);
        EXPECT_NEAR(toast.Get<CanvasGroup>()->Alpha, alpha, 0.01f);
    }
}

TEST_F(PanelsTest, ACrashReportTellsOfTheDeviceTheGraphicsAndTheLastLogLines) {
    const Offscreen drawing;  // so that there is a driver to ask
    // Resized after the launch, so a size remembered from the start would be wrong in the report.
    Screen::Resize({720, 1280});
    Log::Error("the line before the crash");
    Host::Current().Crashes().Report("a test");

    const auto reports = Payloads("report");
    ASSERT_EQ(reports.size(), 1u);
    const nlohmann::json& report = reports.front();
    EXPECT_EQ(report["reason"], "a test");
    EXPECT_EQ(report["width"], 720) << "the size at the moment of the report";
    EXPECT_EQ(report["mem"], DeviceUtils::GetDeviceMemory());
    const GraphicsFacts& graphics = GraphicsFacts::Current();
    ASSERT_FALSE(graphics.Renderer.empty());
    EXPECT_EQ(report["graphicsDeviceName"], graphics.Renderer);
    EXPECT_EQ(report["graphicsDeviceVendor"], graphics.Vendor);
    EXPECT_EQ(report["graphicsDeviceVersion"], graphics.Version);
    EXPECT_GT(report["maxTextureSize"].get<int>(), 0);
    EXPECT_NE(report["log"].get<std::string>().find("[Error] the line before the crash\n"), std::string::npos);
    // The size is shared by the whole process, so it is put back for later tests.
    Screen::Resize(Screen::DefaultSize);
}

TEST_F(PanelsTest, AnExceptionThatNothingCatchesIsReportedBeforeTheEnd) {
    // The block runs in a child process, which is the one that dies. Its report survives in the
    // journal on disk, where this process reads it.
    EXPECT_DEATH(
        {
            try {
                throw std::runtime_error("out of cheese");
            } catch (...) {
                // Called inside the handler, where the exception is still current and its message
                // can be read. An exception that left the block would be caught by the test
                // framework instead.
                std::terminate();
            }
        },
        "");
    const auto reports = Payloads("report");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front()["reason"], "out of cheese");
    EXPECT_TRUE(reports.front().contains("graphicsDeviceName"));
}

}  // namespace
}  // namespace rt
