/*
 * Checks that the controls of the physics scene move the right bodies the right way. Every case
 * launches afresh and loads the scene, so no motion is left from the case before. After the bodies
 * have settled it gives one input and measures the speed along the expected direction.
 */
#include "engine/input/Input.h"
#include "engine/physics/bodies/Body.h"
#include "engine/ui/controls/Button.h"
#include "sdk/SdkTest.h"

namespace rt {
namespace {

using PhysicsLabTest = SdkTest;

TEST_F(PhysicsLabTest, EachControlMovesItsBody) {
    const auto named = [](std::string_view name) { return World::Current().FindByName(name); };
    const struct {
        const char *Key, *Moved;
        Vec3 Direction;
        // Linear velocity unless a case names the angular one.
        Vec3 (Body::*Speed)() const = &Body::Velocity;
    } cases[] = {
        {"Up", "Car", Axis::Forward},
        {"Left", "Floating", Axis::Forward},
        {"D", "Floating", -Axis::Forward},
        {"D", "Blue", Axis::Right},
        {"Left", "Turned", Axis::Up, &Body::AngularVelocity},
        {"O", "Turned", Axis::Right, &Body::AngularVelocity},
        {nullptr, "Blasted", -Axis::Right},
    };
    for (const auto& control : cases) {
        Launch();
        ASSERT_TRUE(World::Current().LoadScene("Assets/Sdk/Scenes/PhysicsLab.scene"));
        Seconds(1.5f);
        // A case without a key presses the "Force" button instead.
        control.Key ? Input::PressKey(control.Key) : named("Force")->Get<Button>()->OnSubmit();
        Seconds(0.1f);
        EXPECT_GT(glm::dot(std::invoke(control.Speed, named(control.Moved)->Get<Body>()), control.Direction), 0.05f) << control.Moved;
    }
    EXPECT_EQ(TimesLogged("PhysicsLab.scene"), 0);
    // These counts cover all the cases together, as the log outlives each launch.
    EXPECT_GT(TimesLogged("击中Yellow  来自Floor"), 0);
    EXPECT_GT(TimesLogged("有敌方碰撞盒"), TimesLogged("没有 有敌方碰撞盒"));
}

}  // namespace
}  // namespace rt
