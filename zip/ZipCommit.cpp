// The commit of an update bracket: writes the new form of the archive into
// a new file (or memory, or a new set of volumes) from the old one: entries
// before the first change as one raw copy, new and replaced entries packed,
// kept ones copied as they are, then the directory. Only a complete new
// form replaces the archive; a failure or a cancel drops it and leaves the
// archive as it was.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "zip/ArchiveTarget.h"
#include "zip/CodePages.h"
#include "zip/EntryCrypto.h"
#include "zip/EntryPacking.h"
#include "zip/FileSystem.h"
#include "zip/PackAhead.h"
#include "zip/StreamStage.h"
#include "zip/ZipBaseArchiver.h"
#include "zip/ZipPaths.h"
#include "zip/ZipVolumes.h"

namespace zip {
namespace {

// Pending entries whose data is packed anew; the others are copied.
bool Rewrites(const TDirItem& e) {
  // Entries that are not pending are always copied. A pending rename is copied as well, but
  // CopyEntry gives it a new local header.
  return e.IsPending && e.PendingOperation != poRename && e.PendingOperation != poChangeAttr &&
         e.PendingOperation != poChangeComment && e.PendingOperation != poMerge;
}

// What the manager holds about the file besides the entries; a commit that
// does not go through puts it back.
struct DirState {
  std::int64_t DirectoryOffset;
  TZipCentralDirEnd EndRecord;
  TZip64CentralDirEnd Zip64EndRecord;
  TZip64CentralDirEndLocator Zip64Locator;
  bool HasZip64;
  // Taken before the target is made, because writing the directory changes these fields in the
  // manager.
  explicit DirState(const TZipDirManager& m)
      : DirectoryOffset(m.DirectoryOffset),
        EndRecord(m.EndRecord),
        Zip64EndRecord(m.Zip64EndRecord),
        Zip64Locator(m.Zip64Locator),
        HasZip64(m.HasZip64) {}
  void Restore(TZipDirManager& m) const {
    m.DirectoryOffset = DirectoryOffset;
    m.EndRecord = EndRecord;
    m.Zip64EndRecord = Zip64EndRecord;
    m.Zip64Locator = Zip64Locator;
    m.HasZip64 = HasZip64;
  }
};

// Keeps a local header of `length` bytes in one volume and notes in the
// entry where it starts.
void PlaceHeader(TArchiveTarget& target, std::uint64_t length, TDirItem& entry) {
  // Disk and offset are read only after KeepTogether, so they point to where the header really
  // starts.
  target.KeepTogether(length);
  entry.SetDiskNumberStart(target.Disk());
  entry.SetLocalHeaderOffset(static_cast<std::uint64_t>(target.Offset()));
}

}  // namespace

// The folder is TempDir, then TMPDIR if it is set and not empty, then /tmp. mkstemp replaces the
// six X's with a unique suffix and creates the file. The descriptor is closed but the file stays,
// and its name is returned. If the file cannot be created, error 19 is raised with the pattern.
std::string TZipBaseArchiver::GetTempFileName() {
  std::string folder = TempDir;
  if (folder.empty()) {
    const char* env = ::getenv("TMPDIR");
    folder = env && *env ? env : "/tmp";
  }
  std::string pattern = AddTrailingBackslash(folder) + "FCXXXXXX";
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) Raise(19, {pattern});
  ::close(fd);
  return pattern;
}

// Without volumes, the local header offset is already the position in the archive stream. With
// volumes, Position maps a disk and offset to a place in the whole set.
std::int64_t TZipBaseArchiver::EntryPosition(const TDirItem& entry) const {
  if (!volumes) return static_cast<std::int64_t>(entry.LocalHeaderOffset());
  // A disk number of 0xFFFF means the real number is in the zip64 values.
  const std::uint32_t disk =
      entry.Header.DiskNumberStart == 0xFFFF ? entry.Zip64Values.DiskNumberStart : entry.Header.DiskNumberStart;
  return volumes->Position(disk, entry.LocalHeaderOffset(), TZipFileHeader::kSize);
}

std::unique_ptr<TArchiveTarget> TZipBaseArchiver::MakeCommitTarget(std::int64_t origin) {
  // Order of precedence: a volume set, then a repair path, then the caller's stream rewritten in
  // place from origin, then memory, then a replacement of the archive file.
  if (SpanningMode != smNone) return MakeVolumeTarget();
  if (!CommitPath.empty()) return std::make_unique<TReplacementFile>(CommitPath, Options.FlushBuffers);
  if (ExternalStream) return std::make_unique<TInPlaceTarget>(*archiveStream, origin);
  if (InMemory) return std::make_unique<TMemoryTarget>();
  return std::make_unique<TReplacementFile>(VolumeFileName, Options.FlushBuffers);
}

void TZipBaseArchiver::AdoptTarget(TArchiveTarget& target) {
  PendingCreate = false;
  // File and memory targets hand over their stream, which becomes the archive stream.
  if (auto* file = dynamic_cast<TReplacementFile*>(&target)) {
    ownedStream = file->TakeStream();
    archiveStream = ownedStream.get();
  } else if (auto* memory = dynamic_cast<TMemoryTarget*>(&target)) {
    ownedStream = memory->TakeStream();
    archiveStream = ownedStream.get();
  } else if (dynamic_cast<TInPlaceTarget*>(&target)) {
    // The caller's stream holds the new form already.
  } else if (auto* set = dynamic_cast<TVolumeTarget*>(&target)) {
    // The last number is zero-based, so three volumes give LastNumber 2.
    VolumeInfo.LastNumber = static_cast<std::int32_t>(set->Volumes()) - 1;
    // Spanned volumes went away with their disks; split ones are read back
    // as they now lie in their folder.
    if (SpanningMode == smSpanning) AdoptSpannedSet(set->Sizes());
    else OpenVolumeSet();
    // A volume set is reopened by the calls above, so the manager's stream is not set here.
    return;
  }
  // From here on, the directory manager reads from the adopted stream.
  dirManager->ArchiveStream = archiveStream;
}

void TZipBaseArchiver::RestoreRollback() {
  // Puts the directory and comment back as they were when the bracket began.
  dirManager->CurrentDirectory.Assign(dirManager->RollbackDirectory);
  dirManager->Comment = RollbackComment;
}

// Closes the update bracket and writes the new form. It first counts pending entries for progress
// and finds the first index where the new directory differs from the old one. Then it picks the
// target, copies the unchanged prefix, packs or copies each entry from there on, and writes the
// directory. The new form is adopted only if nothing aborted or cancelled; otherwise the
// directory, comment and manager state go back to how they were before.
void TZipBaseArchiver::ForceUpdate() {
  // Nothing is done outside a bracket or without a directory manager. Once past this check, the
  // bracket is closed whatever follows.
  if (UpdateCount <= 0 || !dirManager) return;
  UpdateCount = 0;
  ResetCounters();
  CancelRequested = false;
  ReportProgress = true;
  overlapsKnown = false;
  TZipDirArray& dir = dirManager->CurrentDirectory;
  TZipDirArray& old = dirManager->RollbackDirectory;

  int firstPending = -1;
  for (int i = 0; i < dir.GetCount(); ++i) {
    const TDirItem* e = dir.GetItemPtr(i);
    if (!e->IsPending) continue;
    if (firstPending < 0) firstPending = i;
    // Only pending entries count toward the overall progress totals.
    ++TotalFiles;
    TotalBytes += static_cast<std::int64_t>(e->UncompressedSize());
  }
  // Finds the first index whose name differs from the old directory, or which is pending. For
  // example, old A,B,C and new A,B',C with B' pending give 1. Old A,B and new A,B,C give 2.
  int first = std::min(old.GetCount(), dir.GetCount());
  for (int i = 0; i < first; ++i) {
    if (old.GetItemPtr(i)->StoredName != dir.GetItemPtr(i)->StoredName || dir.GetItemPtr(i)->IsPending) {
      first = i;
      break;
    }
  }
  // Nothing changed: the archive stays as it is.
  if (firstPending < 0 && first == old.GetCount() && first == dir.GetCount() && dirManager->Comment == RollbackComment &&
      CommitPath.empty())
    return;
  // A new set of volumes, or a repaired archive, is written whole.
  const bool whole = SpanningMode != smNone || !CommitPath.empty();
  // A whole rewrite copies entries from the first one on.
  if (whole) first = 0;
  // The operation reported for overall progress is that of the first pending entry, or delete when
  // the change is only removals or reordering.
  auto operation = static_cast<TZipProcessOperation>(firstPending >= 0 ? dir.GetItemPtr(firstPending)->PendingOperation
                                                                        : static_cast<std::uint8_t>(poDelete));
  DoOnOverallProgress(0, operation, ppStart, CancelRequested);
  if (CancelRequested) {
    RestoreRollback();
    CommitFailed = true;
    return;
  }
  // Everything before P stays as it is and is copied in one piece.
  std::int64_t origin = whole ? (CommitPath.empty() ? dirManager->PrefixSize : 0) : 0;
  // For a partial rewrite, the prefix ends at the old header of the first changed entry. If no old
  // entry changed, it ends at the old directory, so new entries follow the old ones. An empty old
  // archive keeps just its prefix.
  if (!whole) {
    if (first < old.GetCount()) origin = EntryPosition(*old.GetItemPtr(first));
    else origin = old.GetCount() > 0 ? dirManager->DirectoryOffset : dirManager->PrefixSize;
  }

  // Restored on every path that drops the target.
  const DirState before(*dirManager);
  std::unique_ptr<TArchiveTarget> target;
  try {
    // If no target can be made, the bracket is rolled back and the error goes on to the caller.
    target = MakeCommitTarget(origin);
  } catch (...) {
    RestoreRollback();
    CommitFailed = true;
    throw;
  }
  // Where kept entries are copied from: the old archive, or the old bytes
  // that an in-place rewrite keeps aside.
  auto* inPlace = dynamic_cast<TInPlaceTarget*>(target.get());
  // In place, the old bytes start at origin, so every copy position is shifted by origin. For
  // example, an entry at 5000 with origin 4000 is read at 1000.
  copySource = inPlace ? &inPlace->OldBytes() : archiveStream;
  copyShift = inPlace ? origin : 0;
  // The entries to pack, in the writer's order; helpers take those that are
  // files or streams of the entry's own, and small enough.
  std::vector<PackAhead::Slot> slots;
  // Slots are built in the same order the write loop meets rewritten entries, so slot k belongs to
  // the k-th rewritten entry.
  std::size_t eligible = 0;
  for (int i = first; i < dir.GetCount(); ++i) {
    const TDirItem& e = *dir.GetItemPtr(i);
    if (!Rewrites(e)) continue;
    PackAhead::Slot slot;
    slot.request = RequestFor(e, UsePkSignatures, EncryptionMethod, Name);
    slot.estimate = e.UncompressedSize() + 64;
    slot.eligible = !e.IsFolder() && (e.SourceStream ? e.OwnsSourceStream : !e.SourcePath.empty()) &&
                    e.UncompressedSize() <= PackAhead::kLargestEntry;
    if (slot.eligible) ++eligible;
    slots.push_back(std::move(slot));
  }
  // The helper count depends on how many slots are eligible.
  PackAhead ahead(std::move(slots), PackAhead::HelpersFor(PackThreads, eligible));

  bool aborted = false;
  std::exception_ptr failure;
  std::vector<std::string> movedFiles, movedFolders;
  try {
    // The unchanged prefix [0, origin) goes over in one piece. A failed copy stops the loop by way
    // of the cancel flag.
    if (!inPlace && origin > 0 && !CopyStreamRange(*archiveStream, 0, origin, target->Stream(), DiskFullWriter()))
      CancelRequested = true;
    int i = first;
    std::size_t slot = 0;
    while (i < dir.GetCount() && !CancelRequested) {
      TDirItem* entry = dir.GetItemPtr(i);
      const bool rewrite = Rewrites(*entry);
      std::optional<PackedEntry> packed;
      // Each rewritten entry takes its slot once, even when it is retried. WriteEntry empties the
      // slot, so a retry packs from the source again.
      if (rewrite) packed = ahead.Take(slot++);
      TZipAction action = fxaIgnore;
      bool written = true;
      // A merged entry is only copied, but it still gets start and end file events.
      const bool merged = entry->IsPending && entry->PendingOperation == poMerge;
      if (merged) {
        DoOnFileProgress(entry->StoredName, 0, poMerge, ppStart, CancelRequested);
        if (CancelRequested) break;
      }
      // Only a rewritten entry is retried, and only while the failure handler asks for a retry.
      do {
        action = fxaIgnore;
        if (rewrite) written = WriteEntry(i, *target, packed, action, failure);
        else CopyEntry(i, *target);
      } while (rewrite && !written && action == fxaRetry && !CancelRequested);
      if (merged) DoOnFileProgress(dir.GetItemPtr(i)->StoredName, 100, poMerge, ppEnd, CancelRequested);
      if (action == fxaAbort) aborted = true;
      if (aborted || CancelRequested) break;
      if (written) {
        ++ProcessedFiles;
        ++i;
        continue;
      }
      // Written in part and let pass: a new entry goes, a replaced one keeps
      // its old form.
      ++SkippedCount;
      // After the entry is let pass, was receives its index in the old directory.
      int was = -1;
      if (!old.FileExists(entry->StoredName, was)) {
        // Deleting shifts the next entry into index i, so i does not advance.
        dir.DeleteItem(i);
      } else {
        // The old entry is put back in place, and its old bytes are copied as they are.
        dir.SetItem(i, *old.GetItemPtr(was));
        dir.GetItemPtr(i)->IsPending = false;
        CopyEntry(i, *target);
        ++i;
      }
    }
    // Helpers are stopped before the directory is written, whether the loop finished or broke off.
    ahead.Stop();
    // Move sources are gathered while the pending flags still say which entries were moves.
    for (int k = 0; k < dir.GetCount(); ++k) {
      const TDirItem* e = dir.GetItemPtr(k);
      if (e->IsPending && e->PendingOperation == poMove && !e->SourcePath.empty())
        (e->IsFolder() ? movedFolders : movedFiles).push_back(e->SourcePath);
    }
    if (!aborted && !CancelRequested) {
      // The directory goes in only after every entry is in place. Commit and adoption follow, and
      // only then does the new form replace the archive.
      dirManager->WriteDirectory(*target);
      target->Commit();
      AdoptTarget(*target);
    }
  } catch (...) {
    // On any exception the helpers are stopped, the target is dropped, and both the manager state
    // and the directory are restored before rethrowing.
    ahead.Stop();
    target.reset();
    before.Restore(*dirManager);
    RestoreRollback();
    CommitFailed = true;
    throw;
  }
  // An abort or cancel drops the target the same way without an exception. The exception is
  // rethrown only for an abort that kept one.
  if (aborted || CancelRequested) {
    target.reset();
    before.Restore(*dirManager);
    RestoreRollback();
    CommitFailed = true;
    // An entry that failed and was not let pass fails the whole commit.
    if (aborted && failure) std::rethrow_exception(failure);
    return;
  }
  // The new form is in place, so no entry stays pending or points to a raw source.
  for (int k = 0; k < dir.GetCount(); ++k) {
    TDirItem* e = dir.GetItemPtr(k);
    e->IsPending = false;
    e->RawSource = nullptr;
  }
  // Move sources are deleted only after the new form is adopted. A failed commit keeps them.
  DeleteMovedSources(movedFiles, movedFolders);
  DoOnOverallProgress(100, operation, ppEnd, CancelRequested);
}

// Writes the local header with placeholder CRC and compressed size, then packs the data, then goes
// back to patch the header. A target that cannot seek gets a spool, which PlaceRecord copies over
// whole. The return value is true when the entry is complete. On an EZipException, the partial
// entry is removed and the failure handler sets action.
bool TZipBaseArchiver::WriteEntry(int index, TArchiveTarget& target, std::optional<PackedEntry>& packed,
                                  TZipAction& action, std::exception_ptr& failure) {
  TDirItem& entry = *dirManager->CurrentDirectory.GetItemPtr(index);
  const auto operation = static_cast<TZipProcessOperation>(entry.PendingOperation);
  const bool fromFile = operation == poAdd || operation == poMove;
  const WideString eventName = fromFile && !entry.SourcePath.empty() ? W(entry.SourcePath) : entry.StoredName;
  // A volume set takes each entry whole once it is written: it goes to a
  // spool first, where its header can be completed (a temporary file for a
  // large one).
  std::unique_ptr<TStream> spool;
  // Entries larger than the helpers' limit spool to a temporary file; smaller ones spool to
  // memory.
  if (!target.Seekable()) {
    if (entry.UncompressedSize() > PackAhead::kLargestEntry) {
      const std::string name = GetTempFileName();
      spool = std::make_unique<TUniFileStream>(name, fmOpenReadWrite);
      WideDeleteFile(name);  // gone with its last handle
    } else {
      spool = std::make_unique<TMemoryStream>();
    }
  }
  TStream& out = spool ? *spool : target.Stream();
  const std::int64_t start = out.Position();
  // Emptying the caller's slot makes a retry open the source itself.
  std::optional<PackedEntry> mine = std::move(packed);
  packed.reset();
  try {
    SetCompMethod();
    DoOnFileProgress(eventName, 0, operation, ppStart, CancelRequested);
    if (CancelRequested) return false;
    const bool folder = entry.IsFolder();
    ByteString name;
    // Bit 0x0800 in the flags follows EncodeEntryName's result.
    if (EncodeEntryName(entry.StoredName, Options.OEMFileNames, name)) entry.Header.Flags |= 0x0800;
    else entry.Header.Flags &= ~0x0800;
    const PackRequest request = RequestFor(entry, UsePkSignatures, EncryptionMethod, Name);
    // A helper's failure is raised here, so it reaches the same failure handler as a local one.
    if (mine && mine->failure) std::rethrow_exception(mine->failure);
    OpenedSource source;
    std::int64_t size = 0;
    if (!folder) {
      if (mine) {
        size = mine->size;
      } else {
        source.Open(request);
        size = source.size;
      }
    }
    TZipCentralDir& h = entry.Header;
    // In a spool its place in the volumes is known when it is placed.
    if (spool) entry.SetLocalHeaderOffset(0);
    else entry.SetLocalHeaderOffset(static_cast<std::uint64_t>(start), Zip64Mode == zmAlways);
    // A size of 0xFFFFFFFF or more, or Zip64Mode zmAlways, puts the marker 0xFFFFFFFF in the
    // 32-bit field and the real size in zip64. For example, a 5 GiB file gets the marker.
    const bool bigSource = size >= 0xFFFFFFFFLL || Zip64Mode == zmAlways;
    if (bigSource) {
      entry.NeedsZip64 = true;
      h.UncompressedSize = 0xFFFFFFFF;
      entry.Zip64Values.UncompressedSize = static_cast<std::uint64_t>(size);
    } else if (!folder) {
      h.UncompressedSize = static_cast<std::uint32_t>(size);
    }
    // A zip64 entry with zip64 disabled raises error 43.
    if (entry.NeedsZip64 && Zip64Mode == zmDisabled) Raise(43, {entry.SourcePath});
    // An empty file is stored with method 0.
    if (!folder && size == 0) h.Method = entry.ActualMethod = 0;
    const bool aes = !folder && UsePkSignatures && IsAes(EncryptionMethod) && !entry.EntryPassword.empty();
    // The local zip64 field follows the marker, which is also set under zmAlways.
    const bool localZip64 = h.UncompressedSize == 0xFFFFFFFF;
    h.VersionMadeBy = h.VersionNeeded = VersionFor(entry.NeedsZip64 || bigSource);
    entry.ExtraBlocks.clear();
    if (UnicodeFilenames) entry.ExtraBlocks.push_back(UnicodeNameField(entry.StoredName));
    if (aes) {
      entry.ExtraBlocks.push_back(AesExtraField(KeyBitsOf(EncryptionMethod), entry.ActualMethod));
      // AES entries carry method 99 in the header, and the real method goes in the AES extra
      // field.
      h.Method = 99;
      entry.CipherKind = static_cast<std::uint8_t>(EncryptionMethod);
    }
    std::vector<std::uint8_t> local(TZipFileHeader::kSize);
    TZipFileHeader lh;
    lh.Signature = UsePkSignatures ? kLocalHeaderSig : kAltLocalHeaderSig;
    lh.VersionNeeded = h.VersionNeeded;
    lh.Flags = h.Flags;
    lh.Method = h.Method;
    lh.Time = h.Time;
    lh.Date = h.Date;
    // Placeholders, patched once the data is written. Folders keep CRC 0.
    lh.Crc32 = folder ? 0 : 0xFFFFFFFF;
    lh.CompressedSize = 0;
    lh.UncompressedSize = h.UncompressedSize;
    lh.NameLength = static_cast<std::uint16_t>(name.size());
    // The extra length counts the zip64 field plus a 4-byte id-and-length header and the data of
    // each block.
    std::size_t extraLength = localZip64 ? kLocalZip64FieldSize : 0;
    for (const auto& b : entry.ExtraBlocks) extraLength += 4 + b.Data.size();
    lh.ExtraLength = static_cast<std::uint16_t>(extraLength);
    lh.Pack(local.data());
    local.insert(local.end(), name.begin(), name.end());
    // Remembers where the zip64 field starts so it can be patched after the data.
    const std::size_t zip64At = local.size();
    if (localZip64) local.resize(local.size() + kLocalZip64FieldSize, 0);
    for (const auto& b : entry.ExtraBlocks) AppendExtraField(local, b);
    WriteBufferToStream(out, local.data(), local.size());
    if (!folder) {
      // Data packed by a helper is written as is; otherwise the source is packed here.
      bool complete = mine ? WritePackedEntry(*mine, out, entry)
                           : InternalCompressFile(*source.stream, size, out, entry, request);
      source.Rewind(request);
      if (complete) {
        lh.Crc32 = h.Crc32;
        lh.CompressedSize = h.CompressedSize;
        lh.Method = h.Method;
        // Rewrites only the fixed header, name and zip64 field. The other extra blocks are
        // unchanged. For example, a 10-byte name with zip64 rewrites kSize + 10 +
        // kLocalZip64FieldSize bytes.
        lh.Pack(local.data());
        if (localZip64) StoreLocalZip64Field(&local[zip64At], entry.UncompressedSize(), entry.CompressedSize());
        std::int64_t end = out.Position();
        out.SetPosition(start);
        WriteBufferToStream(out, local.data(), zip64At + (localZip64 ? kLocalZip64FieldSize : 0));
        out.SetPosition(end);
      }
    }
    if (CancelRequested) return false;
    // Leaves the stream at its end, past the data, for the next entry.
    out.Seek(0, SeekOrigin::End);
    // A spooled entry is now complete and is copied into the target as one record.
    if (spool) PlaceRecord(target, *spool, local.size(), entry);
    DoOnFileProgress(eventName, 100, operation, ppEnd, CancelRequested);
    return true;
  } catch (const EZipException& e) {
    if (!spool) {
      // Cuts the stream back to the entry's start, so the failed entry leaves no bytes. A spool is
      // simply dropped.
      out.SetSize(start);
      out.SetPosition(start);
    }
    DoOnProcessFileFailure(eventName, operation, e.NativeCode, e.MessageIndex, e.what(), action);
    // Only an abort keeps the error, for ForceUpdate to rethrow after rolling back.
    if (action == fxaAbort) failure = std::current_exception();
    return false;
  }
}

// Packs the source through the entry's cipher into the destination, with a disk-full-aware stage.
// The callback reports progress and returns false to stop packing once a cancel is asked for.
bool TZipBaseArchiver::InternalCompressFile(TStream& source, std::int64_t size, TStream& destination,
                                            TDirItem& entry, const PackRequest& request) {
  const auto operation = static_cast<TZipProcessOperation>(entry.PendingOperation);
  const WideString eventName = entry.SourcePath.empty() ? entry.StoredName : W(entry.SourcePath);
  std::unique_ptr<EntryEncryptor> cipher = MakeEntryCipher(request, source, size);
  PackSettings settings;
  settings.method = entry.ActualMethod;
  settings.level = entry.LevelCode;
  settings.blockSize = BlockSizeOfMode(entry.LevelCode);
  settings.cipher = cipher.get();
  StreamStage sink(destination, DiskFullWriter());
  PackedSizes sizes = PackEntryData(source, size, settings, sink, [&](std::int64_t done) {
    if (ReportProgress) {
      // The file percent is done over size, so 250 of 1000 gives 25. An empty file reports 0.
      DoOnFileProgress(eventName, size ? 100.0 * static_cast<double>(done) / static_cast<double>(size) : 0, operation,
                       ppProcess, CancelRequested);
      // DoneBytes holds the sizes of the entries finished so far. With no total to measure
      // against, 50 is reported.
      double overall =
          TotalBytes ? 100.0 * static_cast<double>(DoneBytes + done) / static_cast<double>(TotalBytes) : 50;
      DoOnOverallProgress(overall, operation, ppProcess, CancelRequested);
    }
    return !CancelRequested;
  });
  return ApplyPackedSizes(entry, sizes, size, CancelRequested);
}

// Writes data already packed by a helper in pieces of 0x100000 bytes, with the same progress
// events as packing. For example, 2.5 MiB goes out as 1, 1 and 0.5 MiB.
bool TZipBaseArchiver::WritePackedEntry(PackedEntry& packed, TStream& destination, TDirItem& entry) {
  const auto operation = static_cast<TZipProcessOperation>(entry.PendingOperation);
  const WideString eventName = entry.SourcePath.empty() ? entry.StoredName : W(entry.SourcePath);
  const std::size_t total = packed.data.size();
  constexpr std::size_t kPiece = 0x100000;
  bool taken = true;
  // The loop runs once even for empty data, so progress is reported and a cancel is seen.
  for (std::size_t done = 0; done < total || done == 0; done += kPiece) {
    if (ReportProgress) {
      const double part = total ? static_cast<double>(done) / static_cast<double>(total) : 0;
      DoOnFileProgress(eventName, 100.0 * part, operation, ppProcess, CancelRequested);
      // The overall share scales this entry's uncompressed size by the written fraction.
      double overall = TotalBytes ? 100.0 * (static_cast<double>(DoneBytes) + part * static_cast<double>(packed.size)) /
                                        static_cast<double>(TotalBytes)
                                  : 50;
      DoOnOverallProgress(overall, operation, ppProcess, CancelRequested);
    }
    if (CancelRequested) {
      taken = false;
      break;
    }
    if (total == 0) break;
    const std::size_t n = std::min(kPiece, total - done);
    if (!WriteToStreamWithOnDiskFull(destination, packed.data.data() + done, n)) {
      taken = false;
      break;
    }
  }
  PackedSizes sizes = packed.sizes;
  // Packing may have finished, but the entry counts as complete only if every piece was written.
  sizes.complete = sizes.complete && taken;
  return ApplyPackedSizes(entry, sizes, packed.size, CancelRequested);
}

bool TZipBaseArchiver::ApplyPackedSizes(TDirItem& entry, const PackedSizes& sizes, std::int64_t size,
                                        bool cancelled) {
  // Counted before any check, so overall progress moves even for an incomplete entry.
  DoneBytes += size;
  const bool aes = !entry.EntryPassword.empty() && UsePkSignatures && IsAes(EncryptionMethod);
  TZipCentralDir& h = entry.Header;
  h.Crc32 = sizes.crc;
  const std::uint64_t compressed = sizes.written;
  // Either size reaching 0xFFFFFFFF, or zmAlways, moves both sizes to zip64.
  const bool big = compressed >= 0xFFFFFFFFull || static_cast<std::uint64_t>(size) >= 0xFFFFFFFFull ||
                   Zip64Mode == zmAlways;
  if (big) {
    entry.NeedsZip64 = true;
    h.CompressedSize = h.UncompressedSize = 0xFFFFFFFF;
    entry.Zip64Values.CompressedSize = compressed;
    entry.Zip64Values.UncompressedSize = static_cast<std::uint64_t>(size);
    // The fields are set before the raise for a disabled zip64.
    if (Zip64Mode == zmDisabled) Raise(41, {entry.SourcePath});
  } else {
    h.CompressedSize = static_cast<std::uint32_t>(compressed);
    h.UncompressedSize = static_cast<std::uint32_t>(size);
  }
  // An empty entry gets method 0 only when UsePkSignatures is set.
  if (size == 0 && UsePkSignatures) {
    entry.ActualMethod = 0;
    // An empty AES entry keeps method 99 with the real method 0 in its
    // 0x9901 field, as other tools write and expect it.
    if (!aes) h.Method = 0;
  }
  if (sizes.complete) return true;
  if (cancelled || CancelRequested) return false;
  // Reading all the input without completing means the write side gave up. Any other shortfall
  // raises error 34 with the expected and read byte counts.
  if (sizes.read == static_cast<std::uint64_t>(size)) return false;  // the archive gave up (disk full, cancelled)
  Raise(34, {static_cast<std::int64_t>(size), static_cast<std::int64_t>(sizes.read)});
}

// Copies a kept entry's local header and data as they are. A pending rename gets a new header. A
// raw source is read at the offset stored in the entry; otherwise copySource is read, shifted by
// copyShift.
void TZipBaseArchiver::CopyEntry(int index, TArchiveTarget& target) {
  TDirItem* entry = dirManager->CurrentDirectory.GetItemPtr(index);
  TStream& from = entry->RawSource ? *entry->RawSource : *copySource;
  const std::int64_t at = entry->RawSource ? static_cast<std::int64_t>(entry->LocalHeaderOffset())
                                           : EntryPosition(*entry) - copyShift;
  TZipFileHeader lh = ReadLocalHeader(from, at);
  const std::int64_t headerLength = lh.Length();
  std::int64_t dataLength = static_cast<std::int64_t>(entry->CompressedSize());
  // With flag 0x0008, the data descriptor is copied along with the data. Its size is 16 bytes with
  // a signature (24 for zip64) and 12 without one.
  if (lh.Flags & 0x0008) {
    // Keep the data descriptor that another tool wrote after the data.
    std::uint8_t sig[4] = {0, 0, 0, 0};
    from.SetPosition(at + headerLength + dataLength);
    std::size_t got = from.Read(sig, 4);
    dataLength += (got == 4 && LoadLE32(sig) == kDataDescriptorSig) ? (entry->NeedsZip64 ? 24 : 16) : 12;
  }
  const bool renamed = entry->PendingOperation == poRename && entry->IsPending;
  std::vector<std::uint8_t> header(static_cast<std::size_t>(headerLength));
  if (renamed) {
    // A new header for the new name; the data stays as it is.
    ByteString name;
    if (EncodeEntryName(entry->StoredName, Options.OEMFileNames, name)) entry->Header.Flags |= 0x0800;
    else entry->Header.Flags &= ~0x0800;
    lh.Flags = static_cast<std::uint16_t>((lh.Flags & ~0x0800) | (entry->Header.Flags & 0x0800));
    // The zip64 field is written when the old header holds the size marker.
    const bool zip64 = lh.UncompressedSize == 0xFFFFFFFF;
    std::vector<std::uint8_t> extra;
    if (zip64) {
      extra.resize(kLocalZip64FieldSize);
      StoreLocalZip64Field(extra.data(), entry->UncompressedSize(), entry->CompressedSize());
    }
    // Other extra blocks are kept, apart from zip64, which is written above.
    for (const auto& b : entry->ExtraBlocks)
      if (b.HeaderId != kExtraZip64) AppendExtraField(extra, b);
    lh.NameLength = static_cast<std::uint16_t>(name.size());
    lh.ExtraLength = static_cast<std::uint16_t>(extra.size());
    header.resize(TZipFileHeader::kSize);
    lh.Pack(header.data());
    header.insert(header.end(), name.begin(), name.end());
    header.insert(header.end(), extra.begin(), extra.end());
  } else {
    from.SetPosition(at);
    from.ReadBuffer(header.data(), header.size());
  }
  // The header is placed only once its final length is known.
  PlaceHeader(target, header.size(), *entry);
  // A failed header write skips the data copy.
  if (!WriteToStreamWithOnDiskFull(target.Stream(), header.data(), header.size())) return;
  if (!CopyStreamRange(from, at + headerLength, dataLength, target.Stream(), DiskFullWriter())) CancelRequested = true;
}

// The spool holds the local header and the data. The header length is reserved in one volume
// first, and the entry's disk and offset are set there. Then the whole spool goes across in pieces
// of 1,000,000 bytes.
void TZipBaseArchiver::PlaceRecord(TArchiveTarget& target, TStream& spool, std::uint64_t headerLength,
                                   TDirItem& entry) {
  PlaceHeader(target, headerLength, entry);
  // Into the volumes in pieces, with their own progress event.
  const std::int64_t size = spool.Size();
  constexpr std::int64_t kPiece = 1000000;
  // An empty spool gets an empty buffer, and the loop does not run.
  std::vector<std::uint8_t> piece(static_cast<std::size_t>(std::min(size, kPiece)));
  DoOnCopyTempFileProgress(0, ppStart, CancelRequested);
  spool.SetPosition(0);
  for (std::int64_t done = 0; done < size && !CancelRequested;) {
    const auto n = static_cast<std::size_t>(std::min(size - done, kPiece));
    spool.ReadBuffer(piece.data(), n);
    // A failed write stops the copy without an end event.
    if (!WriteToStreamWithOnDiskFull(target.Stream(), piece.data(), n)) return;
    done += static_cast<std::int64_t>(n);
    DoOnCopyTempFileProgress(100.0 * static_cast<double>(done) / static_cast<double>(size), ppProcess, CancelRequested);
  }
  if (!CancelRequested) DoOnCopyTempFileProgress(100, ppEnd, CancelRequested);
}

// Deletes the sources of moved files, then the folders. A failure is raised as an exception, with
// code 27 for a file or 60 for a folder. The failure handler chooses retry, ignore or abort, and
// abort rethrows.
void TZipBaseArchiver::DeleteMovedSources(const std::vector<std::string>& files, std::vector<std::string> folders) {
  auto retrying = [this](const std::string& path, int code, const std::function<bool()>& attempt) {
    TZipAction action;
    do {
      action = fxaIgnore;
      if (attempt()) return;
      try {
        Raise(code, {path});
      } catch (const EZipException& e) {
        DoOnProcessFileFailure(W(path), poMove, e.NativeCode, e.MessageIndex, e.what(), action);
        if (action == fxaAbort) throw;
      }
    } while (action == fxaRetry);
  };
  for (const std::string& path : files) {
    retrying(path, 27, [&] {
      // A file counts as deleted if the delete works or the file is already gone. Otherwise its
      // attributes are cleared and the delete is tried again.
      if (WideDeleteFile(path) || !WideFileExists(path)) return true;
      WideFileSetAttr(path, 0);
      return WideDeleteFile(path);
    });
  }
  // Deepest first, so that a folder emptied by its subfolders goes too.
  std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& path : folders) retrying(path, 60, [&] { return DelTreeIfNoFiles(path); });
}

}  // namespace zip
