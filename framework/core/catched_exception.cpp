#include "framework/core/catched_exception.h"

#include "engine/core/log.h"

namespace dollhouse {
namespace {

std::string TrimmedTrace(const std::exception& e) {
    if (dynamic_cast<const HasStackTrace*>(&e)) return StackTraceOf(e) + "\n^^^";
    // Built while the catching place is still on the stack, which tells where the caught part ends.
    const std::string trace = CallStack::ThrownWith(e).Above(CallStack::Here()).ToString();
    return trace + "\n^^^";
}

}  // namespace

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(std::string(prefix) + " " + ShortTypeName(typeid(e)) + " - " + e.what()),
      _stackTrace(TrimmedTrace(e)) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
    Log::Exception(CatchedException(prefix, e));
}

}  // namespace dollhouse
