#pragma once

#include "engine/scene/component.h"

namespace dollhouse {

/// Sets its children in rows and sizes its own rectangle around them. Past `_columns` by `_rows` they shrink to fit.
class IconGrid : public Component {
public:
    static void Describe(Class<IconGrid>& type);

private:
    void LateUpdate() override;

    float _cellSize = 100;
    int _columns = 7;
    int _rows = 3;
};

}  // namespace dollhouse
