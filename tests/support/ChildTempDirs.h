#pragma once
// The temporary folders of a child process a death test starts. The child
// runs the test again from the start and ends without destructors, so its
// own TempDir is never removed. For the lifetime of this object TMPDIR
// names `folder` (created here, inside the test's own temporary folder),
// so that what the child makes lands there, can be looked at once it has
// ended, and goes with the test's folder.
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ChildTempDirs {
 public:
  explicit ChildTempDirs(std::string folder);
  ~ChildTempDirs();  // TMPDIR as it was
  ChildTempDirs(const ChildTempDirs&) = delete;
  ChildTempDirs& operator=(const ChildTempDirs&) = delete;

  // The TempDir folders made in it so far.
  std::vector<std::string> Made() const;

 private:
  std::string folder_;
  std::optional<std::string> before_;
};

}  // namespace testsupport
