/*
 * Adds one step to the input phase, in which HTTP requests take in their news.
 */
#include "engine/net/register.h"

#include "engine/assets/registry.h"
#include "engine/net/http_request.h"

namespace dollhouse {

void RegisterNet(Registry& registry) {
    registry.AddStep(Phase::Input, HttpRequest::UpdateAll);
}

}  // namespace dollhouse
