/*
 * Checks typed codes for two parental gates. MathCodeChacker draws an example, shows its text and
 * compares what is typed with the result; GrowCodeChecker reads the code as a year and tests it
 * against a range. Both answer through OnCodeValid and OnCodeInvalid, and stay silent while a code
 * may still be unfinished.
 */
#include "game/gates/code_checkers.h"

#include <fmt/core.h>
#include <charconv>

#include "engine/assets/class.h"
#include "engine/core/random.h"
#include "engine/device/date_time.h"

namespace dollhouse {

namespace {

struct Pair {
    int x;
    int y;
};

// The upper bounds are exclusive, so the largest sum is 50 + 49 = 99, which keeps the answer to
// two digits.
Pair DrawAdditive() {
    return {Random::Range(10, 51), Random::Range(10, 50)};
}

// Starting at 2 leaves out trivial factors and a zero divisor; the largest product is 9 * 9 = 81.
Pair DrawMultiplicative() {
    return {Random::Range(2, 10), Random::Range(2, 10)};
}

}  // namespace

MathCodeChacker::AdditionalExample::AdditionalExample()
    : Example([] {
          const auto [x, y] = DrawAdditive();
          return Numbers{x, y, x + y};
      }()) {}

MathCodeChacker::SubtractExample::SubtractExample()
    : Example([] {
          // Works back from the answer: 30 and 12 become 42-12 with the result 30, so it can't be
          // negative.
          const auto [x, y] = DrawAdditive();
          return Numbers{x + y, y, x};
      }()) {}

MathCodeChacker::MultiplicationExample::MultiplicationExample()
    : Example([] {
          const auto [x, y] = DrawMultiplicative();
          return Numbers{x, y, x * y};
      }()) {}

MathCodeChacker::DivisionExample::DivisionExample()
    : Example([] {
          // Works back from the answer here too: 7 and 8 become 56:8 with the result 7, so the
          // division leaves no remainder.
          const auto [x, y] = DrawMultiplicative();
          return Numbers{x * y, y, x};
      }()) {}

std::string MathCodeChacker::Example::ToString() const {
    // The operator's value picks its sign, so the string must keep the order of the Operator enum.
    return fmt::format("{}{}{}=", A(), "+-x:"[static_cast<int>(O())], B());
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
    // Draws 0..3, one value for each operator; a new operator needs a wider range and a case of
    // its own.
    switch (static_cast<Operator>(Random::Range(0, 4))) {
        case Operator::Add:
            _currentExample = std::make_unique<AdditionalExample>();
            break;
        case Operator::Sub:
            _currentExample = std::make_unique<SubtractExample>();
            break;
        case Operator::Mul:
            _currentExample = std::make_unique<MultiplicationExample>();
            break;
        case Operator::Div:
            _currentExample = std::make_unique<DivisionExample>();
            break;
    }
    _text->SetText(_currentExample->ToString());
    if (_lGroup) _lGroup->Rebuild();
}

void MathCodeChacker::CheckCode(const std::string& code) {
    if (!_currentExample) return;
    // Compared as text, so leading zeros count as wrong. For the answer 42, "4" raises nothing,
    // "42" is valid, and "41" and "420" are invalid.
    const std::string answer = std::to_string(_currentExample->Result());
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
    // The whole code has to be a number that fits an int; an empty code, or one with a letter in
    // it, raises nothing.
    if (error != std::errc() || end != code.data() + code.size()) return;
    // The newest accepted year moves with the clock: in 2020 it is 2008.
    if (year >= EarliestYear && year <= DateTime::Now().year - LeastAge) {
        OnCodeValid.Raise();
    } else if (code.size() == 4) {
        OnCodeInvalid.Raise();
    }
}

}  // namespace dollhouse
