#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "platform/android/java_object.h"

namespace dollhouse {

class AudioSource;

/// On the capture camera, which is inactive between photos. A photo goes to the gallery and to the persistent folder.
class PhotoCameraHandler : public Component {
public:
    static constexpr const char* MediaStoreImagesMediaClass = "android.provider.MediaStore$Images$Media";

    static void Describe(Class<PhotoCameraHandler>& type);

    /// Answers the gallery's address of the picture; a failure of the bridge is thrown on.
    static std::string SaveImageToGallery(std::string_view png, const std::string& title,
                                          const std::string& description);
    static JavaRef Texture2DToAndroidBitmap(std::string_view png);
    /// Fetched once and kept.
    static JavaRef Activity();

    /// The photo is taken late in this frame, of what the main camera sees.
    void TakeScreenshot(int width, int height);

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Camera> _camera;
    std::unique_ptr<RenderTexture> _film;
    bool _takePhoto = false;
    /// The number of the next photo.
    int _countPhoto = 0;
};

/// The photo button. A press while the shutter still sounds is ignored.
class PhotoCameraController : public Component {
public:
    static void Describe(Class<PhotoCameraController>& type);

    void CreatePhoto();

    /// For the flash.
    Event<> OnPhotoTaken;

private:
    Ref<PhotoCameraHandler> _fotoCamera;
    Ref<AudioSource> _audioSource;
    int _width = 1536;
    int _height = 1024;
    /// Cleared by a press and set again once the shutter has stopped sounding.
    bool _isPhotoTaken = true;
};

}  // namespace dollhouse
