/*
 * Computes sizes and positions of rectangles in Arrange. A group collects its items, adds up the
 * size of its contents, lets PlaceContents fit and align the whole block, and then places each
 * item from the corner that this returns. Positions count from the group's top left with y
 * upwards, so going down is negative.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/text/Text.h"

namespace rt {

void Layout::Describe(Fields& fields) {
    fields("FitWidth", FitWidth);
    fields("FitHeight", FitHeight);
}

void Layout::Fit(Vec2 contents) const {
    if (FitWidth) Frame().SetWidth(contents.x);
    if (FitHeight) Frame().SetHeight(contents.y);
}

void LayoutGroup::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("Padding", Padding);
    fields("Align", Align);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const auto& child : GetNode().Children())
        if (auto* item = child->Get<RectTransform>(); item && child->IsActiveSelf()) items.push_back(item);
    return items;
}

Vec2 LayoutGroup::PlaceContents(Vec2 size) const {
    // Fitting comes first, because the spare room has to be measured on the new size.
    Fit(size + Padding.Total());
    const Vec2 spare = Frame().Size() - Padding.Total() - size, align = ToFraction(Align);
    // Contents of 100 by 40 centred in a group of 200 by 100 without padding start at (50, -30).
    return {Padding.Left + spare.x * align.x, -Padding.Top - spare.y * (1 - align.y)};
}

void LayoutGroup::PlaceItem(RectTransform& item, Vec2 topLeft, Vec2 size) {
    const Vec2 corner(0, 1);
    if (item.AnchorMin() != corner || item.AnchorMax() != corner) item.SetAnchors(corner, corner);
    item.SetSize(size);
    // The anchored position is that of the pivot: an item of 40 by 20 with its pivot in the middle
    // and its corner at (0, 0) is put at (20, -10).
    item.SetAnchoredPosition(topLeft + size * (item.Pivot() - corner));
}

void StackLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("Vertical", Vertical);
    fields("Spacing", Spacing);
    fields("ShareLength", ShareLength);
    fields("FillAcross", FillAcross);
}

void StackLayout::Arrange() {
    const std::vector<RectTransform*> items = Items();
    const int along = Vertical ? 1 : 0, across = 1 - along;
    // Taken before PlaceContents may resize the group, so shares and fills follow the size it has
    // now.
    const Vec2 room = Frame().Size() - Padding.Total();
    const float gaps = Spacing * std::max(float(items.size()) - 1, 0.f);

    std::vector<Vec2> sizes;
    Vec2 total(0);
    total[along] = gaps;
    for (const RectTransform* item : items) {
        Vec2& size = sizes.emplace_back(item->Size());
        // Three items in a room of 320 with a spacing of 10 get (320 - 20) / 3 = 100 each.
        if (ShareLength) size[along] = (room[along] - gaps) / float(items.size());
        if (FillAcross) size[across] = room[across];
        total[along] += size[along];
        total[across] = std::max(total[across], size[across]);
    }

    const Vec2 corner = PlaceContents(total), rightAndDown(1, -1);
    // Turns the vertical fraction round to count from the top, as offset grows downwards until
    // rightAndDown flips it.
    const Vec2 align = glm::abs(ToFraction(Align) - Vec2(0, 1));
    Vec2 offset(0);
    for (size_t i = 0; i < items.size(); ++i) {
        offset[across] = (total - sizes[i])[across] * align[across];
        PlaceItem(*items[i], corner + offset * rightAndDown, sizes[i]);
        offset[along] += sizes[i][along] + Spacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("CellSize", CellSize);
    fields("Spacing", Spacing);
    fields("Columns", Columns);
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> items = Items();
    // At least 1, so that the division below never meets zero.
    const Vec2 step = glm::max(CellSize + Spacing, Vec2(1));
    // The last column needs no gap after it, hence the added spacing: cells of 100 with gaps of 10
    // fit a width of 320 three times, 330 / 110.
    const int columns = Columns > 0 ? Columns : std::max(1, int((Frame().Size().x - Padding.Total().x + Spacing.x) / step.x));
    const int count = int(items.size()), rows = (count + columns - 1) / columns;
    // Without items there are no rows, and the lower limit keeps the height from becoming minus
    // one gap.
    const Vec2 corner = PlaceContents(glm::max(Vec2(columns, rows) * step - Spacing, Vec2(0)));
    for (int i = 0; i < count; ++i) PlaceItem(*items[size_t(i)], corner + Vec2(i % columns, -(i / columns)) * step, CellSize);
}

void SizeFitter::Arrange() {
    // When the width itself is to be fitted, the present one must not limit the text, so 0 is
    // passed.
    if (const auto* text = GetNode().Get<Text>()) Fit(text->PreferredSize(FitWidth ? 0 : Frame().Size().x));
}

}  // namespace rt
