#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/bundles/asset_bundle.h"
#include "engine/net/http_request.h"

namespace dollhouse {

/// Gets one version of a bundle: from the cache if it is there, else over HTTPS and into the cache, which only a whole
/// bundle that opens enters. Dropping the request aborts it.
class BundleRequest {
public:
    BundleRequest(std::string url, Hash128 hash, float timeout);

    const std::string& Url() const { return _url; }
    bool IsDone() const { return !_download || _download->IsDone(); }
    float Progress() const { return _download ? _download->Progress() : 1; }

    int Status() const { return _download ? _download->Status() : 200; }
    /// Empty unless the transfer failed or the status is not one of success.
    std::string Error() const { return _download ? _download->Error() : ""; }
    /// The server agreed to send the bundle, and then hung up.
    bool WasCutShort() const;
    std::size_t ReceivedBytes() const { return _download ? _download->ReceivedBytes() : 0; }
    /// 0 when it is not known.
    std::int64_t ContentLength() const;

    /// Null unless the request has succeeded and what it brought opens.
    std::shared_ptr<AssetBundle> GetBundle();

private:
    std::string _url;
    Hash128 _hash;
    std::shared_ptr<AssetBundle> _bundle;
    std::shared_ptr<HttpRequest> _download;
};

}  // namespace dollhouse
