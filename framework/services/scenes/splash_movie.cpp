/*
 * Starts the splash movie named in the settings and queues a loadable that lasts until the player
 * stops, which holds back the next scene. An empty name does nothing; a missing file is logged and
 * queues nothing, so the scene is not delayed.
 */
#include "framework/services/scenes/splash_movie.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/video/movie_player.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/scenes/loadable.h"

namespace dollhouse {
namespace {

Routine WaitForItsEnd() {
    while (MoviePlayer::IsPlaying()) co_await NextFrame();
}

}  // namespace

void SplashMovie::Play() {
    const std::string& name = VyrSettings::settings().splash_video_path;
    if (name.empty()) return;
    const auto path = Resources::FindFile(name);
    if (!path) return Log::Error("The splash movie " + name + " is missing");
    MoviePlayer::PlayFullScreen(*path, {.background = Color::White(), .fill = true, .interruptible = false});
    std::make_shared<LoadableObject::LoadableEnumerator>(WaitForItsEnd(), "Splash movie")->LoadForNextScene();
}

}  // namespace dollhouse
