/*
 * Checks that a logged exception carries the stack of the place that threw it. Small functions
 * throw in different ways: through a null reference, from the standard library, from the language
 * runtime, and with a rethrow after the first catch. Each is run under Guarded, which logs the
 * failure, and the test searches the logged trace for the function's name. A second group of
 * throws comes from two threads at once, to show that their traces are not mixed up.
 */
#include "engine/core/call_stack.h"

#include <gmock/gmock.h>

#include <functional>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {
namespace throwers {

// Without noinline the compiler could merge this function into its caller, and its name would be
// missing from the trace. The same holds for the throwers below.
[[gnu::noinline]] void UsesAMissingObject() {
    Ref<SceneObject> gone;
    gone->SetActive(false);
}

[[gnu::noinline]] int ReadsPastTheEnd(const std::vector<int>& values) {
    // The index equals the size, one past the last element, so the throw happens inside the
    // standard library.
    return values.at(values.size());
}

struct Base {
    // A virtual member makes the type polymorphic, without which the dynamic_cast below would not
    // compile.
    virtual ~Base() = default;
};
struct Derived : Base {
    int value = 0;
};

[[gnu::noinline]] int CastsWrongly(const Base& base) {
    // A failed cast to a reference cannot give null, so the runtime throws std::bad_cast itself.
    return dynamic_cast<const Derived&>(base).value + 1;
}

[[gnu::noinline]] void FailsOnAWorker(int worker) {
    throw std::runtime_error("worker " + std::to_string(worker));
}

[[gnu::noinline]] std::exception_ptr FailsForLater() {
    try {
        throw std::runtime_error("later");
    } catch (...) {
        // The pointer keeps the exception alive after the catch block, so the caller can rethrow
        // it when this frame is gone.
        return std::current_exception();
    }
}

}  // namespace throwers

using testing::HasSubstr;
using testing::Not;

TEST(CallStack, AnExceptionTellsWhereItWasThrownWhateverThrewIt) {
    TestApp app;
    const std::vector<int> values{1, 2};
    const throwers::Base base;
    struct Case {
        const char* thrower;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"throwers::UsesAMissingObject()", throwers::UsesAMissingObject},
        {"throwers::ReadsPastTheEnd(", [&] { throwers::ReadsPastTheEnd(values); }},
        {"throwers::CastsWrongly(", [&] { throwers::CastsWrongly(base); }},
        // Rethrown from where it was kept, as a routine's failure is, it still tells of its first throw.
        {"throwers::FailsForLater()", [] { std::rethrow_exception(throwers::FailsForLater()); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.thrower);
        // Leaves only this case's line in the log, so that its size can be checked below.
        app.log.clear();
        EXPECT_FALSE(Guarded(test.run));
        ASSERT_EQ(app.log.size(), 1u);
        EXPECT_EQ(app.log[0].level, LogLevel::Exception);
        const std::string& trace = app.log[0].stackTrace;
        // The frames above the thrower must not include the throwing machinery.
        EXPECT_THAT(trace.substr(0, trace.find(test.thrower)), Not(HasSubstr("__cxa_throw")));
        EXPECT_THAT(trace, HasSubstr(test.thrower));
        // The trace has to reach down to main, and its names are given without the project's
        // namespace.
        EXPECT_THAT(trace, HasSubstr("\nmain"));
        EXPECT_THAT(trace, Not(HasSubstr("dollhouse::")));
    }
}

TEST(CallStack, AnExceptionThatWasNeverThrownHasNoTrace) {
    EXPECT_EQ(StackTraceOf(std::runtime_error("made, not thrown")), "");
    EXPECT_TRUE(CallStack::ThrownWith(std::logic_error("neither")).empty());
}

TEST(CallStackThreads, TwoThreadsThatLogExceptionsAtOnceEachTellWhereTheirsWasThrown) {
    TestApp app;
    // No more throws than the table keeps, so that none is forgotten before it is logged.
    constexpr int Each = 16;
    // Holds both threads until the second arrives, so that their throws overlap.
    std::latch start(2);
    const auto work = [&](int worker) {
        start.arrive_and_wait();
        for (int i = 0; i < Each; ++i) Guarded([&] { throwers::FailsOnAWorker(worker); });
    };
    std::thread left(work, 0);
    std::thread right(work, 1);
    left.join();
    right.join();
    // Lines logged on other threads have to be delivered before the log is read.
    Log::Flush();
    ASSERT_EQ(app.log.size(), 2u * Each);
    int fromLeft = 0;
    for (const LogLine& line : app.log) {
        EXPECT_EQ(line.level, LogLevel::Exception);
        EXPECT_THAT(line.stackTrace, HasSubstr("throwers::FailsOnAWorker(int)"));
        fromLeft += line.text.ends_with("worker 0");
    }
    // Of the 32 lines, 16 must come from the left worker; a line logged twice or under the wrong
    // number would upset the count.
    EXPECT_EQ(fromLeft, Each);
}

}  // namespace
}  // namespace dollhouse
