#pragma once

namespace dollhouse {

/// Installs the classes that every phone has: the player with its activity, and "java.util.Locale".
void InstallSystemClasses();

}  // namespace dollhouse
