#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "world/touch/event_args.h"

namespace dollhouse {

// What items and containers know of each other.

/// An item that ordinary surfaces refuse: a character.
struct IQvCommonShelfIngnorer {
    virtual ~IQvCommonShelfIngnorer() = default;
};

/// A container that also takes an item let go below its place.
struct IQvPropsDataSizeIgnorer {
    virtual ~IQvPropsDataSizeIgnorer() = default;
};

struct IBurnableProps {
    virtual ~IBurnableProps() = default;
    virtual void BurnOn() = 0;
    virtual void BurnOff() = 0;
};

struct IQvHookableProps {
    virtual ~IQvHookableProps() = default;
    virtual bool CanHooked() const = 0;
    virtual Vec2 HookPivot() const = 0;
    virtual Vec2 HookWorldPivot() const = 0;
    virtual void SetHookState() = 0;
};

struct IQvCatchableProps {
    virtual ~IQvCatchableProps() = default;
    virtual Vec2 CatchPivot() const = 0;
    virtual Vec2 CatchWorldPivot() const = 0;
    virtual void SetCatchState() = 0;
};

struct IEatenComponent {
    virtual ~IEatenComponent() = default;
    virtual void Eat() = 0;
};

struct IQvPropsSoundEffector {
    virtual ~IQvPropsSoundEffector() = default;
    virtual void PlayGrabSound() = 0;
    virtual void PlayReleaseSound() = 0;
};

/// Bits: the searches in which a cover counts. Only the upward search asks.
enum class CoverSide { None, Up, Down };
inline EnumNames<CoverSide> NamesOf(CoverSide) {
    return {{"None", CoverSide::None}, {"Up", CoverSide::Up}, {"Down", CoverSide::Down}};
}

struct ICoverAdditionalData {
    virtual ~ICoverAdditionalData() = default;
    virtual CoverSide GetCoverSide() const = 0;
};

/// An item whose state is saved as one number.
struct IPropsState {
    virtual ~IPropsState() = default;
    virtual int PropsState() const = 0;
    virtual void SetPropsState(int state) = 0;
};

/// An item that saves a number for each of its parts.
struct IPropsSubstates {
    virtual ~IPropsSubstates() = default;
    virtual std::vector<int> PropsSubstates() const = 0;
    virtual void SetPropsSubstate(int subindex, int state) = 0;
};

}  // namespace dollhouse
