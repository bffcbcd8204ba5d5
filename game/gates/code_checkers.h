#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>

namespace dollhouse {

/// A parental gate that asks for the answer to a small sum.
class MathCodeChacker final : public Component {
public:
    enum class Operator { Add, Sub, Mul, Div };

    /// A task whose result is a positive whole number of at most two digits. Each kind draws its own numbers.
    class Example {
    public:
        virtual ~Example() = default;

        int A() const { return _a; }
        int B() const { return _b; }
        int Result() const { return _r; }
        virtual Operator O() const = 0;
        std::string ToString() const;

    protected:
        struct Numbers {
            int a;
            int b;
            int r;
        };
        explicit Example(Numbers numbers) : _a(numbers.a), _b(numbers.b), _r(numbers.r) {}

    private:
        int _a;
        int _b;
        int _r;
    };

    class AdditionalExample;
    class SubtractExample;
    class MultiplicationExample;
    class DivisionExample;

    static void Describe(Class<MathCodeChacker>& type);

    void CreateExample();
    /// A code shorter than the answer is still being typed, and raises nothing.
    void CheckCode(const std::string& code);
    const Example& CurrentExample() const { return *_currentExample; }

    Event<> OnCodeValid;
    Event<> OnCodeInvalid;

protected:
    void Start() override { CreateExample(); }

private:
    Ref<Text> _text;
    Ref<LayoutGroup> _lGroup;
    std::unique_ptr<Example> _currentExample;
};

/// Two numbers of 10..50 and 10..49 added.
class MathCodeChacker::AdditionalExample final : public Example {
public:
    AdditionalExample();
    Operator O() const override { return Operator::Add; }
};

/// The same numbers as an addition, the second taken from their sum.
class MathCodeChacker::SubtractExample final : public Example {
public:
    SubtractExample();
    Operator O() const override { return Operator::Sub; }
};

/// Two numbers of 2..9 multiplied.
class MathCodeChacker::MultiplicationExample final : public Example {
public:
    MultiplicationExample();
    Operator O() const override { return Operator::Mul; }
};

/// The product of two numbers of 2..9 divided by the second.
class MathCodeChacker::DivisionExample final : public Example {
public:
    DivisionExample();
    Operator O() const override { return Operator::Div; }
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
