#include "game/gates/code_checkers.h"

#include <fmt/core.h>
#include <charconv>

#include "engine/assets/class.h"
#include "engine/core/random.h"
#include "engine/device/date_time.h"

namespace dollhouse {

MathCodeChacker::Example MathCodeChacker::Example::Draw(Operator kind) {
    const bool additive = kind == Operator::Add || kind == Operator::Sub;
    const int x = additive ? Random::Range(10, 51) : Random::Range(2, 10);
    const int y = additive ? Random::Range(10, 50) : Random::Range(2, 10);
    const int combined = additive ? x + y : x * y;
    if (kind == Operator::Add || kind == Operator::Mul) return {kind, x, y, combined};
    return {kind, combined, y, x};
}

std::string MathCodeChacker::Example::ToString() const {
    return fmt::format("{}{}{}=", A, "+-x:"[static_cast<int>(O)], B);
}

void MathCodeChacker::Describe(Class<MathCodeChacker>& type) {
    type.Field("_text", &MathCodeChacker::_text)
        .Field("_lGroup", &MathCodeChacker::_lGroup)
        .Field("OnCodeValid", &MathCodeChacker::OnCodeValid)
        .Field("OnCodeInvalid", &MathCodeChacker::OnCodeInvalid)
        .Operation("CreateExample", &MathCodeChacker::CreateExample)
        .Operation("CheckCode", &MathCodeChacker::CheckCode);
}

void MathCodeChacker::CreateExample() {
    _currentExample = Example::Draw(static_cast<Operator>(Random::Range(0, 4)));
    _text->SetText(_currentExample.ToString());
    if (_lGroup) _lGroup->Rebuild();
}

void MathCodeChacker::CheckCode(const std::string& code) {
    const std::string answer = std::to_string(_currentExample.Result);
    if (code == answer) {
        OnCodeValid.Raise();
    } else if (code.size() >= answer.size()) {
        OnCodeInvalid.Raise();
    }
}

void GrowCodeChecker::Describe(Class<GrowCodeChecker>& type) {
    type.Field("OnCodeValid", &GrowCodeChecker::OnCodeValid)
        .Field("OnCodeInvalid", &GrowCodeChecker::OnCodeInvalid)
        .Operation("CheckCode", &GrowCodeChecker::CheckCode);
}

void GrowCodeChecker::CheckCode(const std::string& code) {
    constexpr int EarliestYear = 1900;
    constexpr int LeastAge = 12;
    int year = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), year);
    if (error != std::errc() || end != code.data() + code.size()) return;
    if (year >= EarliestYear && year <= DateTime::Now().year - LeastAge) {
        OnCodeValid.Raise();
    } else if (code.size() == 4) {
        OnCodeInvalid.Raise();
    }
}

}  // namespace dollhouse
