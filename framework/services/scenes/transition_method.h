#pragma once

#include "engine/core/enum_names.h"

namespace dollhouse {

enum class TransitionMethod {
    Default,  ///< whichever the settings name
    Tween,    ///< a fade
    None,     ///< a cut
};

inline EnumNames<TransitionMethod> NamesOf(TransitionMethod) {
    return {
        {"Default", TransitionMethod::Default}, {"Tween", TransitionMethod::Tween}, {"None", TransitionMethod::None}};
}

}  // namespace dollhouse
