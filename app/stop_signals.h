#pragma once
// SIGINT and SIGTERM end every run promptly: headless, screenshot and window. The handler only
// notes the signal; each front end's loop looks once a step and ends the run the usual way (the
// scene is left, so its progress write runs, and the trace ends with "run_end").
namespace app {

// Installs the handlers. Called before SDL starts, which then leaves them in place.
void catchStopSignals();
// The signal caught, or 0.
int stopSignal();

}  // namespace app
