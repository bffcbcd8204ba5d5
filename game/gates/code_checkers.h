#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace dollhouse {

/// A parental gate that asks for the answer to a small sum.
class MathCodeChacker final : public Component {
public:
    enum class Operator { Add, Sub, Mul, Div };

    /// A task whose result is a positive whole number of at most two digits.
    struct Example {
        static Example Draw(Operator kind);
        std::string ToString() const;

        Operator O = Operator::Add;
        int A = 0;
        int B = 0;
        int Result = 0;
    };

    static void Describe(Class<MathCodeChacker>& type);

    void CreateExample();
    /// A code shorter than the answer is still being typed, and raises nothing.
    void CheckCode(const std::string& code);
    const Example& CurrentExample() const { return _currentExample; }

    Event<> OnCodeValid;
    Event<> OnCodeInvalid;

protected:
    void Start() override { CreateExample(); }

private:
    Ref<Text> _text;
    Ref<LayoutGroup> _lGroup;
    Example _currentExample;
};

/// A parental gate that asks for the birth year of someone at least twelve years old.
class GrowCodeChecker final : public Component {
public:
    static void Describe(Class<GrowCodeChecker>& type);

    void CheckCode(const std::string& code);

    Event<> OnCodeValid;
    Event<> OnCodeInvalid;
};

}  // namespace dollhouse
