/*
 * Checks where rectangles end up on screen, from anchors, margins, pivots and layout groups. The
 * JSON is in canvas units and OnScreen answers in pixels, with two units to a pixel at both screen
 * sizes used here, so 540 by 960 pixels are 1080 by 1920 units.
 */
#include "UiTest.h"

namespace rt {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsWhenTheScreenChangesShape) {
    Show(R"({"Name": "Corner", "Active": false, "Rect": {"Anchor": "TopRight", "Position": [-100, -50], "Size": [200, 100]}},
            {"Name": "Bar", "Rect": {"Anchor": "BottomStretch", "Pivot": [0.5, 0], "Size": [0, 200], "Margins": [20, 0, 60, 0]},
             "Children": [{"Children": [{"Name": "Inner", "Rect": {"Margins": [2, 4, 6, 8]}}]}]})");
    EXPECT_EQ(OnScreen("Corner"), (Rect{{440, 910}, {540, 960}}));
    // Margins run left, top, right, bottom. In units the bar spans 20 to 1020, the node between
    // passes that on, and Inner takes 22 to 1014 across and 8 to 196 up, which halves to these
    // pixels.
    EXPECT_EQ(OnScreen("Inner"), (Rect{{11, 4}, {507, 98}}));

    Screen::Resize({720, 960});
    Frames(1);
    EXPECT_EQ(OnScreen("Corner"), (Rect{{620, 910}, {720, 960}}));
    EXPECT_EQ(OnScreen("Inner"), (Rect{{11, 4}, {687, 98}}));
}

TEST_F(LayoutTest, NodeAndAnchoredPositionStayCoherent) {
    Show(R"({"Name": "Box", "Rect": {"Anchor": "Left", "Position": [100, 0], "Size": 100}}, {"Name": "Small", "Rect": {"Size": 400}})");
    auto& box = The<RectTransform>("Box");
    Node& node = Find("Box");
    // The left edge is 540 from the middle, so 100 from that edge is -440.
    EXPECT_EQ(node.LocalPosition().x, -440);

    node.TweenLocalX(0, 0.1f);
    Seconds(0.2f);
    EXPECT_EQ(box.AnchoredPosition(), Vec2(540, 0));

    box.SetAnchoredPosition({10, 20});
    // The clone keeps its anchored position: Small's left edge is at -200, and -200 + 10 = -190.
    EXPECT_EQ(node.Clone(&Find("Small")).LocalPosition(), Vec3(-190, 20, 0));
    node.SetParent(&Find("Small"), Keep::WorldPose);
    // Here the place is kept instead: x stays -530, which is -330 from Small's left edge.
    EXPECT_EQ(box.AnchoredPosition(), Vec2(-330, 20));
}

TEST_F(LayoutTest, GroupsPlaceActiveChildrenAndFitAroundThem) {
    Show(R"({"Name": "Column", "Rect": {"Anchor": "TopStretch", "Pivot": [0.5, 1]},
             "StackLayout": {"Vertical": true, "Spacing": 20, "Padding": 40, "FillAcross": true, "FitHeight": true},
             "Children": [{"Rect": {"Size": 100}, "Active": false},
                          {"Rect": {}, "GridLayout": {"CellSize": [300, 100], "Spacing": 20, "Align": "TopLeft", "FitHeight": true},
                           "Children": [{"Rect": {}}, {"Rect": {}}, {"Rect": {}}, {"Name": "Fourth", "Rect": {}}]},
                          {"Rect": {"Size": 60}, "StackLayout": {"Align": "Right"},
                           "Children": [{"Name": "Last", "Rect": {"Size": 40, "Pivot": 0}}]}]})");
    // Three cells of 300 with gaps of 20 take 940 of the 1000 units inside the padding, so the
    // fourth starts a second row, 120 below the first.
    EXPECT_EQ(OnScreen("Fourth"), (Rect{{20, 830}, {170, 880}}));
    EXPECT_EQ(OnScreen("Last"), (Rect{{500, 795}, {520, 815}}));
    // Padding 40, two grid rows 220, spacing 20, the last row 60 and padding 40; the inactive
    // child adds neither height nor spacing.
    EXPECT_EQ(The<RectTransform>("Column").Size().y, 380);
}

}  // namespace
}  // namespace rt
