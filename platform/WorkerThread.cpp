#include "platform/WorkerThread.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/Clock.h"
#include "platform/Synchronize.h"

namespace platform {
namespace {

// The workers started and not yet waited for.
struct Running {
  std::mutex mutex;
  std::vector<WorkerThread*> workers;
};

// Never destroyed, so that it outlives every worker whatever the order of
// the program's end.
Running& TheRunning() {
  static Running* running = new Running;
  return *running;
}

void Forget(WorkerThread* worker) {
  Running& r = TheRunning();
  std::lock_guard lock(r.mutex);
  r.workers.erase(std::remove(r.workers.begin(), r.workers.end(), worker), r.workers.end());
}

}  // namespace

WorkerThread::WorkerThread(std::string name) : name_(std::move(name)) {}

WorkerThread::~WorkerThread() {
  // Derived parts are gone by now; owners must WaitFor before destroying.
  Terminate();
  if (thread_.joinable()) {
    WaitFor();
  }
  Forget(this);
}

void WorkerThread::Start() {
  if (thread_.joinable()) return;
  starter_ = ::getpid();
  {
    Running& r = TheRunning();
    std::lock_guard lock(r.mutex);
    r.workers.push_back(this);
  }
  try {
    thread_ = std::thread([this] {
      // Names the thread for debuggers, nothing else depends on it.
      pthread_setname_np(pthread_self(), name_.substr(0, 15).c_str());
      try {
        Execute();
      } catch (...) {
        // A worker never takes the process down; its loop reports its own errors.
      }
      finished_.store(true);
    });
  } catch (...) {
    Forget(this);
    throw;
  }
}

void WorkerThread::WaitFor() {
  if (!thread_.joinable()) return;
  WaitWhilePumping([this] { return finished_.load(); });
  thread_.join();
  Forget(this);
}

void WorkerThread::SleepUnlessTerminated(unsigned ms) {
  while (ms > 0 && !Terminated()) {
    unsigned step = std::min(ms, 100u);
    SleepMs(step);
    ms -= step;
  }
}

void WorkerThread::Synchronize(const std::function<void()>& step) { platform::Synchronize(step); }

void WorkerThread::StopAll() {
  Running& r = TheRunning();
  const pid_t self = ::getpid();
  std::vector<WorkerThread*> asked;
  {
    std::lock_guard lock(r.mutex);
    for (WorkerThread* w : r.workers)
      if (w->starter_ == self) asked.push_back(w);
  }
  // Stop() only raises flags and cancels waits: no step of the GUI thread
  // runs meanwhile that could delete one of them.
  for (WorkerThread* w : asked) w->Stop();
  // While one is waited for, the GUI thread runs the steps the others
  // synchronise, and such a step may end or start a worker: the list is
  // read afresh each time.
  for (;;) {
    WorkerThread* next = nullptr;
    {
      std::lock_guard lock(r.mutex);
      for (WorkerThread* w : r.workers)
        if (w->starter_ == self) {
          next = w;
          break;
        }
    }
    if (!next) return;
    next->Stop();
    next->WaitFor();
    Forget(next);  // also one whose thread never ran
  }
}

}  // namespace platform
