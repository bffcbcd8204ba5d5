#pragma once

#include <string>
#include <vector>

namespace dollhouse {

/// What a second copy of the game says, in the language the running copy last saved.
struct SecondCopyMessage {
    std::string title;
    std::string text;
};

/// Reads the language from the running copy's preferences in `dataFolder` and the words from the shipped texts in
/// `assetDirs`, as the files stand: it takes no lock and writes nothing. English when either cannot be read.
SecondCopyMessage SecondCopyMessageFor(const std::vector<std::string>& assetDirs, const std::string& dataFolder);

/// Tells, in the system's own message box, that the game is already running on its data folder, until the box is
/// closed. Without a display the box cannot open, and nothing more is done.
void ShowSecondCopy(const std::vector<std::string>& assetDirs, const std::string& dataFolder);

}  // namespace dollhouse
