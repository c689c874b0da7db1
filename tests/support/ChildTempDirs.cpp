/*
 * Points TMPDIR at the given folder, created if absent, while the object lives, restores or unsets
 * it on destruction, and lists that folder's TempDir-prefixed entries.
 */
#include "support/ChildTempDirs.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "support/TempDir.h"

namespace testsupport {

ChildTempDirs::ChildTempDirs(std::string folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
  // Saved so the destructor can restore an existing TMPDIR; if it was unset, it is unset again.
  if (const char* was = std::getenv("TMPDIR")) before_ = was;
  ::setenv("TMPDIR", folder_.c_str(), 1);
}

ChildTempDirs::~ChildTempDirs() {
  if (before_)
    ::setenv("TMPDIR", before_->c_str(), 1);
  else
    ::unsetenv("TMPDIR");
}

std::vector<std::string> ChildTempDirs::Made() const {
  std::vector<std::string> made;
  std::error_code ec;
  // Any iteration error sets ec and ends the loop, returning what was found so far rather than
  // throwing.
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    // TempDir's names; Qt puts its runtime folder beside them.
    if (it->path().filename().string().rfind(kTempDirPrefix, 0) == 0) made.push_back(it->path().string());
  return made;
}

}  // namespace testsupport
