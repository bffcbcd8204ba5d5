/*
 * Looks in the cache while being constructed and starts a download only on a miss, so a null
 * _download means that the cache answered. GetBundle turns the finished download into a bundle and
 * stores the bytes once they have opened.
 */
#include "engine/bundles/bundle_request.h"

#include <cstdlib>

#include "engine/bundles/bundle_cache.h"

namespace dollhouse {

BundleRequest::BundleRequest(std::string url, Hash128 hash, float timeout)
    : _url(std::move(url)), _hash(hash), _bundle(BundleCache::Open(_url, _hash)) {
    if (_bundle) return;
    HttpOptions options;
    options.timeout = timeout;
    _download = HttpRequest::Send(_url, std::move(options));
}

bool BundleRequest::WasCutShort() const {
    // Without a download the status reads 200 but the error is empty, so _download is not reached
    // while null.
    return Status() == 200 && !Error().empty() && !_download->HasTimedOut();
}

std::int64_t BundleRequest::ContentLength() const {
    if (!_download || Status() != 200) return 0;
    return std::max(0LL, std::strtoll(_download->Header("Content-Length").value_or("").c_str(), nullptr, 10));
}

std::shared_ptr<AssetBundle> BundleRequest::GetBundle() {
    if (_bundle || !_download->Succeeded()) return _bundle;
    _bundle = AssetBundle::Open(AssetBundle::NameIn(_url), _download->Body());
    if (_bundle) BundleCache::Store(_url, _hash, _download->Body());
    return _bundle;
}

}  // namespace dollhouse
