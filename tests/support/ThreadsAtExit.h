#pragma once
// For tests of how the process ends: whether threads of given names still
// run when it tears down. A crash of such a thread during the teardown
// depends on timing; that it still runs does not.
#include <string>
#include <vector>

namespace testsupport {

// The names of this process's threads running now.
std::vector<std::string> RunningThreadNames();

// From now on, an end of the process through exit() (or a return from
// main) that finds a thread named one of `names` still running writes
// "[running while the process ends: <names>]" to stderr and ends with exit
// status 1 before anything is destroyed. An end that runs no exit handlers
// is not affected.
void FailExitWhileRunning(std::vector<std::string> names);

}  // namespace testsupport
