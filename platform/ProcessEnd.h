#pragma once
// Ending the program at once, where it ends without its closing steps: a
// refused start, a thread that cannot be created, the restart after the
// settings were restored.
namespace platform {

// Stops the worker threads through their own stop requests (the printer
// thread leaves its line, the fetch threads their server), flushes the
// standard streams and ends the process with exit status `code` (-1 gives
// 255) without running any destructor or exit handler: the windows still
// exist and threads the program does not own (the window system's, a name
// lookup's) may still run, so destroying the program's static objects
// under them is never safe. Nothing the program keeps needs a destructor
// to be complete: files are written whole when they are written, and the
// single-instance lock goes with the process.
[[noreturn]] void EndProcess(int code);

}  // namespace platform
