/*
 * Lists this process's thread names by reading /proc/self/task/<id>/comm. The first call of
 * FailExitWhileRunning registers CheckAtExit; later calls only replace the watched list. At exit,
 * a running watched thread is reported on stderr, and _exit(1) then skips the remaining exit
 * handlers and static destructors.
 */
#include "support/ThreadsAtExit.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace testsupport {
namespace {

// Never destroyed: it is read by an exit handler.
std::vector<std::string>* watched = nullptr;

void CheckAtExit() {
  std::string running;
  for (const std::string& name : RunningThreadNames())
    if (std::find(watched->begin(), watched->end(), name) != watched->end()) running += " " + name;
  if (running.empty()) return;
  std::fprintf(stderr, "[running while the process ends:%s]\n", running.c_str());
  std::fflush(stderr);
  ::_exit(1);
}

}  // namespace

std::vector<std::string> RunningThreadNames() {
  std::vector<std::string> names;
  std::error_code ec;
  // An error opening or advancing the directory ends the loop quietly with the names gathered so
  // far.
  for (std::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec)) {
    std::ifstream comm(it->path() / "comm");
    std::string name;
    if (std::getline(comm, name)) names.push_back(name);
  }
  return names;
}

void FailExitWhileRunning(std::vector<std::string> names) {
  if (!watched) {
    watched = new std::vector<std::string>;
    std::atexit(CheckAtExit);
  }
  *watched = std::move(names);
}

}  // namespace testsupport
