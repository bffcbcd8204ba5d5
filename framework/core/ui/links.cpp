/*
 * Opens addresses outside the game when their object is tapped. Both link behaviours choose the
 * address by platform in Address, hide their object in Start if it cannot be used, and open it in
 * Click, which the base calls once the control's state allows.
 */
#include "framework/core/ui/links.h"

#include "engine/assets/class.h"
#include "engine/device/device.h"
#include "framework/core/vyr_settings.h"

namespace dollhouse {

void ExternalLinkComponent::Describe(Class<ExternalLinkComponent>& type) {
    type.Field("is_static", &ExternalLinkComponent::is_static)
        .Field("OnExternalLinkShow", &ExternalLinkComponent::OnExternalLinkShow)
        .Field("OnExternalLinkHide", &ExternalLinkComponent::OnExternalLinkHide);
}

void OpenPolicyURL::Describe(Class<OpenPolicyURL>& type) {
    type.Field("openTermsOfUse", &OpenPolicyURL::openTermsOfUse);
}

void OpenPolicyURL::Start() {
    if (Address().empty()) GetObject()->SetActive(false);
}

void OpenPolicyURL::Click(const PointerEventData&) {
    Device::OpenUrl(Address());
}

const std::string& OpenPolicyURL::Address() const {
    const VyrSettingsData& settings = VyrSettings::settings();
    // Platforms other than iOS get the Android addresses.
    if (Device::GetPlatform() == Platform::iOS)
        return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenURL::Describe(Class<OpenURL>& type) {
    type.Field("URL", &OpenURL::URL).Field("overrideForIOS", &OpenURL::overrideForIOS);
}

bool IsSafeLink(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("market://");
}

void OpenURL::Start() {
    if (!IsSafeLink(Address())) GetObject()->SetActive(false);
}

void OpenURL::Click(const PointerEventData&) {
    // Tested again because the public address fields can change after Start.
    if (IsSafeLink(Address())) Device::OpenUrl(Address());
}

const std::string& OpenURL::Address() const {
    // An empty override falls back to the common URL.
    return Device::GetPlatform() == Platform::iOS && !overrideForIOS.empty() ? overrideForIOS : URL;
}

}  // namespace dollhouse
