#pragma once

namespace dollhouse {

class SplashMovie {
public:
    /// Plays the settings' splash movie, a file under the asset folders, if they name one. The first scene waits for
    /// it.
    static void Play();
};

}  // namespace dollhouse
