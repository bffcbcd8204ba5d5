/*
 * Keeps a schedule of notifications by id, in memory and in a JSON file, and logs those whose time
 * has come. The plug-in's methods and the regular delivery share one schedule, which reads the
 * file when it is created. Adding, cancelling and delivering write the whole list back when they
 * have changed it.
 */
#include "platform/android/notifications.h"

#include <fmt/core.h>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/data.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/device/date_time.h"
#include "engine/storage/files.h"
#include "platform/android/bridge.h"

namespace dollhouse {
namespace {

using std::chrono::milliseconds;

struct Notification {
    int id = 0;
    std::string title;
    std::string message;
    std::int64_t targetTime = 0;
    std::int64_t repeatRate = 0;
};
// The member names are also the JSON keys, both in the file and in the text that initNotification
// receives. Renaming one makes saved schedules unreadable, because a missing key throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, title, message, targetTime, repeatRate)

std::int64_t NowMillis() {
    return std::chrono::duration_cast<milliseconds>(Clock::Now().time_since_epoch()).count();
}

class Schedule {
public:
    Schedule() { Restore(); }

    // Replaces what is in memory and does not merge with it; without a file the schedule ends up
    // empty.
    void Restore() {
        _entries.clear();
        const auto text = Files::Read(Path());
        if (!text) return;
        try {
            // The whole list is converted before the first entry is stored, so a damaged file
            // leaves the schedule empty and not half filled. Of two entries with the same id, the
            // later one wins.
            for (const auto& entry : nlohmann::json::parse(*text).get<std::vector<Notification>>())
                _entries[entry.id] = entry;
        } catch (const nlohmann::json::exception&) {
            if (const auto copy = Files::SetAside(Path()))
                Log::Warning("The schedule of notifications is damaged and was set aside as " + *copy);
        }
    }

    void Add(const Notification& entry) {
        // An earlier notification with this id is replaced. The entry is already in memory if
        // saving then fails.
        _entries[entry.id] = entry;
        if (!Save()) throw JavaException("java.io.IOException");
    }

    void Cancel(const std::function<bool(const Notification&)>& chosen) {
        if (std::erase_if(_entries, [&](const auto& entry) { return chosen(entry.second); }) > 0) Save();
    }

    std::string List() const {
        std::string text = fmt::format("Notifications: {}", _entries.size());
        for (const auto& [id, entry] : _entries) {
            text += fmt::format("\n{}: {}, at {} ms, every {} ms", id, entry.title, entry.targetTime, entry.repeatRate);
        }
        return text;
    }

    void Deliver() {
        if (Time::RealNow() < _nextLook) return;
        _nextLook = Time::RealNow() + 1;
        const std::int64_t now = NowMillis();
        bool delivered = false;
        for (auto& [id, entry] : _entries) {
            if (entry.targetTime > now) continue;
            delivered = true;
            Log::Info(fmt::format("Notification {}: {} | {}", id, entry.title, entry.message));
            // Moves the target to the first slot of the old rhythm after now, so that slots missed
            // in the meantime end in one delivery. With a target of 1000, a rate of 300 and now at
            // 1700, the remainder is 100 and the new target 1700 + 300 - 100 = 1900.
            if (entry.repeatRate > 0)
                entry.targetTime = now + entry.repeatRate - (now - entry.targetTime) % entry.repeatRate;
        }
        if (!delivered) return;
        // Repeating entries now lie in the future, so this erases just the single ones. It must
        // use the same `now` as the loop: a later reading could erase an entry that was never
        // delivered.
        std::erase_if(_entries, [now](const auto& entry) { return entry.second.targetTime <= now; });
        Save();
    }

private:
    static std::string Path() { return Files::DataFolder() + "/notifications.json"; }

    bool Save() const {
        // Starting from an array saves an empty schedule as [] and not as null, which Restore
        // could not read as a list.
        auto list = nlohmann::json::array();
        for (const auto& [id, entry] : _entries) list.push_back(entry);
        return Files::Replace(Path(), list.dump());
    }

    std::map<int, Notification> _entries;
    double _nextLook = 0;
};

constinit RunLocal<Schedule> schedule;

void Define(JavaObject& type) {
    type.Method("initNotification",
                [](const JavaRef&, const std::string& json) {
                    schedule->Add(nlohmann::json::parse(json).get<Notification>());
                })
        .Method("cancelAllNotification",
                [](const JavaRef&) { schedule->Cancel([](const Notification&) { return true; }); })
        .Method("cancelNotificationById",
                [](const JavaRef&, std::int32_t id) {
                    schedule->Cancel([id](const Notification& entry) { return entry.id == id; });
                })
        .Method("cancelObsoleteNotifications",
                [](const JavaRef&) {
                    schedule->Cancel([](const Notification& entry) {
                        return entry.repeatRate <= 0 && entry.targetTime < NowMillis();
                    });
                })
        .Method("restoreNotifications", [](const JavaRef&) { schedule->Restore(); })
        .Method("getAllSavedNotificationsString", [](const JavaRef&) { return schedule->List(); })
        // A line in the log cannot be tapped, so no notification ever opens the game.
        .Method("getLastIntentContent", [](const JavaRef&) { return JavaValue(); });
}

}  // namespace

void InstallNotifications() {
    AndroidBridge::Install("com.varuzazuzo.notification.Notification", Define);
}

void DeliverNotifications() {
    schedule->Deliver();
}

}  // namespace dollhouse
