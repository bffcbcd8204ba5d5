/*
 * Connects scene objects to the configured bundles. Awake decides once whether a component may
 * work: it calls Init, or Refuse followed by removal. The progress components then poll their
 * bundle each frame and finish through OnDone, while the image component pulls its sprite when
 * enabled and again after a language has loaded.
 */
#include "framework/services/bundles/bundle_controls.h"

#include "engine/assets/class.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/localization_bundles.h"
#include "framework/services/localization/lang_button.h"

namespace dollhouse {

bool BundleBehaviour::IsAllowed() const {
    return VyrSettings::AllowedAssetBundles();
}

void BundleBehaviour::Awake() {
    if (IsAllowed()) {
        Init();
    } else {
        Refuse();
        Destroy(this);
    }
}

void BundleLoadingProgress::Describe(Class<BundleLoadingProgress>& type) {
    type.Field("bundle", &BundleLoadingProgress::bundle)
        .Field("progress", &BundleLoadingProgress::progress)
        .Field("percent", &BundleLoadingProgress::percent);
}

void BundleLoadingProgress::Init() {
    // Points into the settings' own list, so the bundles must stay where they are while this
    // component lives. An index out of range throws here.
    managedBundle = &BundlesManager::GetBundle(bundle);
}

void BundleLoadingProgress::Update() {
    // Redraws only on a change, so a finished bundle queues OnDone once instead of in every frame.
    if (!managedBundle || managedBundle->progress() == lastValue) return;
    lastValue = managedBundle->progress();
    const bool done = lastValue == 1;
    if (progress) progress->SetFillAmount(lastValue);
    // The cast cuts off the fraction: 0.999 shows as 99%, and at exactly 1 the text is blanked
    // instead of showing 100%.
    if (percent) percent->SetText(done ? " " : std::to_string(static_cast<int>(lastValue * 100)) + "%");
    if (done) NextFrameCall::Add({this, &BundleLoadingProgress::OnDone});
}

void LanguageBundleProgress::Init() {
    // Must come first, as it looks up the bundle that Update polls. The references left unset are
    // then searched for on this object and its children, where an Image has to exist.
    BundleLoadingProgress::Init();
    langButton = GetComponent<LangButton>();
    if (!progress) progress = GetComponentInChildren<Image>();
    if (!percent) percent = GetComponentInChildren<Text>();
    progress->SetEnabled(false);
}

void LanguageBundleProgress::Start() {
    if (auto* storage = LocalizationBundles::Current()) {
        storage->OnTargetChanged.Add(this, &LanguageBundleProgress::OnTargetChanged);
    }
}

void LanguageBundleProgress::OnTargetChanged(Language target) {
    langButton->GetButtonImage()->SetColor({0.5f, 0.5f, 0.5f, 1});
    progress->SetSprite(langButton->GetLangSprite(target));
    progress->SetEnabled(true);
    // A language that is at hand never shows less than full progress, and must still end the overlay.
    lastValue = -1;
    SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
    langButton->GetButtonImage()->SetColor(Color::White());
    progress->SetSprite(nullptr);
    progress->SetEnabled(false);
}

void ImageFromBundle::Describe(Class<ImageFromBundle>& type) {
    type.Field("sprite_name", &ImageFromBundle::sprite_name).Field("bundle", &ImageFromBundle::bundle);
}

void ImageFromBundle::Refresh() {
    std::shared_ptr<Sprite> sprite;
    const Ref<Image> image = GetComponent<Image>();
    // Leaves the present sprite in place when there is no image or the bundle cannot supply the
    // asset.
    if (image && BundlesManager::GetBundle(bundle).TryLoadAsset(sprite_name, sprite)) image->SetSprite(sprite);
}

void ImageFromBundle::OnEnable() {
    // Enabling can still happen after Awake has refused, before the component is gone, so the
    // check is repeated here.
    if (!IsAllowed()) return;
    Refresh();
    // A localized bundle changes its content with the language, so the sprite must be fetched
    // again; for other bundles the attempt above is the only automatic one.
    if (BundlesManager::GetBundle(bundle).localized) {
        LocalizationManager::OnLanguageLoaded().Add(this, &ImageFromBundle::Refresh);
    }
}

void ImageFromBundle::OnDisable() {
    LocalizationManager::OnLanguageLoaded().Remove(this, &ImageFromBundle::Refresh);
}

void UpdateAssetBundlesButton::Refuse() {
    GetObject()->SetActive(false);
}

void UpdateAssetBundlesButton::OnPointerClick(const PointerEventData&) {
    if (std::exchange(valid, false)) BundlesManager::UpdateAndReloadAllBundles();
}

}  // namespace dollhouse
