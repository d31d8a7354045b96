/*
 * Follows text and sprites on their way to the overlay: markup is parsed into styled characters,
 * text is laid out in its rectangle, the visible screen is gathered into batches, and sprites
 * become patches on the sheets of a PatchCache. The cache tests depend on the order of calls and
 * frames, because a patch counts as in use according to when it was last added or found.
 */
#include "UiTest.h"
#include "engine/render/output/DrawList.h"
#include "engine/ui/graphics/PatchCache.h"
#include "engine/ui/graphics/SpriteAtlas.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Typeface.h"

namespace rt {
namespace {

const std::string Kit = "Assets/GameUniversalAssets/UI/Kit";

using GraphicsTest = UiTest;

TEST_F(GraphicsTest, TagsStyleTheTextAndAnythingElseIsShownAsWritten) {
    // The colour is closed before the size that was opened inside it, so tags need not be nested;
    // c must come out with neither.
    const auto text = ParseRichText("<color=#f00>a<size=50%>b</color></size>c<sprite=2/><b<sprite=x></color>", 40);
    // a, b, c and the sprite make 4, and "<b" and "<sprite=x>" stay as 2 + 10 characters. The last
    // closing tag has nothing to close and still disappears, which gives 16.
    ASSERT_EQ(text.size(), 16u);
    EXPECT_EQ(text[0].Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text[1].Scale, 0.5f);
    EXPECT_TRUE(!text[2].Tint && text[2].Scale == 1);
    EXPECT_EQ(text[3].SpriteIndex, 2);
    EXPECT_EQ(text[4].Code, U'<');
}

TEST_F(GraphicsTest, TextWrapsBetweenWordsAndShrinksRatherThanBreakOne) {
    Show(R"({"Name": "Text", "Rect": {"Size": [300, 200]}, "Text": {"FontSize": 50}})");
    // The box is 300 by 200. One long word has nowhere to break and shrinks to the width, four
    // short lines shrink to the height, and Chinese may break between characters, so eight of them
    // wrap at full size.
    const struct {
        const char* Words;
        int Lines;
        bool Shrinks;
    } cases[] = {{"", 0, false},
                 {"Go\ngo", 2, false},
                 {"Build your car", 2, false},
                 {"Unbreakablewords", 1, true},
                 {"一二三四五六七八", 2, false},
                 {"1\n2\n3\n4", 4, true}};
    auto& text = The<Text>("Text");
    for (const auto& [words, lines, shrinks] : cases) {
        SCOPED_TRACE(words);
        text.SetText(words);
        // The layout has to be up to date at once, as no frame passes after SetText.
        const TextLayout& layout = text.CurrentLayout();
        EXPECT_EQ(layout.LineCount(), lines);
        EXPECT_EQ(layout.FontSize() < 50, shrinks);
        EXPECT_TRUE(layout.Size().x <= 300 && layout.Size().y <= 200);
    }
}

TEST_F(GraphicsTest, TheMainFontCoversEveryLanguage) {
    const auto font = Font::Default();
    // FaceFor may choose another face for each character, so Has asks the chosen one whether it
    // really has the glyph.
    for (const char32_t character : std::u32string_view(U"ệỡçЖ车")) EXPECT_TRUE(font->FaceFor(character)->Has(character)) << int(character);
}

TEST_F(GraphicsTest, AScreenIsOneBatchAndLeavesOutWhatCannotBeSeen) {
    Show(R"({"Template": ")" + Kit + R"(/GoldPill.template"}, {"Rect": {"Size": 9}, "Image": {}},
            {"CanvasGroup": {"Alpha": 0}, "Text": {"Text": "faded"}}, {"Rect": {"Position": [2000, 0], "Size": 99}, "Text": {"Text": "away"}})");
    DrawList list;
    Ui::Draw(list);
    EXPECT_EQ(list.Batches().size(), 1u);
    const auto elements = Ui::VisibleElements();
    // The faded text has no opacity, and the other lies 2000 units, or 1000 pixels, from the
    // middle of a screen 540 wide. What is left is the pill's own "0".
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].Text, "0");
}

TEST_F(GraphicsTest, AtlasesFindSpritesThatAreRasterisedForTheirScale) {
    Assets::Mount("Assets/Test.atlas", R"({"Folders": [")" + Kit + R"(/Icons", "Assets/Broken"]})");
    Assets::Mount("Assets/Broken/torn.svg", "<svg");
    const auto atlas = Assets::Load<SpriteAtlas>("Assets/Test.atlas");
    EXPECT_FALSE(atlas->GetSprite("missing"));
    EXPECT_FALSE(atlas->GetSprite("torn"));
    EXPECT_TRUE(Logged("torn.svg"));

    PatchCache cache(256);
    // At scale 4 the coin is 400 pixels wide, more than a 256-pixel page holds, so its sheet is as
    // large as the picture.
    const Patch large = atlas->GetSprite("coin")->PatchAt(cache, 4);
    EXPECT_EQ(large.Sheet->Width(), 400);
    EXPECT_EQ(large.Sheet->At(200, 200).A, 255);
    EXPECT_EQ(large.Sheet->At(0, 0), Pixel{});
}

TEST_F(GraphicsTest, OverItsBudgetThePatchCacheDropsOnlyWhatIsOutOfUse) {
    constexpr uint32_t Many = 40;
    const Bitmap screenful(Screen::Width(), Screen::Height());
    PatchCache cache(64);
    // Forty screens of 540 by 960 pixels at 4 bytes come to about 79 MiB. All are added in one
    // frame, so going over the budget must not drop any yet.
    for (uint32_t item = 0; item < Many; ++item) cache.Add({.Item = item}, screenful);
    EXPECT_TRUE(cache.Find({.Item = 1})) << "all are in use in this frame";

    Frames(3);
    // Finding item 0 marks it as used in this frame. The others have gone unused for three, so the
    // Add that follows may drop them.
    cache.Find({.Item = 0});
    cache.Add({.Item = Many}, screenful);
    uint32_t kept = 0;
    for (uint32_t item = 0; item < Many; ++item) kept += cache.Find({.Item = item}) != nullptr;
    EXPECT_LT(kept, Many / 2);
    EXPECT_TRUE(cache.Find({.Item = 0}));
}

TEST_F(GraphicsTest, PatchesKeepTheirPixelsAsPagesFillUp) {
    PatchCache cache(64);
    std::vector<Patch> patches;
    for (uint32_t item = 0; item < 100; ++item) {
        // Widths run from 1 to 16 and heights from 12 to 16. Together the bitmaps cover at least
        // 9912 pixels, more than two pages of 64 by 64, so they spread over three or more. Each is
        // filled with its own number as alpha.
        Bitmap bitmap(1 + int(item % 16), 16 - int(item % 5));
        std::ranges::fill(bitmap.Pixels, Pixel{.A = uint8_t(item)});
        patches.push_back(cache.Add({.Item = item}, bitmap));
    }
    for (size_t item = 0; item < patches.size(); ++item)
        for (const float corner : {0.f, 1.f}) {
            // Both corners must land on texels inside the patch, even where it is only one pixel
            // wide. A patch overwritten by a later one would show the wrong number.
            const IVec2 texel = patches[item].Uv(Vec2(corner)) * 64.f;
            EXPECT_EQ(patches[item].Sheet->At(texel.x, texel.y).A, item);
        }
}

}  // namespace
}  // namespace rt
