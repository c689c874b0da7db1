#pragma once
// The medium of the archive targets that read from a fixed disk: nothing is
// removable, whatever the machine's temporary folder is on, so that a run
// does not depend on the machine and asks the system nothing.
#include <cstdint>
#include <string>

#include "zip/VolumeMedium.h"

namespace fuzzsupport {

class FixedDisk : public zip::TVolumeMedium {
 public:
  bool IsRemovable(const std::string&) override { return false; }
  std::int64_t FreeSpace(const std::string&) override { return -1; }
  bool SetLabel(const std::string&, const std::string&) override { return false; }
};

}  // namespace fuzzsupport
