#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/services/localization/localization_text.h"
#include "framework/services/scenes/loadable.h"
#include "framework/services/scenes/path_info.h"

namespace dollhouse {

/// Fetches one language's texts: from the shipped assets or, for an HTTPS address, from the cache or the server.
class LoadableLangText final : public LoadableObject {
public:
    using LoadResult = Handler<std::shared_ptr<LocalizationText>, bool, Language>;

    static constexpr std::string_view cacheFolder = "/CachedText/";
    /// In seconds. The first transition waits for the texts, so a silent server must not hold them for long.
    static constexpr float DownloadTimeout = 15;

    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang);

    /// Empty when the cache folder cannot be made.
    static std::string GetCachePath(std::string_view url);

    /// Not measured: it sweeps once a second.
    float progress() const override;

protected:
    Routine GetInstruction() override;

private:
    bool LoadFromResources();
    bool LoadFromCache(const std::string& cachedPath);
    /// Calls back with the table if the content parses.
    bool Deliver(std::string_view content);

    TextFormat _format = TextFormat::none;
    Language _targetLang = Language::None;
    LoadResult _onDone;
};

}  // namespace dollhouse
