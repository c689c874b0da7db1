/*
 * Ends the process without cleanup, once its workers are stopped and buffered output is written.
 */
#include "platform/ProcessEnd.h"

#include <unistd.h>

#include <cstdio>

#include "platform/WorkerThread.h"

namespace platform {

void EndProcess(int code) {
  WorkerThread::StopAll();
  // Flushing every C stream first matters because _exit discards buffered output.
  std::fflush(nullptr);
  ::_exit(code);
}

}  // namespace platform
