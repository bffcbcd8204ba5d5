/*
 * Takes a photo of the main camera's view on a button press and stores it. CreatePhoto starts the
 * shutter sound and calls TakeScreenshot, which prepares a film and wakes the capture camera's
 * object; LateUpdate then puts the object away, renders, and writes the picture to the gallery on
 * Android and to the persistent folder. The film and a flag carry the request between the two, and
 * a stored counter numbers the photos across runs.
 */
#include "game/capture/photo.h"

#include <chrono>

#include "engine/assets/class.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/scene/transform.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "platform/android/bridge.h"

namespace dollhouse {
namespace {

constexpr std::string_view CountKey = "CountPhoto";

constinit RunLocal<JavaRef> activity;

/// Tells the frames, as it goes, how long the picture stood still while it lived.
class Stall {
public:
    Stall() = default;
    Stall(const Stall&) = delete;
    Stall& operator=(const Stall&) = delete;
    // Runs however the scope is left, also when the gallery throws, so the pause is reported in
    // any case.
    ~Stall() { Time::Hold(std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count()); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace

void PhotoCameraHandler::Describe(Class<PhotoCameraHandler>& type) {
    type.Field("_camera", &PhotoCameraHandler::_camera)
        .Operation("TakeScreenshot", &PhotoCameraHandler::TakeScreenshot);
}

JavaRef PhotoCameraHandler::Activity() {
    if (!*activity) *activity = AndroidBridge::CurrentActivity();
    return *activity;
}

JavaRef PhotoCameraHandler::Texture2DToAndroidBitmap(std::string_view png) {
    return AndroidBridge::FindClass("android.graphics.BitmapFactory")
        ->Call("decodeByteArray", JavaBytes(png.begin(), png.end()), 0, static_cast<std::int32_t>(png.size()))
        .As<JavaRef>();
}

std::string PhotoCameraHandler::SaveImageToGallery(std::string_view png, const std::string& title,
                                                   const std::string& description) {
    const JavaRef resolver = Activity()->Call("getContentResolver").As<JavaRef>();
    const JavaValue address = AndroidBridge::FindClass(MediaStoreImagesMediaClass)
                                  ->Call("insertImage", resolver, Texture2DToAndroidBitmap(png), title, description);
    // insertImage answers null when the picture was not stored.
    return address.IsNull() ? "" : address.As<std::string>();
}

// The capture camera first starts with the first photo of the scene.
void PhotoCameraHandler::Start() {
    _countPhoto = Prefs::GetInt(CountKey);
}

void PhotoCameraHandler::TakeScreenshot(int width, int height) {
    // The film and the flag must be in place before the object wakes, for LateUpdate needs both. A
    // second call before then replaces the film, and one photo is taken.
    _film = std::make_unique<RenderTexture>(width, height);
    _takePhoto = true;
    GetObject()->SetActive(true);
}

void PhotoCameraHandler::LateUpdate() {
    // Put away first, so that the next photo works whatever becomes of this one.
    const std::unique_ptr<RenderTexture> film = std::move(_film);
    GetObject()->SetActive(false);
    // Awake without a request, the camera only puts itself away.
    if (!std::exchange(_takePhoto, false) || !film) return;
    // The picture stands still while the photo is made and stored; the flash is not to fade away meanwhile.
    const Stall stall;

    // As much of the child's view as has the photo's shape.
    const Rect view = Camera::Main()->WorldBounds();
    // The size is half the height. For a photo of 1536 by 1024, a view of 20 by 10 gives 10 / 2 =
    // 5, which cuts the sides; one of 12 by 10 gives 8 / 2 = 4, which cuts top and bottom.
    _camera->SetOrthographicSize(
        std::min(view.height, view.width * static_cast<float>(film->Height()) / static_cast<float>(film->Width())) / 2);
    _camera->SetBackground(Camera::Main()->Background());
    _camera->GetTransform()->SetPosition({view.Center(), 0});
    _camera->Render(film.get());
    const std::string png = film->ReadPixels().EncodePng();

    const std::string number = std::to_string(_countPhoto);
    if (Device::GetPlatform() == Platform::Android) SaveImageToGallery(png, "Screenshot", "screenshot" + number);
    if (!Files::Replace(Files::PersistentFolder() + "/Resources/Screenshot/Screenshot" + number + ".jpg", png)) return;
    // Reached only when the file is stored, so a failed write leaves its number to the next photo.
    Prefs::SetInt(CountKey, ++_countPhoto);
    Prefs::Save();
}

void PhotoCameraController::Describe(Class<PhotoCameraController>& type) {
    using Self = PhotoCameraController;
    type.Field("_fotoCamera", &Self::_fotoCamera)
        .Field("_audioSource", &Self::_audioSource)
        .Field("_width", &Self::_width)
        .Field("_height", &Self::_height)
        .Field("OnPhotoTaken", &Self::OnPhotoTaken)
        .Operation("CreatePhoto", &Self::CreatePhoto);
}

void PhotoCameraController::CreatePhoto() {
    // Looked up at the press itself: nothing waits for the end of the sound.
    if (!_audioSource->IsPlaying()) _isPhotoTaken = true;
    if (!std::exchange(_isPhotoTaken, false)) return;
    _audioSource->Play();
    _fotoCamera->TakeScreenshot(_width, _height);
    OnPhotoTaken.Raise();
}

}  // namespace dollhouse
