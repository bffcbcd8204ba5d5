#pragma once

#include "world/props/props_data.h"

namespace dollhouse {

// Kinds of item that differ only in which containers take them.

/// A lid; it closes the boxes of its type.
class QvPropsDataBoxCap : public QvPropsData {
public:
    static void Describe(Class<QvPropsDataBoxCap>& type);

    int BoxCapType() const { return _boxCapType; }

private:
    int _boxCapType = 0;
};

/// Anything worn on top of the head.
class QvPropsDataCharacterCap : public QvPropsData {};

/// Beside any item: makes it spectacles, or a mask.
class QvCharacterGlassesComponent : public Component {};
class QvCharacterMaskComponent : public Component {};

}  // namespace dollhouse
