#pragma once
// A worker thread in the manner the program's threads expect: created
// suspended, started by its owner, asked to terminate, and waited for.
#include <atomic>
#include <functional>
#include <string>
#include <sys/types.h>
#include <thread>

namespace platform {

class WorkerThread {
 public:
  explicit WorkerThread(std::string name);
  virtual ~WorkerThread();  // terminates and waits if still running
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Start();  // "Resume" of a suspended thread
  void Terminate() { terminated_.store(true); }
  bool Terminated() const { return terminated_.load(); }
  bool Finished() const { return finished_.load(); }
  // Asks the thread to end and returns at once. A thread whose work can
  // wait on something outside (a line, a server) also ends that wait here.
  virtual void Stop() { Terminate(); }
  // Waits for Execute to return. Safe on the GUI thread: steps the worker
  // synchronises meanwhile still run.
  void WaitFor();

  // Sleeps `ms` in steps of 100 ms, returning early once terminated.
  void SleepUnlessTerminated(unsigned ms);

  // Stops every worker this process has started and not yet waited for,
  // all asked first so that they end side by side, and waits for them.
  // For an end of the process that runs no destructors; on the GUI thread.
  static void StopAll();

 protected:
  virtual void Execute() = 0;
  static void Synchronize(const std::function<void()>& step);

 private:
  std::string name_;
  std::thread thread_;
  // The process that started it: a child forked meanwhile has none of its
  // parent's threads, and waiting for one there would never end.
  pid_t starter_ = 0;
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
};

}  // namespace platform
