#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/video/movie.h"

namespace dollhouse {

class RawImage;

struct MovieOptions {
    Color background = Color::Black();
    /// Fills the screen and loses the edges, rather than fitting inside it.
    bool fill = false;
    /// A tap, or leaving the scene, ends it.
    bool interruptible = true;
};

/// Plays a movie over everything else, and goes away at its end. Other sounds wait for it.
class MoviePlayer final : public Component, public IPointerClickHandler {
public:
    /// Takes the place of a movie that is playing. A file that cannot be played is logged, and nothing is shown.
    static void PlayFullScreen(const std::string& path, MovieOptions options = {});
    static bool IsPlaying();

    void OnPointerClick(const PointerEventData& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::unique_ptr<Movie> _movie;
    MovieOptions _options;
    Ref<RawImage> _picture;
    double _elapsed = 0;
    bool _soundWasPaused = false;
};

}  // namespace dollhouse
