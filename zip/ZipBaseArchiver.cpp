/*
 * Holds the archive component's state from opening to closing. An archive can be opened from a
 * file, created in memory before its file is written, or opened over a caller's stream.
 * OpenArchive chooses a mode, builds dirManager over archiveStream, and loads or saves the
 * directory. BeginUpdate takes a snapshot of the directory for rollback, and the outermost
 * EndUpdate and CloseArchive both commit through ForceUpdate. While an archive read from a file is
 * open, SpanningMode is that archive's own, and the caller's setting waits until
 * RestoreCallerSpanning puts it back.
 */
#include "zip/ZipBaseArchiver.h"

#include <stdexcept>

#include "zip/ArchiveTarget.h"
#include "zip/CodePages.h"
#include "zip/EntryCrypto.h"
#include "zip/FileSystem.h"
#include "zip/VolumeMedium.h"
#include "zip/ZipLock.h"
#include "zip/ZipVolumes.h"

namespace zip {

TZipBaseArchiver::TZipBaseArchiver(std::string name) : Name(std::move(name)) {
  // This runs inside the constructor, so the base SetCompMethod is called here, not an override.
  SetCompressionLevel(clFastest);
}

TZipBaseArchiver::~TZipBaseArchiver() {
  try {
    CloseArchive();
  } catch (...) {
    // Nothing can be reported from a destructor; the commit already rolled
    // back whatever it could not finish.
  }
}

void TZipBaseArchiver::Raise(int nativeCode) const { throw EZipException(nativeCode, Name); }

void TZipBaseArchiver::Raise(int nativeCode, const std::vector<FormatArg>& args) const {
  throw EZipException(nativeCode, args, Name);
}

void TZipBaseArchiver::CheckInactive() const {
  // Raises when no archive is open. Callers use it before touching dirManager or archiveStream,
  // which are null while closed.
  if (!Active) Raise(13);
}

void TZipBaseArchiver::CheckInUpdate() const {
  if (UpdateCount > 0) Raise(26);
}

void TZipBaseArchiver::CheckModifySpanning() {
  // A spanned or split archive that already has entries can be changed only inside an update
  // bracket.
  if (SpanningMode != smNone && !GetInUpdate() && dirManager && dirManager->CurrentDirectory.GetCount() > 0)
    Raise(52);
}

void TZipBaseArchiver::SetCompressionLevel(TZipCompressionLevel level) {
  CompressionLevel = level;
  CompressionMode = ModeOfLevel(level);
  SetCompMethod();
}

void TZipBaseArchiver::SetCompressionMode(std::uint8_t mode) {
  // Modes run 0 to 9. The level is derived back from the mode, so the two always agree.
  if (mode > 9) Raise(5);
  CompressionMode = mode;
  CompressionLevel = LevelOfMode(mode);
  SetCompMethod();
}

void TZipBaseArchiver::SetCompMethod() { NewEntryMethod = 0xFFFF; }

std::string TZipBaseArchiver::GetCurrentVersionText() const { return "5.05 "; }

void TZipBaseArchiver::SetPassword(const ByteString& password) { Password = password; }

void TZipBaseArchiver::SetSpanningMode(TZipSpanningMode mode) {
  // Refused while open, because the open archive's own mode may be the one in force.
  if (Active) throw std::runtime_error("Cannot set spanning mode on open archive");
  SpanningMode = mode;
}

TZipSpanningMode TZipBaseArchiver::CallerSpanningMode() const { return modeFromArchive ? modeOfCaller : SpanningMode; }

void TZipBaseArchiver::RestoreCallerSpanning() {
  if (!modeFromArchive) return;
  // The next archive is written as the caller asked, not as the last one
  // read happened to be.
  SpanningMode = modeOfCaller;
  SpanningOptions.AdvancedNaming = namingOfCaller;
  modeFromArchive = false;
}

void TZipBaseArchiver::OpenArchive() {
  if (!InMemory && WideExtractFileName(FileName).empty()) Raise(9);
  std::uint16_t mode = fmCreate;
  // An existing file that cannot be opened for writing is opened read-only with sharing, so it can
  // still be read. A missing file is created.
  if (!InMemory && WideFileExists(FileName)) {
    try {
      TUniFileStream probe(FileName, fmOpenReadWrite | fmShareDenyWrite);
      mode = fmOpenReadWrite | fmShareDenyWrite;
    } catch (const EStreamError&) {
      mode = fmOpenRead | fmShareDenyNone;
    }
  }
  OpenArchive(mode);
}

void TZipBaseArchiver::OpenArchive(std::uint16_t mode) {
  // BeginUpdate allows a spanned or split archive one completed transaction per opening; this
  // resets that allowance.
  TransactionDone = false;
  overlapsKnown = false;
  if (!InMemory && WideExtractFileName(FileName).empty()) Raise(10);
  if (mode != fmCreate && !InMemory && !WideFileExists(FileName)) {
    // On a disk that can be changed, the one holding the archive's end may
    // just not be in the drive yet.
    if (CallerSpanningMode() != smSpanning && !MediumOf().IsRemovable(FileName)) Raise(12, {FileName});
    std::string last;
    bool cancel = false;
    DoOnRequestLastVolume(last, cancel);
    if (cancel || !WideFileExists(FileName)) Raise(45);
  }
  // Memory has nothing to open, so only creation is accepted there.
  if (mode != fmCreate && InMemory) Raise(28);
  // Commits and closes any archive already open, which also gives back the caller's spanning mode
  // before it is saved below.
  CloseArchive();
  ExternalStream = false;
  OpenMode = mode;
  CommitFailed = false;
  PendingCreate = false;
  if (mode == fmCreate) {
    if (!InMemory) {
      // The file is made now (or found writable), so that a folder that
      // refuses it fails here; an archive already there keeps its bytes
      // until the first commit puts the new one in its place.
      CreatedFile = !WideFileExists(FileName);
      // CreatedFile lets CloseArchive write an empty archive over this file even when the first
      // commit failed.
      if (CreatedFile) TUniFileStream made(FileName, fmCreate);
      else TUniFileStream check(FileName, fmOpenWrite);
      PendingCreate = true;
    }
    // A file archive being created is built in memory; VolumeFileName is where a commit or close
    // writes it.
    ownedStream = std::make_unique<TMemoryStream>();
    archiveStream = ownedStream.get();
    VolumeFileName = FileName;
    dirManager = std::make_unique<TZipDirManager>(archiveStream, this, true);
  } else {
    // What the file holds decides the mode until it is closed.
    modeOfCaller = SpanningMode;
    namingOfCaller = SpanningOptions.AdvancedNaming;
    modeFromArchive = true;
    SpanningMode = smNone;
    VolumeInfo.Init();
    ownedStream = std::make_unique<TUniFileStream>(FileName, mode);
    archiveStream = ownedStream.get();
    VolumeFileName = FileName;
    dirManager = std::make_unique<TZipDirManager>(archiveStream, this, false);
    try {
      // On a removable drive the disk present may not hold the end record, so the last disk is
      // asked for before the end record is required.
      if (MediumOf().IsRemovable(FileName) && !EndRecordFound()) InsertLastDisk(mode);
      if (!dirManager->HasCentralDirEnd()) Raise(48);
      if (DetectSplitArchive()) OpenVolumeSet();
      else dirManager->LoadDir();
    } catch (...) {
      // On failure the opening is undone, including the mode taken from the file. Active stays
      // false.
      dirManager.reset();
      ownedStream.reset();
      archiveStream = nullptr;
      volumes = nullptr;
      RestoreCallerSpanning();
      throw;
    }
  }
  Active = true;
  // The handler runs only after Active is set, so it sees an open archive.
  if (AfterOpen) AfterOpen(*this);
}

void TZipBaseArchiver::OpenArchive(TStream& stream, bool create) {
  if (CallerSpanningMode() != smNone) Raise(51);
  CloseArchive();
  ExternalStream = true;
  OpenMode = create ? fmCreate : fmOpenReadWrite;
  archiveStream = &stream;
  // Creating truncates the caller's stream and writes an empty directory into it at once.
  if (create) stream.SetSize(0);
  dirManager = std::make_unique<TZipDirManager>(archiveStream, this, create);
  try {
    if (create) dirManager->SaveDir(false);
    else dirManager->LoadDir();
  } catch (...) {
    // The stream belongs to the caller, so only the directory manager is dropped.
    dirManager.reset();
    archiveStream = nullptr;
    throw;
  }
  Active = true;
  if (AfterOpen) AfterOpen(*this);
}

void TZipBaseArchiver::CloseArchive() {
  // Read-only openings, shared or not, do not report a close-time write error.
  bool writable = OpenMode != fmOpenRead && OpenMode != (fmOpenRead | fmShareDenyNone);
  if (Active) {
    try {
      ForceUpdate();
    } catch (...) {
      // The commit has rolled the archive back already.
    }
    try {
      // A new archive that never got an entry is written as an empty one;
      // one whose first commit failed leaves an archive that was there.
      if (archiveStream && dirManager && archiveStream->Size() == dirManager->PrefixSize &&
          (!CommitFailed || (PendingCreate && CreatedFile))) {
        if (PendingCreate) {
          TReplacementFile file(VolumeFileName, Options.FlushBuffers);
          CopyStreamRange(*archiveStream, 0, dirManager->PrefixSize, file.Stream(),
                          [](TStream& to, const std::uint8_t* d, std::size_t n) { return to.Write(d, n) == n; });
          dirManager->WriteDirectory(file);
          file.Commit();
        } else {
          dirManager->SaveDir(false);
          if (Options.FlushBuffers && !InMemory && !ExternalStream) archiveStream->Flush();
        }
      }
    } catch (...) {
    }
  }
  Active = false;
  UpdateCount = 0;
  dirManager.reset();
  volumes = nullptr;
  RestoreCallerSpanning();
  overlapsKnown = false;
  // Moved out of ownedStream so it is destroyed at the end of this function, after Close has had a
  // chance to report.
  std::unique_ptr<TStream> stream = std::move(ownedStream);
  archiveStream = nullptr;
  ExternalStream = false;
  // A caller's stream is never in ownedStream, so it is neither closed nor destroyed here. All
  // state is already reset, so the archive counts as closed even when this raises.
  if (auto* file = dynamic_cast<TUniFileStream*>(stream.get())) {
    try {
      file->Close();
    } catch (const EStreamError&) {
      // A delayed write error surfaces here; losing it would report a
      // damaged archive as written.
      if (writable) Raise(46);
    }
  }
}

void TZipBaseArchiver::SetActive(bool value) {
  if (value == Active) return;
  // With no arguments, OpenArchive chooses between creating the file and opening it, by whether
  // FileName exists.
  if (value) OpenArchive();
  else CloseArchive();
}

void TZipBaseArchiver::BeginUpdate() {
  if (SpanningMode != smNone && TransactionDone) Raise(62);
  // Only the outermost call opens the archive and takes the rollback snapshot; nested calls only
  // count.
  if (UpdateCount == 0) {
    SetActive(true);
    if (OpenMode == fmOpenRead && !ExternalStream) Raise(32);
    TZipDirArray& dir = dirManager->CurrentDirectory;
    // Pending flags are cleared, so the snapshot that RestoreRollback returns to has no pending
    // work.
    for (int i = 0; i < dir.GetCount(); ++i) dir.GetItemPtr(i)->IsPending = false;
    dirManager->RollbackDirectory.Assign(dir);
    RollbackComment = dirManager->Comment;
  }
  ++UpdateCount;
}

void TZipBaseArchiver::EndUpdate() {
  // An unbalanced EndUpdate is ignored.
  if (UpdateCount <= 0) return;
  // At level 1 the count is not decremented, so the commit runs while the bracket still counts as
  // open.
  if (UpdateCount == 1) {
    TransactionDone = true;
    ForceUpdate();
  } else {
    --UpdateCount;
  }
}

void TZipBaseArchiver::CancelUpdate() {
  // Entries added inside the bracket would otherwise stay listed without
  // data and reach the file with the next directory write.
  if (UpdateCount > 0 && dirManager) RestoreRollback();
  UpdateCount = 0;
  // Overlap results belonged to the directory being discarded.
  overlapsKnown = false;
}

bool TZipBaseArchiver::GetEncrypted() {
  // With entries present the answer comes from the entries; otherwise it is whether a password is
  // set.
  if (Active && dirManager && dirManager->CurrentDirectory.GetCount() > 0) return dirManager->IsEncrypted();
  return !Password.empty();
}

bool TZipBaseArchiver::DirectoryRebuilt() const { return Active && dirManager && dirManager->Rebuilt; }

bool TZipBaseArchiver::GetExists() const { return WideFileExists(FileName); }

std::int64_t TZipBaseArchiver::GetArchiveSize() {
  CheckInactive();
  return archiveStream->Size();
}

int TZipBaseArchiver::GetFileCount() {
  CheckInactive();
  TZipDirArray& dir = dirManager->CurrentDirectory;
  int folders = 0;
  // Folder entries are not counted; e.g. 5 entries of which 2 are folders give 3.
  for (int i = 0; i < dir.GetCount(); ++i)
    if (dir.GetItemPtr(i)->Header.ExternalAttributes & faDirectory) ++folders;
  return dir.GetCount() - folders;
}

void TZipBaseArchiver::SetFileComment(const ByteString& comment) {
  CheckInactive();
  CheckModifySpanning();
  // Here the comment is only stored in the directory, and a later commit or close writes it.
  if (GetInUpdate() || SpanningMode != smNone) {
    dirManager->Comment = comment;
    return;
  }
  // The directory is written anew through a commit like any other change.
  InUpdateBracket([&] { dirManager->Comment = comment; });
}

const ByteString& TZipBaseArchiver::GetFileComment() const {
  // A closed archive returns an empty static string, so the reference stays valid.
  static const ByteString none;
  return dirManager ? dirManager->Comment : none;
}

void TZipBaseArchiver::Lock() { ZipLibraryLock().lock(); }
void TZipBaseArchiver::Unlock() { ZipLibraryLock().unlock(); }

void TZipBaseArchiver::SetInMemory(bool value) {
  if (value == InMemory) return;
  if (!Active) {
    InMemory = value;
    return;
  }
  // Leaving memory commits pending changes, copies the memory image whole into FileName, then
  // reopens from that file.
  if (!value) {
    if (FileName.empty()) Raise(29);
    ForceUpdate();
    {
      TReplacementFile file(FileName, Options.FlushBuffers);
      archiveStream->SetPosition(0);
      file.Stream().CopyFrom(*archiveStream, -1);
      file.Commit();
    }
    CloseArchive();
  } else {
    // Entering memory closes the file archive. OpenArchive then creates a new empty archive in
    // memory, so the file's entries are not carried over.
    CloseArchive();
  }
  InMemory = value;
  OpenArchive();
}

void TZipBaseArchiver::ResetCounters() {
  ProcessedFiles = TotalFiles = 0;
  TotalBytes = DoneBytes = CurrentFileDone = CurrentFileSize = 0;
}

bool TZipBaseArchiver::WriteToStreamWithOnDiskFull(TStream& stream, const void* buffer, std::size_t count) {
  // The start position is kept so that a partly written buffer is written again from its start
  // after each answer that does not cancel.
  std::int64_t position = stream.Position();
  for (;;) {
    if (stream.Write(buffer, count) == count) return true;
    bool cancel = false;
    DoOnDiskFull(0, FileName, cancel);
    if (cancel) {
      // Set so that callers further up see the cancel, not only this false result.
      CancelRequested = true;
      return false;
    }
    stream.SetPosition(position);
  }
}

void TZipBaseArchiver::WriteBufferToStream(TStream& stream, const void* buffer, std::size_t count) {
  // Unlike WriteToStreamWithOnDiskFull, a short write fails at once with no event.
  if (stream.Write(buffer, count) != count) Raise(46);
}

// Uses the component's own dialogs when set, else DefaultDialogs().
TZipDefaultDialogs* TZipBaseArchiver::DialogHandler() const { return Dialogs ? Dialogs : DefaultDialogs(); }

}  // namespace zip
