/*
 * Folder operations for the data sets' storage, built on std::filesystem and POSIX calls.
 * MakeUniqueFolder makes fresh work or staging folders, through mkdtemp or through random names
 * and mkdir. SameFolderContent compares two trees by sorted listings, kinds, link targets and
 * bytes. ReplaceFolder swaps a staged folder into a target's place with renameat2's
 * RENAME_EXCHANGE where the file system allows it; otherwise it moves the old folder aside first.
 * The removal helpers clear leftovers and folder contents.
 */
#include "printdata/FolderTree.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#include "platform/FileIO.h"
#include "platform/PathText.h"

namespace printdata {
namespace {

namespace fs = std::filesystem;
using platform::Status;
using platform::SyncFolder;
using platform::WithoutTrailingSlash;

// Must run right after the failing call, before anything else can change errno.
std::string Errno(const std::string& what, const std::string& path) {
  return what + " \"" + path + "\": " + std::strerror(errno);
}

// E.g. "/a/b" gives "/a"; callers strip trailing slashes first, since "/a/b/" would give "/a/b".
std::string ParentOf(const std::string& path) { return fs::path(path).parent_path().string(); }

struct Listed {
  std::string name;
  fs::file_type type;
};

// Records each entry's name and its own kind (links not followed), then sorts by name so that two
// listings compare position by position. Any error fails the whole listing.
bool List(const fs::path& folder, std::vector<Listed>& out) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; it != end; it.increment(ec)) {
    if (ec) return false;
    std::error_code kindEc;
    const fs::file_status st = it->symlink_status(kindEc);
    if (kindEc) return false;
    out.push_back({it->path().filename().string(), st.type()});
  }
  if (ec) return false;
  std::sort(out.begin(), out.end(), [](const Listed& a, const Listed& b) { return a.name < b.name; });
  return true;
}

// Reads both files in 32 KiB blocks; differing byte counts or bytes mean different. A short block,
// e.g. 1000 of 32768 bytes, ends both files, since their counts already agreed. A file that cannot
// be opened counts as different.
bool SameBytes(const fs::path& a, const fs::path& b) {
  std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
  if (!x || !y) return false;
  char bx[1 << 15], by[1 << 15];
  for (;;) {
    x.read(bx, sizeof bx);
    y.read(by, sizeof by);
    const std::streamsize n = x.gcount();
    if (n != y.gcount() || x.bad() || y.bad()) return false;
    if (std::memcmp(bx, by, static_cast<std::size_t>(n)) != 0) return false;
    if (n < static_cast<std::streamsize>(sizeof bx)) return true;  // both ended here
  }
}

// Sorted listings must match name by name and kind by kind. Folders are compared recursively,
// regular files by size and then bytes, and links by their target text. Other kinds match on name
// and kind alone.
bool SameTree(const fs::path& a, const fs::path& b) {
  std::vector<Listed> la, lb;
  if (!List(a, la) || !List(b, lb) || la.size() != lb.size()) return false;
  for (std::size_t i = 0; i < la.size(); ++i) {
    if (la[i].name != lb[i].name || la[i].type != lb[i].type) return false;
    const fs::path pa = a / la[i].name, pb = b / lb[i].name;
    std::error_code ec;
    switch (la[i].type) {
      case fs::file_type::directory:
        if (!SameTree(pa, pb)) return false;
        break;
      case fs::file_type::regular:
        if (fs::file_size(pa, ec) != fs::file_size(pb, ec) || ec || !SameBytes(pa, pb)) return false;
        break;
      case fs::file_type::symlink:
        if (fs::read_symlink(pa, ec) != fs::read_symlink(pb, ec) || ec) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace

platform::Result<std::string> MakeUniqueFolder(const std::string& parent, const std::string& prefix,
                                               FolderAccess access) {
  // Gives exactly one slash before the prefix: "/tmp" or "/tmp/" with prefix "w." both start
  // "/tmp/w.".
  const std::string start = platform::WithTrailingSlash(WithoutTrailingSlash(parent)) + prefix;
  if (access == FolderAccess::Private) {
    // mkdtemp replaces the six X with random characters, creates the folder with mode 0700 and
    // writes the name back into buf.
    std::string pattern = start + "XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) return Status::Fail(Errno("cannot create a work folder in", parent));
    return std::string(buf.data());
  }
  // mkdtemp's folder is private; a plain mkdir lets the umask (and a default
  // ACL of the parent) decide, as for any folder the operator makes.
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 noise(std::random_device{}());
  // Indexes 0..61: sizeof counts the terminating null, so 63 - 2 = 61 picks among the 62 letters
  // and digits.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  // Up to 100 names are tried; only EEXIST leads to another try, and any other mkdir error ends
  // the attempts.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = start;
    for (int i = 0; i < 6; ++i) path += kLetters[pick(noise)];
    if (::mkdir(path.c_str(), 0777) == 0) return path;
    if (errno != EEXIST) break;
  }
  return Status::Fail(Errno("cannot create a work folder in", parent));
}

void RemoveEntriesStartingWith(const std::string& parent, const std::string& prefix) {
  std::error_code ec;
  std::vector<fs::path> victims;
  // Names are collected during the listing and removed afterwards, so the folder is not changed
  // while it is being iterated. A listing error just ends the collection.
  for (fs::directory_iterator it(WithoutTrailingSlash(parent), ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind(prefix, 0) == 0) victims.push_back(it->path());
  for (const fs::path& v : victims) fs::remove_all(v, ec);
}

bool SameFolderContent(const std::string& a, const std::string& b) {
  std::error_code ec;
  const std::string x = WithoutTrailingSlash(a), y = WithoutTrailingSlash(b);
  // Both paths must be folders before the tree walk starts.
  return fs::is_directory(x, ec) && fs::is_directory(y, ec) && SameTree(x, y);
}

Status ReplaceFolder(const std::string& rawStaged, const std::string& rawTarget) {
  const std::string staged = WithoutTrailingSlash(rawStaged), target = WithoutTrailingSlash(rawTarget);
  struct stat st;
  // lstat looks at a link itself, so a link at target is refused below as no folder.
  if (::lstat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) return Status::Fail(Errno("cannot look at", target));
    // No target yet: a plain rename puts staged in its place.
    if (::rename(staged.c_str(), target.c_str()) != 0) return Status::Fail(Errno("cannot put in place", target));
    SyncFolder(ParentOf(target));
    return Status::Ok();
  }
  if (!S_ISDIR(st.st_mode)) return Status::Fail("\"" + target + "\" is no folder");
  // One step: the old content is never missing, not even after a crash.
  if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    // After the exchange, the staged path holds the old content, which is removed next.
    SyncFolder(ParentOf(target));
    (void)RemoveAll(staged);
    return Status::Ok();
  }
  // EINVAL and ENOSYS mean the exchange is unavailable here; any other error is final.
  if (errno != EINVAL && errno != ENOSYS) return Status::Fail(Errno("cannot exchange", target));
  // A file system without the exchange: the old folder steps aside (renamed
  // over a private placeholder, it keeps its own permissions) and comes back
  // when the new one cannot take its place.
  auto aside = MakeUniqueFolder(ParentOf(target), "." + fs::path(target).filename().string() + ".old.",
                                FolderAccess::Private);
  // The placeholder is hidden in the target's own parent, so both renames stay in one file system.
  if (!aside) return aside.status();
  // rename replaces the empty placeholder; if it fails, the placeholder is removed again.
  if (::rename(target.c_str(), aside->c_str()) != 0) {
    Status failed = Status::Fail(Errno("cannot move aside", target));
    ::rmdir(aside->c_str());
    return failed;
  }
  // If staged cannot take the place, the old folder is renamed back before the failure is
  // returned.
  if (::rename(staged.c_str(), target.c_str()) != 0) {
    Status failed = Status::Fail(Errno("cannot put in place", target));
    ::rename(aside->c_str(), target.c_str());
    return failed;
  }
  SyncFolder(ParentOf(target));
  (void)RemoveAll(*aside);
  return Status::Ok();
}

// Lists first and removes afterwards, stopping at the first entry that cannot go; entries already
// removed stay removed.
Status EmptyFolder(const std::string& rawFolder) {
  const std::string folder = WithoutTrailingSlash(rawFolder);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Status::Fail("\"" + folder + "\" is no folder");
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(folder, ec), end; it != end; it.increment(ec)) {
    if (ec) break;
    entries.push_back(it->path());
  }
  if (ec) return Status::Fail("cannot list \"" + folder + "\": " + ec.message());
  for (const fs::path& e : entries) {
    fs::remove_all(e, ec);
    if (ec) return Status::Fail("cannot remove \"" + e.string() + "\": " + ec.message());
  }
  SyncFolder(folder);
  return Status::Ok();
}

Status RemoveAll(const std::string& path) {
  std::error_code ec;
  // remove_all on a missing path removes nothing and reports no error.
  fs::remove_all(WithoutTrailingSlash(path), ec);
  if (ec) return Status::Fail("cannot remove \"" + path + "\": " + ec.message());
  return Status::Ok();
}

}  // namespace printdata
