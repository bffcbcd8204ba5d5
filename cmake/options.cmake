# How all of the project's code is compiled.
set(DOLLHOUSE_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

add_library(dollhouse_options INTERFACE)
target_include_directories(dollhouse_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(dollhouse_options INTERFACE _GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT)
target_compile_options(dollhouse_options INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers)

# g++ 12 raises these falsely inside the standard library once it optimises.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(dollhouse_options INTERFACE
        -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

if(DOLLHOUSE_SANITIZE)
    target_compile_options(dollhouse_options INTERFACE
        -fsanitize=${DOLLHOUSE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(dollhouse_options INTERFACE -fsanitize=${DOLLHOUSE_SANITIZE})
endif()
