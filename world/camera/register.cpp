/*
 * Adds the camera components to a registry, each under a string of its own.
 */
#include "world/camera/register.h"

#include "engine/assets/registry.h"
#include "world/camera/camera_follower.h"
#include "world/camera/camera_transformer.h"
#include "world/camera/followers.h"

namespace dollhouse {

void RegisterCameras(Registry& registry) {
    // The strings are independent of the C++ names: renaming a class leaves its registered name
    // unchanged until the string is edited too.
    registry.Add<CameraOrthoFollower2D>("CameraOrthoFollower2D")
        .Add<OrthoCameraRelativeTarget>("OrthoCameraRelativeTarget")
        .Add<OrlOrthoCameraTransformer>("OrlOrthoCameraTransformer")
        .Add<OrlOthroCameraTransformerSettings>("OrlOthroCameraTransformerSettings")
        .Add<SimpleCameraOrthoFollower>("SimpleCameraOrthoFollower")
        .Add<SimpleParalaxController>("SimpleParalaxController")
        .Add<TransformFollower>("TransformFollower");
}

}  // namespace dollhouse
