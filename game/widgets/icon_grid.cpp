/*
 * Lays the children out afresh on every late update, so added or removed icons need no notice:
 * column count first, then scale, then places.
 */
#include "game/widgets/icon_grid.h"

#include <algorithm>

#include "engine/assets/class.h"
#include "engine/ui/rect_transform.h"

namespace dollhouse {

void IconGrid::Describe(Class<IconGrid>& type) {
    type.Field("_cellSize", &IconGrid::_cellSize)
        .Field("_columns", &IconGrid::_columns)
        .Field("_rows", &IconGrid::_rows);
}

void IconGrid::LateUpdate() {
    const int count = GetTransform()->ChildCount();
    const int fullSizeColumns = std::max(_columns, 1);
    // Columns grow until rows in the same proportion hold the count. For 7 by 3 and 22 icons, 7
    // columns hold 21 and 8 hold 8 * (24 / 7) = 24, so the scale is 7 / 8.
    int columns = fullSizeColumns;
    while (columns * (columns * std::max(_rows, 1) / fullSizeColumns) < count) ++columns;
    const float scale = static_cast<float>(fullSizeColumns) / static_cast<float>(columns);
    const float cell = _cellSize * scale;

    // Rows round up; a single short row narrows the rectangle, and no children give zero.
    const Vec2 size = Vec2(std::min(count, columns), (count + columns - 1) / columns) * cell;
    GetComponent<RectTransform>()->SetSizeDelta(size);
    for (int index = 0; index < count; ++index) {
        const Ref<Transform> icon = GetTransform()->Child(index);
        const Vec2 fromCorner = (Vec2(index % columns, index / columns) + 0.5f) * cell;
        icon->SetLocalScale(scale);
        icon->GetComponent<RectTransform>()->SetAnchoredPosition((fromCorner - size / 2.0f) * Vec2(1, -1));
    }
}

}  // namespace dollhouse
