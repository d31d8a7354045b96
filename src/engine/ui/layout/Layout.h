#pragma once

#include <vector>

#include "engine/render/components/Roster.h"
#include "engine/ui/UiComponent.h"

namespace rt {

/// Sizes or places rectangles once a frame, innermost first.
class Layout : public UiComponent {
public:
    bool FitWidth = false, FitHeight = false;  ///< makes its own rectangle as large as its contents

    void Describe(Fields& fields) override;
    virtual void Arrange() = 0;

protected:
    void Fit(Vec2 contents) const;

private:
    void OnEnable() override { _seat.Take(*this); }
    void OnDisable() override { _seat.Leave(); }

    Roster<Layout>::Seat _seat;
};

/// Places its active children that have a rectangle.
class LayoutGroup : public Layout {
public:
    Insets Padding;
    Alignment Align = Alignment::Center;

    void Describe(Fields& fields) override;

protected:
    std::vector<RectTransform*> Items() const;
    /// Fits the group to contents of this size, and returns where their top left corner lies from its own.
    Vec2 PlaceContents(Vec2 size) const;
    static void PlaceItem(RectTransform& item, Vec2 topLeft, Vec2 size);
};

/// Children in a row from the left, or in a column from the top.
class StackLayout : public LayoutGroup {
public:
    bool Vertical = false;
    float Spacing = 0;
    bool ShareLength = false;  ///< gives the children equal shares of the row's width or the column's height
    bool FillAcross = false;   ///< makes them as high as the row or as wide as the column

    void Describe(Fields& fields) override;
    void Arrange() override;
};

/// Children of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize{100};
    Vec2 Spacing{0};
    int Columns = 0;  ///< 0 is as many as fit

    void Describe(Fields& fields) override;
    void Arrange() override;
};

/// Makes its rectangle as wide or as high as the text on its node.
class SizeFitter : public Layout {
public:
    void Arrange() override;
};

}  // namespace rt
