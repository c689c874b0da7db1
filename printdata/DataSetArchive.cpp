/*
 * Moves a print group between memory and a locked archive file through a private work folder under
 * the temp directory. Saving writes the group file into a staging folder, zips it with the archive
 * password and locks the zip into the target. Loading reverses this: it unlocks, unzips and reads
 * the first group file found. WorkFolder first clears leftovers with the same prefix and removes
 * its folder when the operation ends, unless Keep was called. The optional hook is told after each
 * finished save step.
 */
#include "printdata/DataSetArchive.h"

#include "platform/PathText.h"
#include "printdata/DataSetNames.h"
#include "printdata/FolderTree.h"
#include "printdata/Init.h"

namespace printdata {
namespace {

using platform::Status;

// Joins the step, the tool's return code and, when there is one, the tool's last error text, e.g.
// "packing the data set failed (3): text".
Status ToolFailed(const ArchiveTools& tools, const std::string& step, int code) {
  std::string text = step + " failed (" + std::to_string(code) + ")";
  if (const std::string why = tools.LastErrorText(); !why.empty()) text += ": " + why;
  return Status::Fail(text);
}

// The work folder of one operation; removed with the object unless kept.
class WorkFolder {
 public:
  WorkFolder(const std::string& tmpDir, const char* prefix) {
    // What an interrupted run left behind goes first.
    RemoveEntriesStartingWith(tmpDir, prefix);
    auto made = MakeUniqueFolder(tmpDir, prefix, FolderAccess::Private);
    // The trailing "/" lets callers append names directly; an empty path_ is what ok() reports as
    // failure.
    if (made) path_ = *made + "/";
    else error_ = made.error();
  }
  ~WorkFolder() {
    // Removal errors are ignored; an empty path_ means no folder was made.
    if (!keep_ && !path_.empty()) (void)RemoveAll(path_);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  void Keep() { keep_ = true; }

 private:
  std::string path_, error_;
  bool keep_ = false;
};

}  // namespace

Status SaveDataSetArchive(ArchiveTools& tools, const std::string& tmpDir, PrintGroup& group, int count,
                          const std::string& target, const SaveStepHook& hook) {
  const std::string tmp = platform::WithTrailingSlash(tmpDir);
  WorkFolder work(tmp, kSaveWorkPrefix);
  if (!work.ok()) return Status::Fail(work.error());
  const std::string staging = work.path() + "GP/";
  const std::string zip = work.path() + "GP.zip";

  // Each step stops the save at its first failure, and every return removes the work folder
  // through WorkFolder's destructor.
  if (Status saved = GroupSave(group, count, staging + "GP." + kGroupExtension); !saved) return saved;
  if (hook) hook(SaveStep::GroupWritten);
  (void)tools.SetArchiveTempDir(tmp + kDataSetArchiveWorkFolder);
  // Zips every file of the staging folder with the archive password; any nonzero return is a
  // failure.
  if (int r = tools.ZipToArchive(staging + "*.*", zip, "", tools.ArchivePassword(), 0); r != 0)
    return ToolFailed(tools, "packing the data set", r);
  if (hook) hook(SaveStep::Zipped);
  // What a save killed while writing left beside the target goes now.
  RemoveEntriesStartingWith(FolderOf(target), FileNameOf(target) + ".~");
  // Locked is reported only after LockArchive has written the target.
  if (int r = tools.LockArchive(zip, target); r != 0) return ToolFailed(tools, "writing " + target, r);
  if (hook) hook(SaveStep::Locked);
  return Status::Ok();
}

platform::Result<LoadedGroup> ReadGroupFile(const std::string& path, PrintGroup& group) {
  // The group is reset before GroupLoad fills it and sets the number of texts read.
  GroupInit(group);
  LoadedGroup loaded;
  auto report = GroupLoad(path, group, loaded.Count);
  if (!report) return report.status();
  loaded.Report = std::move(*report);
  return loaded;
}

platform::Result<LoadedGroup> LoadGroupFile(const std::string& path, PrintGroup& group) {
  auto loaded = ReadGroupFile(path, group);
  // Unlike ReadGroupFile, a file that loads but holds zero texts counts as a failure.
  if (loaded && loaded->Count < 1) return Status::Fail("\"" + path + "\" holds no print text");
  return loaded;
}

platform::Result<LoadedGroup> LoadDataSetArchive(ArchiveTools& tools, const std::string& tmpDir,
                                                 const std::string& path, PrintGroup& group) {
  const std::string tmp = platform::WithTrailingSlash(tmpDir);
  WorkFolder work(tmp, kLoadWorkPrefix);
  if (!work.ok()) return Status::Fail(work.error());
  const std::string zip = work.path() + "GP.zip";
  const std::string extracted = work.path() + "GP/";

  // The locked file is unlocked into GP.zip in the work folder, then unpacked into GP/ beside it.
  if (int r = tools.UnlockArchive(path, zip); r != 0) return ToolFailed(tools, "reading " + path, r);
  (void)tools.SetArchiveTempDir(tmp + kDataSetArchiveWorkFolder);
  if (int r = tools.UnzipArchive(zip, extracted, tools.ArchivePassword()); r != 0)
    return ToolFailed(tools, "unpacking " + path, r);
  (void)RemoveAll(zip);
  // Only the first file with the group extension is read.
  const std::string name = FindFirstFile(extracted, kGroupExtension);
  if (name.empty()) return Status::Fail(path + " holds no group file");
  auto loaded = LoadGroupFile(extracted + name, group);
  // On failure, the extracted files go with the work folder.
  if (!loaded) return loaded;
  // The extracted files stay until the next read.
  work.Keep();
  return loaded;
}

}  // namespace printdata
