/*
 * Carries out the file dialog's operations on POSIX paths: existence checks, copy, move, rename,
 * delete and trash, each failure reported as a Status naming the path and the reason. Moves and
 * renames go through RenameNoReplace, so an existing target is never overwritten. A move across
 * file systems becomes a copy followed by a delete, and the copy is removed if the delete fails.
 * TrashPath uses the home trash when the item lies on the home's device; otherwise it uses a
 * ".Trash-<uid>" folder at the top of the item's file system, and it deletes the item outright
 * when neither move works.
 */
#include "filedialog/FileOperations.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/FileIO.h"
#include "platform/FolderCopy.h"
#include "platform/PathText.h"

namespace filedialog {
namespace fs = std::filesystem;
using platform::Status;

namespace {

Status Fail(const std::string& what, const std::string& path, const std::string& why) {
  return Status::Fail(what + " \"" + path + "\": " + why);
}

// Device and inode are compared via lstat, so two names of one file compare equal. A path that
// cannot be read gives false.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// rename() that never replaces: EEXIST when the target is there.
int RenameNoReplace(const std::string& from, const std::string& to) {
  // With RENAME_NOREPLACE, the existence check and the rename are a single call.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL or ENOSYS means the flag is unsupported here. Any other error returns -1 with errno
  // left as the call set it.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // File systems without the flag: look first.
  if (PathExists(to)) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from.c_str(), to.c_str());
}

// Percent-encoding of a path for a trash info file.
std::string UrlPath(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    // Letters, digits and "/-_.~" pass unchanged. Every other byte, including each byte of a
    // multibyte character, becomes %XX in upper-case hex; for example, a space (0x20) gives "%20".
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::strchr("/-_.~", c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// The top folder of the file system that holds `path`.
std::string TopOfFileSystem(const std::string& path) {
  struct stat st {};
  // A path that cannot be read gives an empty result.
  if (::lstat(path.c_str(), &st) != 0) return {};
  std::string top = platform::ParentFolder(path);
  for (;;) {
    if (top == "/") return top;
    const std::string up = platform::ParentFolder(top);
    struct stat su {};
    // Walks up while the parent is on the same device. For /media/usb/dir/file with a file system
    // mounted at /media/usb, /media/usb matches and /media does not, so the result is /media/usb.
    if (::stat(up.c_str(), &su) != 0 || su.st_dev != st.st_dev) return top;
    top = up;
  }
}

dev_t DeviceOf(const std::string& path) {
  struct stat st {};
  // A path that cannot be stat'ed gives dev_t(-1).
  return ::stat(path.c_str(), &st) == 0 ? st.st_dev : static_cast<dev_t>(-1);
}

bool MakeFolder(const std::string& path, mode_t mode) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // Also fails when the path exists but is not a folder. The mode is applied only to the last
  // folder, and the chmod result is ignored.
  if (ec || !fs::is_directory(path, ec)) return false;
  ::chmod(path.c_str(), mode);
  return true;
}

// Moves `path` into the trash folder `trash` (with files/ and info/).
bool MoveToTrash(const std::string& path, const std::string& trash) {
  if (!MakeFolder(trash + "/files", 0700) || !MakeFolder(trash + "/info", 0700)) return false;
  const std::string name = platform::FileNameOf(path);
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &t);
  const std::string info = "[Trash Info]\nPath=" + UrlPath(path) + "\nDeletionDate=" + date + "\n";
  // Stored names are tried in turn: name, then name.2, name.3 and so on up to name.9999.
  for (int n = 1; n < 10000; ++n) {
    const std::string stored = n == 1 ? name : name + "." + std::to_string(n);
    const std::string infoPath = trash + "/info/" + stored + ".trashinfo";
    // The info file is made first and exclusively: it reserves the name.
    const int fd = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written = ::write(fd, info.data(), info.size()) == static_cast<ssize_t>(info.size());
    ::close(fd);
    // When the move fails, the info file that reserved the name is removed. Only an EEXIST from
    // the rename moves on to the next name.
    if (written && RenameNoReplace(path, trash + "/files/" + stored) == 0) return true;
    ::unlink(infoPath.c_str());
    if (!written || errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

bool PathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Refuses a missing source and an existing target. Symlinks are copied as links, folders by their
// content and everything else as a file. A failed copy is removed along with whatever part of it
// was made.
Status CopyPath(const std::string& from, const std::string& to) {
  if (!PathExists(from)) return Fail("cannot copy", from, "it does not exist");
  if (PathExists(to)) return Fail("cannot copy to", to, "it exists already");
  // As the system's file copy: the copies keep their files' modification
  // times (a move across file systems is such a copy).
  std::error_code ec;
  const fs::file_status kind = fs::symlink_status(from, ec);
  Status copied = Status::Ok();
  if (fs::is_symlink(kind)) {
    fs::copy_symlink(from, to, ec);
    if (ec) copied = Fail("cannot copy", from, ec.message());
  } else if (fs::is_directory(kind)) {
    copied = platform::CopyFolderContent(from, to);
  } else {
    copied = platform::CopyFile(from, to);
  }
  if (!copied) {
    std::error_code ignored;
    fs::remove_all(to, ignored);
  }
  return copied;
}

Status MovePath(const std::string& from, const std::string& to) {
  if (!PathExists(from)) return Fail("cannot move", from, "it does not exist");
  if (RenameNoReplace(from, to) == 0) return Status::Ok();
  if (errno == EEXIST) return Fail("cannot move to", to, "it exists already");
  if (errno != EXDEV) return Fail("cannot move", from, std::strerror(errno));
  Status copied = CopyPath(from, to);
  if (!copied) return copied;
  Status deleted = DeletePath(from);
  if (!deleted) {
    // Neither half is lost: the source stays, the copy goes.
    std::error_code ignored;
    fs::remove_all(to, ignored);
    return deleted;
  }
  return Status::Ok();
}

Status RenamePath(const std::string& from, const std::string& to) {
  if (!PathExists(from)) return Fail("cannot rename", from, "it does not exist");
  if (RenameNoReplace(from, to) == 0) return Status::Ok();
  if (errno == EEXIST) {
    // When both names refer to the same file, a plain rename is allowed, so renaming a file to
    // another name of itself is not refused.
    if (SameFile(from, to) && ::rename(from.c_str(), to.c_str()) == 0) return Status::Ok();
    return Fail("cannot rename to", to, "it exists already");
  }
  return Fail("cannot rename", from, std::strerror(errno));
}

Status DeletePath(const std::string& path) {
  std::error_code ec;
  // remove_all on a missing path removes nothing and reports no error.
  fs::remove_all(path, ec);
  if (ec) return Fail("cannot delete", path, ec.message());
  return Status::Ok();
}

Status TrashPath(const std::string& path, const ShellEnvironment& env) {
  if (!PathExists(path)) return Fail("cannot delete", path, "it does not exist");
  const std::string homeTrash = env.TrashFolder();
  const dev_t device = DeviceOf(platform::ParentFolder(path));
  const dev_t homeDevice = DeviceOf(env.home);
  // The parent folder's device decides which trash is used, since the item itself may be a
  // symlink.
  if (device == homeDevice && MoveToTrash(path, homeTrash)) return Status::Ok();
  const std::string top = TopOfFileSystem(path);
  // When the item is on the home's device but the home trash fails, the file-system trash is not
  // tried. A top of "/" gives "/.Trash-<uid>".
  if (!top.empty() && device != homeDevice &&
      MoveToTrash(path, (top == "/" ? std::string() : top) + "/.Trash-" + std::to_string(::getuid())))
    return Status::Ok();
  // When neither trash takes the item, it is deleted for good.
  return DeletePath(path);
}

}  // namespace filedialog
