/*
 * Turns PNG bytes into bitmap objects and writes pictures and shared files into the gallery folder
 * under names that are still free. A picture passes through two classes: decodeByteArray puts the
 * file's bytes into the bitmap's payload as a string, and insertImage takes that string out again
 * and writes it. Questions about permissions go to the current activity on Android.
 */
#include "platform/android/media.h"

#include <filesystem>

#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "platform/android/bridge.h"

namespace dollhouse {
namespace {

constexpr std::string_view PngSignature = "\x89PNG";

/// A path in the gallery that no earlier picture or video has.
std::string FreeGalleryPath(const std::string& name, const std::string& extension) {
    const std::string stem = Files::GalleryFolder() + "/" + Files::SafeName(name);
    std::string path = stem + extension;
    // If "cat.png" and "cat-2.png" exist, the search passes both and ends at "cat-3.png".
    for (int copy = 2; Files::Exists(path); ++copy) path = stem + "-" + std::to_string(copy) + extension;
    return path;
}

/// A bitmap here keeps the file it was made from, which is what the gallery wants back.
JavaValue DecodeByteArray(const JavaBytes& bytes, std::int32_t offset, std::int32_t length) {
    // Subtracting the offset from the size avoids adding two ints that could overflow. Of 10
    // bytes, an offset of 4 allows a length of at most 6.
    if (offset < 0 || length < 0 || length > std::ssize(bytes) - offset)
        throw JavaException("java.lang.ArrayIndexOutOfBoundsException");
    std::string file(bytes.begin() + offset, bytes.begin() + offset + length);
    // Bytes without the signature give a null value, not an exception.
    if (!file.starts_with(PngSignature)) return {};
    const JavaRef bitmap = JavaObject::Create("android.graphics.Bitmap");
    bitmap->payload = std::move(file);
    return bitmap;
}

std::string InsertImage(const JavaRef&, const JavaRef& bitmap, const std::string&, const std::string& description) {
    const std::string path = FreeGalleryPath(description, ".png");
    if (!Files::Replace(path, std::any_cast<const std::string&>(bitmap->payload)))
        throw JavaException("java.io.IOException");
    return "file://" + path;
}

}  // namespace

void InstallMediaClasses() {
    AndroidBridge::Install("android.graphics.BitmapFactory",
                           [](JavaObject& type) { type.Method("decodeByteArray", DecodeByteArray); });
    AndroidBridge::Install("android.provider.MediaStore$Images$Media",
                           [](JavaObject& type) { type.Method("insertImage", InsertImage); });
}

bool Permissions::IsGranted(const std::string& name) {
    return Device::GetPlatform() != Platform::Android ||
           AndroidBridge::CurrentActivity()->Call("checkSelfPermission", name).As<bool>();
}

void Permissions::Request(const std::string& name) {
    if (Device::GetPlatform() == Platform::Android) AndroidBridge::CurrentActivity()->Call("requestPermission", name);
}

bool ShareSheet::Share(const std::string& path) {
    const std::filesystem::path file(path);
    // When the read yields nothing, no gallery path is sought and the answer is false.
    const auto bytes = Files::Read(path);
    return bytes && Files::Replace(FreeGalleryPath(file.stem(), file.extension()), *bytes);
}

}  // namespace dollhouse
