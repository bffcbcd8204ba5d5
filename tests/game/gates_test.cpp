/*
 * Draws many tasks of each arithmetic kind the gate can set and checks operator, answer, range and
 * printed text. A table supplies what differs between the kinds, and one loop applies the same
 * checks to each row.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "game/gates/code_checkers.h"

namespace dollhouse {

namespace {

using Gate = MathCodeChacker;

struct Kind {
    std::function<std::unique_ptr<Gate::Example>()> make;
    Gate::Operator op;
    char sign;
    // Both bounds are inclusive and apply to the answer, not to the two operands.
    int least;
    int most;
    // Works the answer out independently of the task. For division a remainder gives -1, as 7 and
    // 2 would, which lies below the least allowed answer of 2, so an uneven task cannot pass both
    // checks.
    std::function<int(int, int)> solve;
};

TEST(MathGate, EachKindOfTaskHasAWholeAnswerInItsRangeAndReadsAsItsSum) {
    const Kind kinds[] = {
        {[] { return std::make_unique<Gate::AdditionalExample>(); }, Gate::Operator::Add, '+', 20, 99,
         [](int a, int b) { return a + b; }},
        {[] { return std::make_unique<Gate::SubtractExample>(); }, Gate::Operator::Sub, '-', 10, 50,
         [](int a, int b) { return a - b; }},
        {[] { return std::make_unique<Gate::MultiplicationExample>(); }, Gate::Operator::Mul, 'x', 4, 81,
         [](int a, int b) { return a * b; }},
        {[] { return std::make_unique<Gate::DivisionExample>(); }, Gate::Operator::Div, ':', 2, 9,
         [](int a, int b) { return a % b == 0 ? a / b : -1; }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.sign);
        for (int draw = 0; draw < 200; ++draw) {
            const auto task = kind.make();
            EXPECT_EQ(task->O(), kind.op);
            EXPECT_EQ(task->Result(), kind.solve(task->A(), task->B()));
            EXPECT_GE(task->Result(), kind.least);
            EXPECT_LE(task->Result(), kind.most);
            EXPECT_EQ(task->ToString(), std::to_string(task->A()) + kind.sign + std::to_string(task->B()) + "=");
        }
    }
}

}  // namespace

}  // namespace dollhouse
