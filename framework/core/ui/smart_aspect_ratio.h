#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dollhouse {

/// Resizes its camera, once, for a screen whose shape is not the one the scene was laid out for.
class SmartAspectRatio : public Component {
public:
    struct Aspect {
        static void Describe(Class<Aspect>& description);

        int x = 0;
        int y = 0;
        /// 2 keeps the default width in view, 1 meets it half way, 0 leaves the camera alone.
        float type = 0;
    };

    static void Describe(Class<SmartAspectRatio>& type);
    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

protected:
    void Awake() override;

private:
    int defaultAspectX = 16;
    int defaultAspectY = 9;
    /// From the widest down; the first that the screen reaches is taken.
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};
};

}  // namespace dollhouse
