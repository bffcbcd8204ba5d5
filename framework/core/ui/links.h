#pragma once

#include <string>
#include <string_view>

#include "framework/core/ui/click_handlers.h"
#include "framework/core/ui/ordered_views.h"

namespace dollhouse {

class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;
    virtual bool IsStatic() const = 0;
    virtual void Show(bool visible) = 0;
};

/// Links need no list of their own: they are ordered views.
class ExternalLinksManager {
public:
    static void AddLink(Ref<IExternalLinkView>) {}
    static void DeleteLink(Ref<IExternalLinkView>) {}
};

/// Keeps a button that leads out of the game among the ordered views; a static one lies beneath all the others.
class ExternalLinkComponent final : public Component, public IOrderedView, public IExternalLinkView {
public:
    static void Describe(Class<ExternalLinkComponent>& type);

    bool IsStatic() const override { return is_static; }
    void Show(bool visible) override { (visible ? OnExternalLinkShow : OnExternalLinkHide).Raise(); }
    void OnVisibilityChanged(bool visible) override { Show(visible); }

    bool is_static = false;
    Event<> OnExternalLinkShow;
    Event<> OnExternalLinkHide;

protected:
    void OnEnable() override { OrderedViewsManager::AddView(this, is_static ? -100 : 0); }
    void OnDisable() override { OrderedViewsManager::RemoveView(this); }
};

/// Opens the privacy policy or the terms of use; it hides when the settings name no address.
class OpenPolicyURL final : public PointerClickBase {
public:
    static void Describe(Class<OpenPolicyURL>& type);

    void Click(const PointerEventData& event) override;

    bool openTermsOfUse = false;

protected:
    void Start() override;

private:
    const std::string& Address() const;
};

/// Whether an address may be opened from the game: a web page over HTTPS, or the store's own.
bool IsSafeLink(std::string_view address);

/// Opens a web page; it hides while it has no safe address for this platform.
class OpenURL final : public PointerClickBase {
public:
    static void Describe(Class<OpenURL>& type);

    void Click(const PointerEventData& event) override;

    std::string URL;
    std::string overrideForIOS;

protected:
    void Start() override;

private:
    const std::string& Address() const;
};

}  // namespace dollhouse
