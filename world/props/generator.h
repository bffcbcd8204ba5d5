#pragma once

#include "world/props/props_data.h"

namespace dollhouse {

class OrlPropsAdaptor;
class TransformGestureBase;

/// A dispenser: a drag that starts on it pulls out a fresh item, which the rest of the drag carries.
class QvPropsGenerator : public Component {
public:
    static void Describe(Class<QvPropsGenerator>& type);

    Ref<QvPropsData> Template() const { return _template; }
    void GenerateProps(Ref<TransformGestureBase> gesture);
    void ReleaseProps();

private:
    void Awake() override;

    Ref<QvPropsData> _template;
    Ref<OrlPropsAdaptor> _lastCreatedProps;
};

}  // namespace dollhouse
