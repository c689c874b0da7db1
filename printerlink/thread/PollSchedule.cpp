/*
 * Decides which printer values the polling thread reads in a pass and how often. RunPass walks the
 * fixed row order of PollRows and serves pending requests at each Requests row. For every other
 * item, PeriodOf picks a period and a stamp slot from the printer mirror and the window flags,
 * TakeIfDue keeps one timestamp per item and slot, and RunQuery calls the matching query. The
 * counters passed in are shared with the caller: Cycle 0 makes every asked item due at once, and a
 * failed read or a served request that set RoundRestart ends the pass with Restart and sets Cycle
 * back to 0.
 */
#include "printerlink/thread/PollSchedule.h"

#include "platform/Clock.h"

namespace printerthread {
namespace {

// The slow period that items fall back to when their fast condition does not hold; it always goes
// with stamp slot 0.
constexpr std::uint32_t kMinute = 60000;

}  // namespace

const std::vector<PollItem>& PollRows() {
  using P = PollItem;
  // Requests rows are spread through the list, so pending requests are served between groups of
  // reads and not only once per pass.
  static const std::vector<PollItem> rows = {
      P::Cli, P::MachineType, P::Alignment, P::Startup, P::Sleep, P::PrintModes, P::Requests,
      P::StartMode, P::StartShift, P::AuxCommand, P::AuxPrograms, P::Requests,
      P::Suppression, P::SuppressionShift, P::Requests,
      P::RunOut, P::Requests,
      P::ClockSource, P::SpeedFactor, P::ActualSpeed, P::Requests,
      P::PanelType, P::PanelOption, P::Programs, P::Requests,
      P::Clock, P::Status, P::Counter, P::PulseDuration, P::DeviceInfo, P::FirmwareInfo, P::CommKit, P::LanName,
      P::LanMac, P::LanIp, P::IoBasic, P::CarriageSpeed, P::Analog, P::Requests,
      P::Dt, P::RemoteDpi, P::DisplayLines, P::Requests,
  };
  return rows;
}

// Returns a period together with a stamp slot. The fast and slow settings of an item keep separate
// timestamps in TakeIfDue. Example: with the diagnosis window shown, IoBasic gets {10, 1}; with it
// hidden, it gets {kMinute, 0}.
PollPeriod PeriodOf(PollItem item, const PrinterMirror& m, const PrinterWindowState& w) {
  const bool diagnosis = w.DiagnosisVisible.load();
  const bool remote = w.RemoteControlVisible.load();
  auto either = [](bool fast, std::uint32_t ms) { return fast ? PollPeriod{ms, 1} : PollPeriod{kMinute, 0}; };
  switch (item) {
    case PollItem::SpeedFactor:
      return either((w.SpeedFactorFormVisible.load() || diagnosis) && m.ClockSource != 0, 500);
    case PollItem::ActualSpeed: return either(m.ClockSource != 0, 500);
    case PollItem::Clock: return {1000, 0};
    case PollItem::Status: return {500, 0};
    case PollItem::Counter: return {1000, 0};
    case PollItem::LanIp: return {10000, 0};
    case PollItem::IoBasic: return either(diagnosis, 10);
    case PollItem::CarriageSpeed: return either(diagnosis, 500);
    case PollItem::Analog: return either(diagnosis, 100);
    case PollItem::Dt:
    case PollItem::RemoteDpi: return either(remote, 100);
    case PollItem::DisplayLines:
      // DisplayLines has three settings in three slots: remote control without diagnosis gives
      // {100, 1}, diagnosis gives {1000, 2}, and anything else is slow. Both fast settings also
      // need m.Option == 3.
      if (remote && !diagnosis && m.Option == 3) return {100, 1};
      if (diagnosis && m.Option == 3) return {1000, 2};
      return {kMinute, 0};
    default: return {kMinute, 0};
  }
}

// The LAN name, MAC and IP are read only while the first CommKit byte is non-zero; the simulation
// pass skips this check.
bool ItemAsked(PollItem item, const PrinterMirror& m) {
  if (item == PollItem::LanName || item == PollItem::LanMac || item == PollItem::LanIp) return m.CommKit[0] != 0;
  return true;
}

// A failed CommKit read is skipped and the pass goes on; a failure of any other item restarts the
// cycle in RunItems.
bool FailureEndsCycle(PollItem item) { return item != PollItem::CommKit; }

// Passes on the query's own result, which RunItems treats as a failure when it is negative.
// RunItems serves Requests itself and never sends it here.
int RunQuery(PollItem item, PrinterQueries& q) {
  switch (item) {
    case PollItem::Cli: return q.QueryCli();
    case PollItem::MachineType: return q.QueryMachineType();
    case PollItem::Alignment: return q.QueryAlignment();
    case PollItem::Startup: return q.QueryStartup();
    case PollItem::Sleep: return q.QuerySleep();
    case PollItem::PrintModes: return q.QueryPrintModes();
    case PollItem::StartMode: return q.QueryStartMode();
    case PollItem::StartShift: return q.QueryStartShift();
    case PollItem::AuxCommand: return q.QueryAuxCommand();
    case PollItem::AuxPrograms: return q.QueryAuxPrograms();
    case PollItem::Suppression: return q.QuerySuppression();
    case PollItem::SuppressionShift: return q.QuerySuppressionShift();
    case PollItem::RunOut: return q.QueryRunOut();
    case PollItem::ClockSource: return q.QueryClockSource();
    case PollItem::SpeedFactor: return q.QuerySpeedFactor();
    case PollItem::ActualSpeed: return q.QueryActualSpeed();
    case PollItem::PanelType: return q.QueryPanelType();
    case PollItem::PanelOption: return q.QueryPanelOption();
    case PollItem::Programs: return q.QueryPrograms();
    case PollItem::Clock: return q.QueryClock();
    case PollItem::Status: return q.QueryStatus();
    case PollItem::Counter: return q.QueryCounter();
    case PollItem::PulseDuration: return q.QueryPulseDuration();
    case PollItem::DeviceInfo: return q.QueryDeviceInfo();
    case PollItem::FirmwareInfo: return q.QueryFirmwareInfo();
    case PollItem::CommKit: return q.QueryCommKit();
    case PollItem::LanName: return q.QueryLanName();
    case PollItem::LanMac: return q.QueryLanMac();
    case PollItem::LanIp: return q.QueryLanIp();
    case PollItem::IoBasic: return q.QueryIoBasic();
    case PollItem::CarriageSpeed: return q.QueryCarriageSpeed();
    case PollItem::Analog: return q.QueryAnalog();
    case PollItem::Dt: return q.QueryDt();
    case PollItem::RemoteDpi: return q.QueryRemoteDpi();
    case PollItem::DisplayLines: return q.QueryDisplayLines();
    case PollItem::Requests: return 0;
  }
  // Reached only for a value outside the listed enumerators, and reported as a failure.
  return -1;
}

// An unset stamp is set to now, so a new item is read first on cycle zero or once its period has
// passed. Example: with period 500 and last 1000, now 1400 gives 400 and is not due; now 1600
// gives 600, so the item is read and last becomes 1600.
bool PollSchedule::TakeIfDue(PollItem item, std::uint32_t period, std::size_t stamp, bool cycleZero) {
  const std::uint32_t now = platform::TickCount();
  auto& last = stamps_[static_cast<std::size_t>(item)][stamp];
  if (!last) last = now;
  // Unsigned, so the comparison survives the tick count's wrap-around.
  if (!cycleZero && !(now - *last > period)) return false;
  last = now;
  return true;
}

// Returns Terminated as soon as terminated() is true before a row, Restart after a failed read or
// a restart asked for by a request, and Completed otherwise.
PollSchedule::PassEnd PollSchedule::RunItems(const std::vector<PollItem>& rows, bool simulation,
                                             PrinterQueries& queries, PollCounters& c,
                                             const std::function<bool()>& terminated,
                                             const std::function<void()>& serveRequests) {
  // A request served restarts the cycle, so what it changed is read back
  // before anything is shown again.
  auto restartAfterRequests = [&c] {
    if (c.RoundRestart == 0) return false;
    c.RoundRestart = 0;
    c.Cycle = 0;
    return true;
  };
  for (PollItem item : rows) {
    if (terminated()) return PassEnd::Terminated;
    if (item == PollItem::Requests) {
      serveRequests();
      continue;
    }
    // Checked before every read, so the first item after a Requests row already sees a restart
    // that the serving asked for.
    if (restartAfterRequests()) return PassEnd::Restart;
    if (!simulation && !ItemAsked(item, m_)) continue;
    // In simulation every listed item uses the same period of 500 and stamp slot 2.
    const PollPeriod period = simulation ? PollPeriod{500, 2} : PeriodOf(item, m_, windows_);
    if (!TakeIfDue(item, period.ms, period.stamp, c.Cycle == 0)) continue;
    const int result = RunQuery(item, queries);
    // Setting Cycle to 0 makes the next pass read every asked item at once, whatever its period.
    if (result < 0) {
      if (!FailureEndsCycle(item)) continue;
      ++c.Errors;
      c.Cycle = 0;
      return PassEnd::Restart;
    }
    // Changes counts every successful read, except a CommKit read whose result is not 1.
    if (item != PollItem::CommKit || result == 1) ++c.Changes;
  }
  // Served at the pass's last row, a request would otherwise be followed by
  // a refresh of values read before it: the remote control would count the
  // printer back at its old print data, and a click back to it would be
  // taken as already done and never sent.
  if (restartAfterRequests()) return PassEnd::Restart;
  return PassEnd::Completed;
}

PollSchedule::PassEnd PollSchedule::RunPass(PrinterQueries& queries, PollCounters& counters,
                                            const std::function<bool()>& terminated,
                                            const std::function<void()>& serveRequests) {
  return RunItems(PollRows(), false, queries, counters, terminated, serveRequests);
}

PollSchedule::PassEnd PollSchedule::RunSimulationPass(PrinterQueries& queries, PollCounters& counters,
                                                      const std::function<bool()>& terminated,
                                                      const std::function<void()>& serveRequests) {
  using P = PollItem;
  // The simulation list ends with a Requests row, so requests are still served once in every
  // simulation pass.
  static const std::vector<PollItem> rows = {P::MachineType, P::StartMode, P::Suppression, P::ClockSource,
                                             P::Requests};
  return RunItems(rows, true, queries, counters, terminated, serveRequests);
}

}  // namespace printerthread
