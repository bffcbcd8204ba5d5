#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>

#include "engine/core/log.h"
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
///     registry.Contribute(HiddenMenuExtensionAttribute::Utility<Lamps>("AddToggle", Lamps::AddToggle));
/// The class is named so that a failure can be told with the class's full name.
struct HiddenMenuExtensionAttribute {
    using Informs = std::function<void(std::string& text)>;
    using Adds = std::function<void(Ref<RectTransform> parent)>;
    using Builds = std::function<float(Ref<RectTransform> content, float height)>;
    using Closes = std::function<void()>;

    template <class Class>
    static HiddenMenuExtensionAttribute BuildInfo(std::string_view function, Informs method, int priority = 0) {
        return {HiddenMenuExtension::BuildInfo, priority, NameOf<Class>(function), std::move(method)};
    }
    template <class Class>
    static HiddenMenuExtensionAttribute Utility(std::string_view function, Adds method, int priority = 0) {
        return {HiddenMenuExtension::Utility, priority, NameOf<Class>(function), std::move(method)};
    }
    template <class Class>
    static HiddenMenuExtensionAttribute GUILine(std::string_view function, Adds method, int priority = 0) {
        return {HiddenMenuExtension::GUILine, priority, NameOf<Class>(function), std::move(method)};
    }
    template <class Class>
    static HiddenMenuExtensionAttribute GUIBlock(std::string_view function, Builds method, int priority = 0) {
        return {HiddenMenuExtension::GUIBlock, priority, NameOf<Class>(function), std::move(method)};
    }
    template <class Class>
    static HiddenMenuExtensionAttribute OnClosed(std::string_view function, Closes method, int priority = 0) {
        return {HiddenMenuExtension::OnClosed, priority, NameOf<Class>(function), std::move(method)};
    }

    /// "dollhouse::Class.Function": the full name of the class, every namespace included, and the function's.
    template <class Class>
    static std::string NameOf(std::string_view function) {
        return FullTypeName(typeid(Class)) + "." + std::string(function);
    }

    HiddenMenuExtension type;
    /// Within a kind, the higher is called first.
    int priority;
    /// As NameOf gives it, for the log line when it fails.
    std::string name;
    std::variant<Informs, Adds, Builds, Closes> method;
};

}  // namespace dollhouse
