/*
 * Turns a line of text into a call on the driver and a reply in JSON. Execute wraps the line in
 * Words, which hands out the arguments from left to right, and Run picks the call by the first
 * word. Commands with something to tell add fields to the reply, which starts out as ok. Mistakes
 * in the words and failures in the driver are both thrown, and Execute turns them into a reply
 * with the error's text.
 */
#include "tools/driver/commands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/strings.h"
#include "tools/driver/driver.h"
#include "tools/driver/state.h"

namespace dollhouse {
namespace {

using Json = nlohmann::ordered_json;

/// The words of a command after its name.
class Words {
public:
    // Only views the text, so the line must outlive this object.
    explicit Words(std::string_view text) : _rest(Trim(text)) {}

    std::string Word() {
        if (_rest.empty()) throw std::invalid_argument("an argument is missing");
        // Without a space, find gives npos and substr takes all that is left. "down 10 20" yields
        // "down" and leaves "10 20".
        const std::string_view word = _rest.substr(0, _rest.find(' '));
        _rest = Trim(_rest.substr(word.size()));
        return std::string(word);
    }
    // Takes everything left, inner spaces included, so that typed text and file names may contain
    // them.
    std::string Rest() {
        if (_rest.empty()) throw std::invalid_argument("an argument is missing");
        return std::string(std::exchange(_rest, {}));
    }
    float Number() {
        const std::string word = Word();
        char* end = nullptr;
        const float number = std::strtof(word.c_str(), &end);
        // strtof stops at the first character it cannot use, so "12px" leaves `end` on the p. The
        // comparison is negated to refuse NaN as well, and the bound keeps later casts to int in
        // range.
        if (*end || !(std::abs(number) <= 1e6f)) throw std::invalid_argument("\"" + word + "\" is not a usable number");
        return number;
    }
    // The fallback is for a missing word only; a malformed one still throws.
    float Number(float fallback) { return _rest.empty() ? fallback : Number(); }
    int Finger() { return static_cast<int>(Number(0)); }
    Vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

private:
    std::string_view _rest;
};

Json LogLines(Driver& driver) {
    Json lines = Json::array();
    // Taking the log empties it, so each line is reported once.
    for (const LogLine& line : driver.TakeLog()) {
        Json entry = {{"level", Log::LevelName(line.level)}, {"text", line.text}};
        if (!line.stackTrace.empty()) entry["stack"] = line.stackTrace;
        lines.push_back(std::move(entry));
    }
    return lines;
}

Key NamedKey(const std::string& name) {
    const auto key = KeyNamed(name);
    if (!key) throw std::invalid_argument("unknown key \"" + name + "\"");
    return *key;
}

void Run(Driver& driver, Words words, Json& reply) {
    // An empty line fails here, as a missing argument.
    const std::string command = words.Word();
    if (command == "wait") return driver.Wait(words.Number());
    if (command == "up") return driver.Up(words.Finger());
    if (command == "tap") return driver.Tap(words.Point());
    if (command == "key") return driver.Press(NamedKey(words.Word()));
    if (command == "text") return driver.Type(words.Rest());
    if (command == "pause") return driver.Pause();
    if (command == "resume") return driver.Resume();
    if (command == "quit") return Application::Quit();
    if (command == "go") return driver.Go(words.Word());
    if (command == "look") return driver.Look(words.Number());
    if (command == "shot") return driver.Shot(words.Rest());
    // Merges the fields of the state into the reply, beside "ok".
    if (command == "state") return reply.update(ToJson(GameState::Read()));

    if (command == "down" || command == "move") {
        // Read before the call, because C++ does not fix the order in which arguments are
        // evaluated and the finger must come after the point.
        const Vec2 at = words.Point();
        command == "down" ? driver.Down(at, words.Finger()) : driver.Move(at, words.Finger());
    } else if (command == "drag") {
        const Vec2 from = words.Point();
        const Vec2 to = words.Point();
        driver.Drag(from, to, words.Number(0.5f));
    } else if (command == "render") {
        const Driver::FrameTimes times = driver.Render(static_cast<int>(words.Number()));
        reply["median_ms"] = times.medianMs;
        reply["worst_ms"] = times.worstMs;
    } else if (command == "log") {
        reply["lines"] = LogLines(driver);
    } else {
        throw std::invalid_argument("unknown command \"" + command + "\"");
    }
}

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
    Json reply{{"ok", true}};
    try {
        Run(driver, Words(line), reply);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so fields added before the failure do not remain.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the reply on one line. Invalid UTF-8 is replaced because the default
    // is to throw, and this is outside the try.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace dollhouse
