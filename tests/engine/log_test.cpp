/*
 * Checks the three ways to print a type's name against a table of expected texts.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/core/log.h"

namespace dollhouse {

// Kept outside the unnamed namespace, which would otherwise show up in the full names.
struct Outer {
    struct Inner {};
    template <class T>
    struct Box {};
};

namespace {

TEST(TypeNames, ComeShortWithoutNamespacesAndFullWithThemAll) {
    struct Case {
        const std::type_info& type;
        const char* plain;
        const char* shortName;
        const char* full;
    };
    // The plain form drops dollhouse but keeps std. The short form drops the scope of the
    // outermost type alone, so Box keeps Outer:: in its argument.
    const Case cases[] = {
        {typeid(std::out_of_range), "std::out_of_range", "out_of_range", "std::out_of_range"},
        {typeid(Outer::Inner), "Outer::Inner", "Inner", "dollhouse::Outer::Inner"},
        {typeid(Outer::Box<Outer::Inner>), "Outer::Box<Outer::Inner>", "Box<Outer::Inner>",
         "dollhouse::Outer::Box<dollhouse::Outer::Inner>"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TypeName(test.type), test.plain);
        EXPECT_EQ(ShortTypeName(test.type), test.shortName);
        EXPECT_EQ(FullTypeName(test.type), test.full);
    }
}

}  // namespace
}  // namespace dollhouse
