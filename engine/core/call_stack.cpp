#include "engine/core/call_stack.h"

#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"

namespace dollhouse {
namespace {

constexpr int MaxFrames = 64;

/// The stack of one throw, the thrower's frame first.
struct Throw {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    int count = 0;
    void* frames[MaxFrames] = {};
};

/// The latest throws of the whole process, on any thread. It is kept by the throw itself, which happens before an
/// application starts and after it ends as well, so it is a plain static rather than state of a run. Nothing but a
/// throw writes it, and a program that throws nothing never touches it.
struct Throws {
    std::mutex mutex;
    std::array<Throw, 32> latest;
    std::size_t next = 0;
};
constinit Throws throws;

using ThrowFunction = void (*)(void*, void*, void (*)(void*));

ThrowFunction RealThrow() {
    static const auto real = reinterpret_cast<ThrowFunction>(dlsym(RTLD_NEXT, "__cxa_throw"));
    return real;
}

/// Keeps the frames from the thrower's on. What lies before it depends on the build: a sanitizer, for one, adds a
/// frame of its own in front of the throw's.
void Remember(const void* object, const std::type_info* type, void* const* frames, int count, const void* thrower) {
    void* const* const end = frames + count;
    void* const* from = std::find(frames, end, thrower);
    if (from == end) from = frames + std::min(count, 1);
    const std::lock_guard lock(throws.mutex);
    Throw& record = throws.latest[throws.next++ % throws.latest.size()];
    record.object = object;
    record.type = type;
    record.count = static_cast<int>(end - from);
    std::copy(from, end, record.frames);
}

/// The functions of one program or library file, local ones included, by address. Empty when the file has no
/// table of them, as a stripped library has not.
class SymbolTable {
public:
    explicit SymbolTable(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        Elf64_Ehdr header{};
        if (!Read(file, 0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
            header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr)) {
            return;
        }
        std::vector<Elf64_Shdr> sections(header.e_shnum);
        if (!Read(file, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) return;
        for (const Elf64_Shdr& section : sections) {
            if (section.sh_type != SHT_SYMTAB || section.sh_link >= sections.size()) continue;
            const Elf64_Shdr& strings = sections[section.sh_link];
            std::vector<Elf64_Sym> symbols(section.sh_size / sizeof(Elf64_Sym));
            _names.resize(strings.sh_size);
            if (!Read(file, section.sh_offset, symbols.data(), symbols.size() * sizeof(Elf64_Sym)) ||
                !Read(file, strings.sh_offset, _names.data(), _names.size()) || _names.empty()) {
                _names.clear();
                return;
            }
            _names.back() = '\0';
            for (const Elf64_Sym& symbol : symbols) {
                if (ELF64_ST_TYPE(symbol.st_info) == STT_FUNC && symbol.st_value && symbol.st_name < _names.size())
                    _functions.push_back({symbol.st_value, symbol.st_size, symbol.st_name});
            }
            std::ranges::sort(_functions, {}, &Function::start);
        }
    }

    /// The mangled name of the function that holds the address, an address of the file's own; null when none does.
    const char* Find(std::uintptr_t address) const {
        auto after = std::ranges::upper_bound(_functions, address, {}, &Function::start);
        if (after == _functions.begin()) return nullptr;
        const Function& function = *--after;
        return address < function.start + function.size ? _names.data() + function.name : nullptr;
    }

private:
    struct Function {
        std::uintptr_t start;
        std::uintptr_t size;
        std::size_t name;
    };

    static bool Read(std::ifstream& file, std::uint64_t at, void* into, std::size_t bytes) {
        file.seekg(static_cast<std::streamoff>(at));
        file.read(static_cast<char*>(into), static_cast<std::streamsize>(bytes));
        return file.good();
    }

    std::vector<Function> _functions;
    std::string _names;
};

/// Read at the first trace that needs them, and kept for the run. Any thread may name frames, as any may log.
struct SymbolTables {
    std::mutex mutex;
    std::map<std::string, SymbolTable, std::less<>> byFile;
};
constinit RunLocal<SymbolTables> symbolTables;

/// The mangled name of the function at an address of the file; null when its table has none. Tables are never
/// dropped during a run, so the name outlives the lock.
const char* FindFunction(const std::string& path, std::uintptr_t offset) {
    SymbolTables& tables = *symbolTables;
    const std::lock_guard lock(tables.mutex);
    auto table = tables.byFile.find(path);
    if (table == tables.byFile.end()) table = tables.byFile.emplace(path, SymbolTable(path)).first;
    return table->second.Find(offset);
}

std::string FrameName(void* frame) {
    // A return address may lie past the end of a function whose last act is the call.
    const auto* address = static_cast<const char*>(frame) - 1;
    Dl_info info{};
    link_map* module = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) || !module) {
        return fmt::format("{}", frame);
    }
    // The program itself has no name of its own among the loaded files.
    const std::string path = *module->l_name ? module->l_name : "/proc/self/exe";
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - module->l_addr;
    const char* name = FindFunction(path, offset);
    if (!name) name = info.dli_sname;
    if (name) {
        // The parts that the compiler split off a function, such as its rarely taken paths, go by its name.
        std::string readable = Demangled(name);
        readable.erase(std::min(readable.find(" [clone "), readable.size()));
        for (const auto& [spelt, written] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
                 {"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string"},
                 {"std::basic_string_view<char, std::char_traits<char> >", "std::string_view"},
                 {"std::__cxx11::", "std::"}}) {
            readable = ReplaceAll(std::move(readable), spelt, written);
        }
        return readable;
    }
    std::string_view file = info.dli_fname && *info.dli_fname ? info.dli_fname : path.c_str();
    file.remove_prefix(file.rfind('/') + 1);
    return fmt::format("{}+{:#x}", file, offset);
}

}  // namespace

CallStack CallStack::Here() {
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    CallStack stack;
    stack._frames.assign(frames + 1, frames + count);
    stack._cut = count == MaxFrames;
    return stack;
}

CallStack CallStack::ThrownWith(const std::exception& exception) {
    // What was thrown is the whole object, of which the exception may be a base.
    const void* object = dynamic_cast<const void*>(&exception);
    const std::type_info& type = typeid(exception);
    // Copied out as it is, for nothing that could throw may happen under the lock that every throw takes.
    Throw found;
    {
        const std::lock_guard lock(throws.mutex);
        for (std::size_t back = 1; back <= throws.latest.size(); ++back) {
            const Throw& record = throws.latest[(throws.next - back) % throws.latest.size()];
            if (record.object != object || !record.type || *record.type != type) continue;
            found = record;
            break;
        }
    }
    CallStack stack;
    stack._frames.assign(found.frames, found.frames + found.count);
    stack._cut = found.count == MaxFrames;
    return stack;
}

CallStack CallStack::Above(const CallStack& catcher) const {
    if (_cut || catcher._cut) return *this;
    std::size_t shared = 0;
    while (shared < size() && shared < catcher.size() &&
           _frames[size() - 1 - shared] == catcher._frames[catcher.size() - 1 - shared]) {
        ++shared;
    }
    CallStack above = *this;
    above._frames.resize(size() - shared);
    return above;
}

std::string CallStack::ToString() const {
    std::string text;
    for (void* frame : _frames) {
        const std::string name = FrameName(frame);
        text += (text.empty() ? "" : "\n") + name;
        if (name == "main") break;
    }
    return text;
}

std::string StackTraceOf(const std::exception& exception) {
    if (const auto* own = dynamic_cast<const HasStackTrace*>(&exception)) return own->StackTrace();
    return CallStack::ThrownWith(exception).ToString();
}

}  // namespace dollhouse

/// Every throw of the program passes here, the standard library's own included, so that any exception can tell
/// where it came from. Only throwing costs anything: a walk up the stack, which allocates nothing. The type is untyped,
/// as in the compiler's own declaration.
extern "C" [[noreturn]] void __cxa_throw(void* object, void* type, void (*destroy)(void*)) {
    void* frames[dollhouse::MaxFrames];
    const int count = backtrace(frames, dollhouse::MaxFrames);
    dollhouse::Remember(object, static_cast<const std::type_info*>(type), frames, count, __builtin_return_address(0));
    dollhouse::RealThrow()(object, type, destroy);
    __builtin_unreachable();
}
