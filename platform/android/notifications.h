#pragma once

namespace dollhouse {

/// The notification plug-in on a desktop. Its schedule is a file, and what falls due is delivered to the log.
void InstallNotifications();
/// Delivers what has fallen due, also while the game was closed. It looks once a second.
void DeliverNotifications();

}  // namespace dollhouse
