#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/ref.h"

namespace dollhouse {

class RectTransform;

/// The kinds of contribution to the testers' hidden window.
enum class HiddenMenuExtension {
    BuildInfo,  ///< appends whole lines to the information text
    Utility,    ///< adds one control to a row
    GUILine,    ///< adds one line to the control container
    GUIBlock,   ///< builds below the given height of the content, and answers the new height
    OnClosed,   ///< runs as the window closes
};

/// A function offered to the hidden window, which reads these from the registry whenever it opens:
///     registry.Contribute(HiddenMenuExtensionAttribute::Utility("Lamps.AddToggle", Lamps::AddToggle));
struct HiddenMenuExtensionAttribute {
    using Informs = std::function<void(std::string& text)>;
    using Adds = std::function<void(Ref<RectTransform> parent)>;
    using Builds = std::function<float(Ref<RectTransform> content, float height)>;
    using Closes = std::function<void()>;

    static HiddenMenuExtensionAttribute BuildInfo(std::string name, Informs method, int priority = 0) {
        return {HiddenMenuExtension::BuildInfo, priority, std::move(name), std::move(method)};
    }
    static HiddenMenuExtensionAttribute Utility(std::string name, Adds method, int priority = 0) {
        return {HiddenMenuExtension::Utility, priority, std::move(name), std::move(method)};
    }
    static HiddenMenuExtensionAttribute GUILine(std::string name, Adds method, int priority = 0) {
        return {HiddenMenuExtension::GUILine, priority, std::move(name), std::move(method)};
    }
    static HiddenMenuExtensionAttribute GUIBlock(std::string name, Builds method, int priority = 0) {
        return {HiddenMenuExtension::GUIBlock, priority, std::move(name), std::move(method)};
    }
    static HiddenMenuExtensionAttribute OnClosed(std::string name, Closes method, int priority = 0) {
        return {HiddenMenuExtension::OnClosed, priority, std::move(name), std::move(method)};
    }

    HiddenMenuExtension type;
    /// Within a kind, the higher is called first.
    int priority;
    /// "Class.Function", for the log line when it fails.
    std::string name;
    std::variant<Informs, Adds, Builds, Closes> method;
};

}  // namespace dollhouse
