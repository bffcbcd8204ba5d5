#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/java_object.h"

/// The way to the phone's Java side. Behind it stand the classes that were installed for this run.
namespace dollhouse::AndroidBridge {

/// The class whose static field "currentActivity" is the game's activity.
constexpr std::string_view PlayerClass = "org.dollhouse.Player";

/// A class with its static members; "java/util/Locale" and "java.util.Locale" are the same. Throws JavaException
/// when there is no such class, as there never is unless the platform is Android.
JavaRef FindClass(std::string_view name);
JavaRef CurrentActivity();

/// Offers a class, in place of any earlier one of that name; call it from a Register function. `define` gives the
/// class its members when it is first looked for.
void Install(std::string_view name, std::function<void(JavaObject& type)> define);
/// As on a phone that lacks the plug-in.
void Uninstall(std::string_view name);

/// For plug-ins: calls a listener's method as the next frame begins. A failure is logged.
void Post(JavaRef listener, std::string method, std::vector<JavaValue> arguments = {});
/// The engine calls this once a frame.
void DeliverPosts();

}  // namespace dollhouse::AndroidBridge
