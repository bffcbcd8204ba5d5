#pragma once

#include <string>

#include "engine/storage/files.h"

/// What the whole-file writes share with the change of several files; nothing else uses it.
namespace dollhouse::Files::Steps {

/// Whether a step of a write may be taken; when it may not, errno says why.
bool Allowed(WriteStep step, const std::string& path);
std::string Message(int error);

/// Whether a change is open, so that Replace leaves what it writes aside for the commit.
bool InChange();
/// Tells the open change of a file that Replace wrote aside for it, or failed to write.
void Joined(const std::string& path, bool written);

}  // namespace dollhouse::Files::Steps
