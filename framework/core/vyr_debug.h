#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/ref.h"

namespace dollhouse {

class RectTransform;

/// The categories of the log.
enum class VyrDebug {
    Game = 0,
    ADS = 1,
    Audio = 2,
    Analytics = 3,
    AssetBundles = 4,
    SceneLoader = 6,
    Localization = 7
};

/// Writes log lines under a category's tag. Plain lines print only while the category is on; the others always.
class VyrDebugExtensions {
public:
    static void Log(VyrDebug type, std::string_view message);
    /// Puts the name of the class, usually `typeid(*this)`, directly before the message.
    static void Log(VyrDebug type, const std::type_info& target, std::string_view message);
    static void Warning(VyrDebug type, std::string_view message);
    static void Error(VyrDebug type, std::string_view message);
    static void Exception(VyrDebug type, std::string_view message, const std::exception& e);

    static bool IsEnabled(VyrDebug type);
    /// Forces the category on or off, whatever the settings and the build say.
    static void SetEnabled(VyrDebug type, bool debugLogMode);
    static std::string GetTag(VyrDebug type);

    /// The testers' toggle: on forces every category on, off returns each to its default.
    static void AddDebugToggleToHiddenMenu(Ref<RectTransform> parent);
};

/// "True" or "False", as log lines spell them.
inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace dollhouse
