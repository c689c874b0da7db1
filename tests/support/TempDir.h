#pragma once
// A fresh folder under the system's temporary folder, removed with the object.
#include <string>

namespace testsupport {

// The start of every such folder's name.
inline constexpr char kTempDirPrefix[] = "tarvik-test-";

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // The folder's path, without a trailing "/".
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace testsupport
