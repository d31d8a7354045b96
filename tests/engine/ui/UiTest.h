/*
 * Spawns a canvas from JSON and drives it with pointer and key input, where each input call also
 * runs one frame so that its effect can be checked at once. Show has to come first: Find, The and
 * OnScreen go through the canvas pointer that it sets.
 */
#pragma once

#include "engine/core/runtime/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace rt {

/// A screen of 540 x 960 pixels, so that a canvas unit is half a pixel.
class UiTest : public EngineTest {
protected:
    // The screen size is static state that outlives the fixture, so it is put back for the tests
    // that follow.
    ~UiTest() override { Screen::Resize(Screen::DefaultSize); }

    /// `children` is the content of a JSON list.
    void Show(const std::string& children) {
        _canvas = &Spawn(R"({"Canvas": {}, "Children": [)" + children + "]}");
        Frames(1);
        EXPECT_EQ(Errors(), std::vector<std::string>());
    }

    Node& Find(std::string_view name) const { return *_canvas->FindDeep(name); }
    template <class T>
    T& The(std::string_view name) const {
        return *Find(name).Get<T>();
    }
    Rect OnScreen(std::string_view name) const { return The<RectTransform>(name).ScreenRect(); }

    void Press(Vec2 point, int id = 0) {
        Input::PressPointer(id, point);
        Frames(1);
    }
    void Move(Vec2 point, int id = 0) {
        Input::MovePointer(id, point);
        Frames(1);
    }
    void Release(int id = 0) {
        Input::ReleasePointer(id);
        Frames(1);
    }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    // Press and release both land before the single frame that handles them.
    void Key(std::string_view name) {
        Input::PressKey(name);
        Input::ReleaseKey(name);
        Frames(1);
    }

    static constexpr Vec2 Middle{270, 480};

private:
    Node* _canvas = nullptr;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print rectangles in
// failures.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.Min.x << ',' << rect.Min.y << " to " << rect.Max.x << ',' << rect.Max.y;
}

}  // namespace rt
