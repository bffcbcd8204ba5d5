/*
 * Keeps the classes installed for this run in a table keyed by dotted name, and builds a class
 * object the first time that class is looked for. Calls that plug-ins post wait in a second list
 * until a delivery empties it.
 */
#include "platform/android/bridge.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace dollhouse {
namespace {

struct InstalledClass {
    std::function<void(JavaObject&)> define;
    JavaRef type;
};

struct PostedCall {
    JavaRef listener;
    std::string method;
    std::vector<JavaValue> arguments;
};

constinit RunLocal<std::map<std::string, InstalledClass>> classes;
constinit RunLocal<std::vector<PostedCall>> posts;

std::string Dotted(std::string_view name) {
    return ReplaceAll(std::string(name), "/", ".");
}

}  // namespace

JavaRef AndroidBridge::FindClass(std::string_view name) {
    const auto found = classes->find(Dotted(name));
    if (found == classes->end() || Device::GetPlatform() != Platform::Android) {
        throw JavaException("java.lang.ClassNotFoundException: " + Dotted(name));
    }
    InstalledClass& installed = found->second;
    if (!installed.type) {
        // The object is stored only after `define` has returned, so a `define` that throws leaves
        // the class unbuilt and the next lookup tries again.
        JavaRef type = JavaObject::Create(found->first);
        installed.define(*type);
        installed.type = std::move(type);
    }
    return installed.type;
}

JavaRef AndroidBridge::CurrentActivity() {
    return FindClass(PlayerClass)->Get("currentActivity").As<JavaRef>();
}

void AndroidBridge::Install(std::string_view name, std::function<void(JavaObject&)> define) {
    (*classes)[Dotted(name)] = {std::move(define), nullptr};
}

void AndroidBridge::Uninstall(std::string_view name) {
    classes->erase(Dotted(name));
}

void AndroidBridge::Post(JavaRef listener, std::string method, std::vector<JavaValue> arguments) {
    if (listener) posts->push_back({std::move(listener), std::move(method), std::move(arguments)});
}

void AndroidBridge::DeliverPosts() {
    // The list is emptied before the first call is made, so whatever a listener posts meanwhile
    // waits for the next delivery and cannot disturb this loop.
    for (const PostedCall& call : std::exchange(*posts, {})) {
        Guarded([&] { call.listener->Invoke(call.method, call.arguments); });
    }
}

}  // namespace dollhouse
