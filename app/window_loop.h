#pragma once

namespace dollhouse {

class Application;

/// Runs frames in the window, sixty a second whatever the display's rate, until the application is asked to quit.
/// While it is paused no frame runs and the loop sleeps; under the game's own pause, left untouched, it slows down.
void RunWindowLoop(Application& application);

}  // namespace dollhouse
