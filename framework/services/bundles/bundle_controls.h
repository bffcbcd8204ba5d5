#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "framework/core/language.h"

namespace dollhouse {

class Image;
class LangButton;
class ManagedBundle;
class Text;

/// A component that removes itself while bundle storage is switched off.
class BundleBehaviour : public Component {
protected:
    virtual void Init() {}
    /// Called instead of Init, just before the component goes.
    virtual void Refuse() {}
    /// False from waking until the component has gone.
    bool IsAllowed() const;

private:
    void Awake() final;
};

/// Shows how much of a configured bundle has arrived.
class BundleLoadingProgress : public BundleBehaviour {
public:
    static void Describe(Class<BundleLoadingProgress>& type);

protected:
    void Init() override;
    /// A frame after the progress has reached its end.
    virtual void OnDone() {}

    int bundle = 0;
    Ref<Image> progress;
    Ref<Text> percent;
    ManagedBundle* managedBundle = nullptr;
    float lastValue = 0;

private:
    void Update() override;
};

/// Greys the language button, and fills it with the flag of the language that is being fetched.
class LanguageBundleProgress final : public BundleLoadingProgress {
    void Init() override;
    void Start() override;
    void OnTargetChanged(Language target);
    void OnDone() override;

    Ref<LangButton> langButton;
};

/// Gives its object's image a sprite from a bundle, once the bundle has one.
class ImageFromBundle final : public BundleBehaviour {
public:
    static void Describe(Class<ImageFromBundle>& type);

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string sprite_name;
    int bundle = 0;
};

/// Updates and reloads the bundles at its first tap. While bundle storage is switched off it hides its object, which
/// would be a button that does nothing.
class UpdateAssetBundlesButton final : public BundleBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void Init() override { valid = true; }
    void Refuse() override;

    bool valid = false;
};

}  // namespace dollhouse
