#pragma once

#include <string>

#include "world/registry/singletons.h"

namespace dollhouse {

/// Gives a floor the name that its save files, and the characters who stand on it, go by.
class QvScene : public SceneSingleton<QvScene> {
public:
    static void Describe(Class<QvScene>& type);

    const std::string& SceneName() const { return _sceneName; }

private:
    std::string _sceneName;
};

}  // namespace dollhouse
