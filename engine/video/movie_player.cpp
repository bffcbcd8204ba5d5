/*
 * Builds a scene object with a canvas, a backdrop that takes taps, a picture and a sound source,
 * then drives it from Update until the movie's duration has passed. The player sits on the
 * backdrop, so ending the movie means destroying the root above it, sound included.
 */
#include "engine/video/movie_player.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace dollhouse {
namespace {

constexpr int AboveEverything = 32767;

// Nothing here resets it; IsPlaying counts on the reference turning false once the player is
// destroyed.
constinit RunLocal<Ref<MoviePlayer>> playing;

}  // namespace

bool MoviePlayer::IsPlaying() {
    return static_cast<bool>(*playing);
}

void MoviePlayer::PlayFullScreen(const std::string& path, MovieOptions options) {
    std::unique_ptr<Movie> movie;
    // Opened before the current movie is removed, so a file that fails leaves that one playing.
    if (!Guarded([&] { movie = std::make_unique<Movie>(path); })) return;
    // Removed at once, so that the old player restores the listener's pause before the new one
    // records it.
    if (*playing) DestroyNow((*playing)->GetTransform()->Root()->GetObject());

    const Ref<SceneObject> root = SceneObject::Create("Movie");
    if (!options.interruptible) root->KeepAcrossLoads();
    root->AddComponent<Canvas>()->SetSortingOrder(AboveEverything);
    const auto backdrop = RectTransform::Create("close-movie", root->GetTransform());
    backdrop->Stretch();
    backdrop->GetObject()->AddComponent<Image>()->SetColor(options.background);
    const auto picture =
        RectTransform::Create("Picture", backdrop->GetTransform())->GetObject()->AddComponent<RawImage>();
    picture->SetTexture(std::make_shared<Texture>(Bitmap(movie->Width(), movie->Height())));

    const auto sound = root->AddComponent<AudioSource>();
    // The player pauses the listener in OnEnable, which would silence the movie too.
    sound->SetIgnoreListenerPause(true);
    // Read before the movie is moved into the player.
    sound->PlayOneShot(movie->ReadSound());
    *playing = backdrop->GetObject()->AddComponent<MoviePlayer>([&](MoviePlayer& player) {
        player._movie = std::move(movie);
        player._options = options;
        player._picture = picture;
    });
}

void MoviePlayer::OnPointerClick(const PointerEventData&) {
    if (_options.interruptible) Destroy(GetTransform()->Root()->GetObject());
}

void MoviePlayer::OnEnable() {
    _soundWasPaused = AudioListener::IsPaused();
    AudioListener::SetPaused(true);
}

void MoviePlayer::OnDisable() {
    AudioListener::SetPaused(_soundWasPaused);
}

void MoviePlayer::Update() {
    // Without a new frame the texture keeps the last one.
    if (const Bitmap* frame = _movie->FrameAt(_elapsed)) _picture->GetTexture()->Update(*frame);
    const Vec2 size(_movie->Width(), _movie->Height());
    const Vec2 room = GetComponent<RectTransform>()->Size() / size;
    // A 200 by 100 movie in a 400 by 400 space has ratios 2 and 4: fitting gives 400 by 200,
    // filling 800 by 400.
    _picture->GetRect()->SetSize(size * (_options.fill ? std::max(room.x, room.y) : std::min(room.x, room.y)));
    _elapsed += Time::RealDelta();
    if (_elapsed >= _movie->Duration()) Destroy(GetTransform()->Root()->GetObject());
}

}  // namespace dollhouse
