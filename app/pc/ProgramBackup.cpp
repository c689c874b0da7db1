/*
 * Writes, unpacks and restores a backup of the program's folders through an archive tool.
 * WriteBackup copies each existing folder listed in kFolders into a private work folder under tmp,
 * zips it with the archive password and hands it to LockArchive for the target. UnpackBackup
 * reverses those steps into an UnpackedBackup, whose destructor removes its work folder.
 * RestoreBackup takes such an unpacked backup and stages every chosen folder beside its target;
 * only when every staging has succeeded does it swap them in, so a staging failure leaves the
 * program's folders as they were.
 */
#include "app/pc/ProgramBackup.h"

#include <stdio.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/TForm_Main.h"
#include "platform/FileIO.h"
#include "platform/FolderCopy.h"
#include "platform/PathText.h"
#include "printdata/FolderTree.h"
#include "printdata/SlotStore.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::IsFolder;
using platform::Status;
using platform::WithoutTrailingSlash;

// Pairs a folder's name inside the backup with the BackupFolders member that holds its path on
// disk, so one loop can read every path as folders.*(f.path).
struct ProgramFolder {
  const char* name;
  std::string BackupFolders::*path;
};

// The folders of a backup, in the order they are copied.
const ProgramFolder kFolders[] = {{"BMP", &BackupFolders::bmp},
                                  {"CONFIG", &BackupFolders::config},
                                  {"SERVICE", &BackupFolders::service},
                                  {"DATA", &BackupFolders::data},
                                  {"DATAEASY", &BackupFolders::dataEasy}};

// Nonzero tool codes become a failure text; for example, step "packing the backup" with code 3
// gives "packing the backup failed (3)", followed by ": " and the tool's last error text when it
// has one.
Status ToolFailed(const printdata::ArchiveTools& tools, const std::string& step, int code) {
  std::string text = step + " failed (" + std::to_string(code) + ")";
  if (const std::string why = tools.LastErrorText(); !why.empty()) text += ": " + why;
  return Status::Fail(text);
}

// Moves (or, across file systems, copies and checks) `from` to a new hidden
// folder beside `target`; its path.
platform::Result<std::string> StageBeside(const std::string& from, const std::string& target) {
  // The trailing slash is removed first, because filename() of a path ending in "/" is empty.
  const std::string parent = fs::path(WithoutTrailingSlash(target)).parent_path().string();
  const std::string name = fs::path(WithoutTrailingSlash(target)).filename().string();
  // What an interrupted restore left goes first.
  printdata::RemoveEntriesStartingWith(parent, "." + name + ".restore.");
  // Across file systems the copy fills it, and it becomes the program's folder.
  auto staged = printdata::MakeUniqueFolder(parent, "." + name + ".restore.", printdata::FolderAccess::Shared);
  if (!staged) return staged.status();
  // On one file system, rename replaces the freshly made empty staged folder with the source
  // folder.
  if (::rename(WithoutTrailingSlash(from).c_str(), staged->c_str()) == 0) return *staged;
  // EXDEV means the two paths lie on different file systems. Any other failure removes the empty
  // staged folder.
  if (errno != EXDEV) {
    (void)printdata::RemoveAll(*staged);
    return Status::Fail("cannot move \"" + from + "\" beside \"" + target + "\"");
  }
  Status copied = platform::CopyFolderContent(from, *staged);
  // A copy counts only once it compares equal to its source. A failed or differing copy is
  // removed, so no partial staged folder is left behind.
  if (copied && !printdata::SameFolderContent(from, *staged))
    copied = Status::Fail("the copy of \"" + from + "\" differs from it");
  if (!copied) {
    (void)printdata::RemoveAll(*staged);
    return copied;
  }
  return *staged;
}

}  // namespace

// Aggregate initialisation fills BackupFolders in member declaration order, so this list's order
// must follow that declaration.
BackupFolders BackupFolders::Of(const TForm_Main& main) {
  return {main.RootDir, main.TmpDir, main.BmpDir, main.ConfigDir, main.ServiceDir, main.DataDir, main.DataEasyDir};
}

Status WriteBackup(printdata::ArchiveTools& tools, const BackupFolders& folders, const std::string& target,
                   const BackupStepHook& hook) {
  const std::string tmp = platform::WithTrailingSlash(folders.tmp);
  // Work folders left by an earlier, interrupted backup are removed before a new one is made.
  printdata::RemoveEntriesStartingWith(tmp, "SICHERN.");
  auto work = printdata::MakeUniqueFolder(tmp, "SICHERN.", printdata::FolderAccess::Private);
  if (!work) return work.status();
  const std::string staging = *work + "/SICHERN/";
  const std::string zip = *work + "/SICHERN.zip";
  // The lambda gathers the outcome so that the work folder is removed at the end on success and on
  // every failure alike.
  Status result = [&]() -> Status {
    std::error_code ec;
    fs::create_directories(staging, ec);
    if (ec) return Status::Fail("cannot create \"" + staging + "\": " + ec.message());
    for (const ProgramFolder& f : kFolders) {
      const std::string& path = folders.*(f.path);
      // A folder that does not exist is skipped, so a backup can hold fewer than five folders.
      if (!IsFolder(path)) continue;
      if (Status copied = platform::CopyFolderContent(path, staging + f.name); !copied) return copied;
    }
    // The optional hook hears Copied, Zipped and Locked in that order; a failure stops before any
    // later step.
    if (hook) hook(BackupStep::Copied);
    (void)tools.SetArchiveTempDir(tmp + kBackupArchiveWorkFolder);
    if (int r = tools.ZipToArchive(staging + "*.*", zip, "", tools.ArchivePassword(), 0); r != 0)
      return ToolFailed(tools, "packing the backup", r);
    if (hook) hook(BackupStep::Zipped);
    // The old backup is replaced only by a complete new one.
    if (int r = tools.LockArchive(zip, target); r != 0) return ToolFailed(tools, "writing " + target, r);
    if (hook) hook(BackupStep::Locked);
    return Status::Ok();
  }();
  (void)printdata::RemoveAll(*work);
  return result;
}

// An empty work_ leaves nothing to remove.
UnpackedBackup::~UnpackedBackup() {
  if (!work_.empty()) (void)printdata::RemoveAll(work_);
}

platform::Result<UnpackedBackup> UnpackBackup(printdata::ArchiveTools& tools, const BackupFolders& folders,
                                              const std::string& source) {
  const std::string tmp = platform::WithTrailingSlash(folders.tmp);
  printdata::RemoveEntriesStartingWith(tmp, "HERSTELLEN.");
  auto work = printdata::MakeUniqueFolder(tmp, "HERSTELLEN.", printdata::FolderAccess::Private);
  if (!work) return work.status();
  // The object exists before any step that can fail, so each early return below removes the work
  // folder through its destructor.
  UnpackedBackup unpacked(*work + "/");
  const std::string zip = *work + "/HERSTELLEN.zip";
  // The source is first turned into a plain zip inside the work folder. That zip is deleted once
  // it is unpacked, leaving only the content.
  if (int r = tools.UnlockArchive(source, zip); r != 0) return ToolFailed(tools, "reading " + source, r);
  (void)tools.SetArchiveTempDir(tmp + kBackupArchiveWorkFolder);
  if (int r = tools.UnzipArchive(zip, unpacked.Content(), tools.ArchivePassword()); r != 0)
    return ToolFailed(tools, "unpacking " + source, r);
  (void)printdata::RemoveAll(zip);
  // One program folder is enough for the backup to count. A backup holding none of them is
  // refused.
  bool holdsAny = false;
  for (const ProgramFolder& f : kFolders) holdsAny = holdsAny || IsFolder(unpacked.Content() + f.name);
  if (!holdsAny) return Status::Fail(source + " holds none of the program's folders");
  return unpacked;
}

Status RestoreBackup(const BackupFolders& folders, const UnpackedBackup& backup, const RestoreParts& parts) {
  struct Swap {
    std::string staged, target;
  };
  std::vector<Swap> swaps;
  auto cleanUp = [&swaps] {
    for (const Swap& s : swaps) (void)printdata::RemoveAll(s.staged);
  };
  for (const ProgramFolder& f : kFolders) {
    const std::string name = f.name;
    // pictures selects BMP, settings selects CONFIG and SERVICE, and data selects DATA and
    // DATAEASY.
    const bool chosen = (parts.pictures && name == "BMP") || (parts.settings && (name == "CONFIG" || name == "SERVICE")) ||
                        (parts.data && (name == "DATA" || name == "DATAEASY"));
    const std::string& target = folders.*(f.path);
    const std::string from = backup.Content() + name;
    // A part the backup does not hold leaves the program's folder alone.
    if (!chosen || target.empty() || !IsFolder(from)) continue;
    auto staged = StageBeside(from, target);
    if (!staged) {
      // Every folder staged so far is removed before any target has been replaced.
      cleanUp();
      return staged.status();
    }
    swaps.push_back({*staged, target});
  }
  Status result = Status::Ok();
  // Every swap is attempted even after one fails; result keeps the first failure. The staged
  // folder is removed after each attempt, whatever its outcome.
  for (const Swap& s : swaps) {
    if (Status swapped = printdata::ReplaceFolder(s.staged, s.target); !swapped && result) result = swapped;
    (void)printdata::RemoveAll(s.staged);
  }
  // After data is restored, each slot folder from 1 to kSlotCount is made to exist in dataEasy.
  // Errors are collected in ec and not reported.
  if (parts.data && IsFolder(folders.dataEasy)) {
    std::error_code ec;
    for (int slot = 1; slot <= printdata::kSlotCount; ++slot)
      fs::create_directories(printdata::SlotFolder(folders.dataEasy, slot), ec);
  }
  return result;
}

}  // namespace app
