#include "game/capture/photo.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/scene/transform.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "platform/android/bridge.h"

namespace dollhouse {
namespace {

constexpr std::string_view CountKey = "CountPhoto";

}  // namespace

void PhotoCameraHandler::Describe(Class<PhotoCameraHandler>& type) {
    type.Field("_camera", &PhotoCameraHandler::_camera)
        .Operation("TakeScreenshot", &PhotoCameraHandler::TakeScreenshot);
}

JavaRef PhotoCameraHandler::Activity() {
    return AndroidBridge::CurrentActivity();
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
    return address.IsNull() ? "" : address.As<std::string>();
}

void PhotoCameraHandler::TakeScreenshot(int width, int height) {
    _film = std::make_unique<RenderTexture>(width, height);
    GetObject()->SetActive(true);
}

void PhotoCameraHandler::LateUpdate() {
    // Put away first, so that the next photo works whatever becomes of this one.
    const std::unique_ptr<RenderTexture> film = std::move(_film);
    GetObject()->SetActive(false);
    if (!film) return;

    // As much of the child's view as has the photo's shape.
    const Rect view = Camera::Main()->WorldBounds();
    _camera->SetOrthographicSize(
        std::min(view.height, view.width * static_cast<float>(film->Height()) / static_cast<float>(film->Width())) / 2);
    _camera->SetBackground(Camera::Main()->Background());
    _camera->GetTransform()->SetPosition({view.Center(), 0});
    _camera->Render(film.get());
    const std::string png = film->ReadPixels().EncodePng();

    const int count = Prefs::GetInt(CountKey);
    const std::string number = std::to_string(count);
    if (Device::GetPlatform() == Platform::Android) SaveImageToGallery(png, "Screenshot", "screenshot" + number);
    if (!Files::Replace(Files::PersistentFolder() + "/Resources/Screenshot/Screenshot" + number + ".jpg", png)) return;
    Prefs::SetInt(CountKey, count + 1);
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
    if (_audioSource->IsPlaying()) return;
    _audioSource->Play();
    _fotoCamera->TakeScreenshot(_width, _height);
    OnPhotoTaken.Raise();
}

}  // namespace dollhouse
