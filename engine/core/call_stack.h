#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace dollhouse {

/// The return addresses of a call stack, innermost first. They are named only when shown, so taking one is cheap;
/// names come from the symbol tables of the program and its libraries.
class CallStack {
public:
    CallStack() = default;

    /// The stack of the caller of Here.
    static CallStack Here();
    /// The stack where the exception was thrown, taken by the throw itself; empty when it was not thrown in this
    /// process, or when so many others have been thrown since that its record is gone.
    static CallStack ThrownWith(const std::exception& exception);

    bool empty() const { return _frames.empty(); }
    std::size_t size() const { return _frames.size(); }

    /// The frames that lead from the throw to `catcher`: those below the catching function, which the two stacks
    /// share, are left out. Unchanged when either stack was cut short, since then the shared part is not known.
    CallStack Above(const CallStack& catcher) const;

    /// One line a frame: the function as the code writes it, without the project's namespace, or the file and the
    /// offset in it when no table names the function. The start-up below `main` is left out. Any thread may call it.
    std::string ToString() const;

private:
    std::vector<void*> _frames;
    bool _cut = false;
};

/// An exception that knows what its stack trace reads, as a wrapper knows that of what it wraps.
class HasStackTrace {
public:
    virtual std::string StackTrace() const = 0;

protected:
    ~HasStackTrace() = default;
};

/// The exception's own stack trace when it tells one, else where it was thrown; empty when neither is known.
std::string StackTraceOf(const std::exception& exception);

}  // namespace dollhouse
