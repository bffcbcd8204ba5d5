#pragma once

#include "engine/scene/component.h"

namespace dollhouse {

/// Shows a transition's progress on its own object while it is enabled, starting from nothing.
class LoadingDisplay : public Component {
protected:
    virtual void ShowProgress(float progress) = 0;
    virtual void ShowNothing() { ShowProgress(0); }

    void OnEnable() override;
    void OnDisable() override;
};

/// Fills an image.
class LoadingIndicator final : public LoadingDisplay {
    void ShowProgress(float progress) override;
};

/// Writes a percentage into a text.
class LoadingPercent final : public LoadingDisplay {
    void ShowProgress(float progress) override;
    void ShowNothing() override;
};

/// Grows a rectangle from its parent's left edge.
class LoadingProgressRect final : public LoadingDisplay {
    void ShowProgress(float progress) override;
};

}  // namespace dollhouse
