#include "framework/core/catched_exception.h"

#include "engine/core/log.h"

namespace dollhouse {

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(std::string(prefix) + " " + TypeName(typeid(e)) + " - " + e.what()) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
    Log::Exception(CatchedException(prefix, e));
}

}  // namespace dollhouse
