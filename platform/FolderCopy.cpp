/*
 * Copies a folder tree recursively. CopyFolderContent checks that the source is a folder and
 * strips trailing slashes from both paths. CopyEntries creates the destination and copies each
 * entry by its own kind, descending into sub-folders. It syncs each destination folder once all of
 * its entries are written. The first failure ends the whole copy with a message that names the
 * path.
 */
#include "platform/FolderCopy.h"

#include <filesystem>
#include <system_error>

#include "platform/FileIO.h"
#include "platform/PathText.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

Status CopyEntries(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_directories(to, ec);
  if (ec) return Status::Fail("cannot create \"" + to.string() + "\": " + ec.message());
  // A listing error only ends the loop; it is reported after the loop under the source folder's
  // name.
  for (fs::directory_iterator it(from, ec), end; it != end; it.increment(ec)) {
    if (ec) break;
    const fs::path target = to / it->path().filename();
    std::error_code kindEc;
    // symlink_status does not follow links, so a link to a folder is copied as a link and not
    // descended into.
    const fs::file_status st = it->symlink_status(kindEc);
    if (kindEc) return Status::Fail("cannot read \"" + it->path().string() + "\": " + kindEc.message());
    Status copied = Status::Ok();
    if (fs::is_symlink(st)) {
      fs::copy_symlink(it->path(), target, kindEc);
      if (kindEc) copied = Status::Fail("cannot copy \"" + it->path().string() + "\": " + kindEc.message());
    } else if (fs::is_directory(st)) {
      copied = CopyEntries(it->path(), target);
    } else if (fs::is_regular_file(st)) {
      copied = CopyFile(it->path().string(), target.string());
    }
    // Entries of other kinds (pipes, sockets, devices) leave `copied` Ok and are skipped.
    if (!copied) return copied;
  }
  if (ec) return Status::Fail("cannot list \"" + from.string() + "\": " + ec.message());
  SyncFolder(to.string());
  return Status::Ok();
}

}  // namespace

Status CopyFolderContent(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (!fs::is_directory(WithoutTrailingSlash(from), ec)) return Status::Fail("\"" + from + "\" is no folder");
  return CopyEntries(WithoutTrailingSlash(from), WithoutTrailingSlash(to));
}

}  // namespace platform
