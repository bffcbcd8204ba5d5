/*
 * Loads the text table of one language as a coroutine and reports the outcome through a callback.
 * An identifier that is not a valid URL is read from the resources; otherwise the cache is tried
 * before the server. All three sources pass through Deliver, which parses the content and reports
 * success, while GetInstruction reports failure once no source is left.
 */
#include "framework/services/localization/loadable_lang_text.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/net/http_request.h"
#include "engine/storage/files.h"
#include "framework/core/catched_exception.h"
#include "framework/core/enum_text.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/localization/localization_manager.h"

namespace dollhouse {
namespace {

void LogFileFailure(std::string_view prefix, const std::string& path) {
    // The exception only carries the path to the log; it is not thrown.
    CatchedException::Log(prefix, std::runtime_error(path));
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)) {
    if (format == TextFormat::none || format == TextFormat::Obsolete) {
        VyrDebugExtensions::Error(VyrDebug::Localization,
                                  "LoadableLangText are not supported text format " + EnumText(format));
        return;
    }
    _format = format;
    _targetLang = targetLang;
    _onDone = std::move(onDone);
}

std::string LoadableLangText::GetCachePath(std::string_view url) {
    const std::string folder = Files::TemporaryFolder() + std::string(cacheFolder);
    if (!Files::MakeFolder(folder)) {
        LogFileFailure("LoadableLangText", folder);
        return "";
    }
    // Only the part after the last slash enters the file name, so addresses must differ there.
    // Including the device version means that a file cached under another version is not picked
    // up.
    return folder + Files::SafeName(std::string(url.substr(url.rfind('/') + 1)) + Device::Version() + ".t");
}

float LoadableLangText::progress() const {
    // At 12.25 seconds this gives 0.25.
    return static_cast<float>(std::fmod(Time::Now(), 1.0));
}

Routine LoadableLangText::GetInstruction() {
    if (!IsValidURL()) {
        if (!LoadFromResources()) _onDone(nullptr, false, _targetLang);
        co_return;
    }
    const std::string cachedPath = GetCachePath(identifier());
    if (LoadFromCache(cachedPath)) co_return;

    HttpOptions options;
    options.timeout = DownloadTimeout;
    const auto request = HttpRequest::Send(identifier() + LocalizationManager::FileExtension(_format), options);
    co_await request;
    // A body that does not parse counts as a failed download and never reaches the cache.
    if (!request->Succeeded() || !Deliver(request->Body())) {
        _onDone(nullptr, false, _targetLang);
        co_return;
    }
    // The texts are already delivered, so the file is written a frame later, and a failed write
    // costs only the cached copy.
    co_await NextFrame();
    if (cachedPath.empty() || !Files::Replace(cachedPath, request->Body()))
        LogFileFailure("LoadableLangText: Write cache error:", cachedPath);
}

bool LoadableLangText::LoadFromResources() {
    std::shared_ptr<TextAsset> asset;
    // An exception leaves the asset null, which then counts as not found.
    Catching("LoadableLangText: could not read resources " + identifier() + "\n",
             [&] { asset = Resources::Load<TextAsset>(identifier()); });
    return asset && Deliver(asset->text);
}

bool LoadableLangText::LoadFromCache(const std::string& cachedPath) {
    if (!Files::Exists(cachedPath)) return false;
    const auto content = Files::Read(cachedPath);
    if (!content) LogFileFailure("LoadableLangText: Read cache error:", cachedPath);
    if (content && Deliver(*content)) return true;
    // Content that cannot be read or parsed is removed, so that it does not block later loads;
    // returning false sends GetInstruction on to the server.
    if (!Files::Remove(cachedPath)) LogFileFailure("LoadableLangText: Delete cache error:", cachedPath);
    return false;
}

bool LoadableLangText::Deliver(std::string_view content) {
    const auto result = LocalizationText::TryParse(content, _format, EnumText(_targetLang));
    // Nothing is reported on a parse failure, because the caller may still have another source to
    // try.
    if (result) _onDone(result, true, _targetLang);
    return result != nullptr;
}

}  // namespace dollhouse
