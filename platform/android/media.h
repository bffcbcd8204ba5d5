#pragma once

#include <string>

namespace dollhouse {

/// Installs "android.graphics.BitmapFactory" and the media store, which writes into the gallery folder.
void InstallMediaClasses();

/// Runtime permissions. Off Android every one is granted.
namespace Permissions {

constexpr const char* Microphone = "android.permission.RECORD_AUDIO";

bool IsGranted(const std::string& name);
void Request(const std::string& name);

}  // namespace Permissions

namespace ShareSheet {

/// Having nobody to send it to, this copies the file into the gallery. Answers whether that worked.
bool Share(const std::string& path);

}  // namespace ShareSheet

}  // namespace dollhouse
