/*
 * Reads and writes the central directory of a zip archive held in a stream, keeping its entries in
 * CurrentDirectory and its end record in EndRecord. LoadDir scans backwards for the end record,
 * follows a Zip64 locator when one sits just before it, and reads the entries with ReadEntries and
 * ParseExtraFields. When no end record is found, or reading fails and the owner allows rebuilding,
 * RebuildFromLocalHeaders rebuilds the entries by scanning the local headers. When bytes precede
 * the archive, CalculateStubSize and ApplyStubOffset move the entry offsets by that prefix.
 * SaveDir cuts the stream where the old directory began, and WriteDirectory then writes the entry
 * records, any Zip64 end records and the end record; the signature of EndRecord picks the
 * signature family for every record.
 */
#include "zip/ZipDirManager.h"

#include <algorithm>
#include <cstring>

#include "zip/ArchiveTarget.h"
#include "zip/CodePages.h"
#include "zip/SignatureScanner.h"
#include "zip/StreamWindow.h"
#include "zip/ZipBaseArchiver.h"
#include "zip/ZipErrors.h"
#include "zip/ZipVolumes.h"
#include "zip/crypto/Crc32.h"

namespace zip {

namespace {

// Local headers and data descriptors are searched through windows of this
// size.
constexpr std::size_t kRecordSearchWindow = 0xFFFF;

// The next signature from `from` on when at least `room` bytes of the
// stream follow it, else -1: a record cut off by the end of the stream is
// no record, and every later signature lies even nearer the end.
std::int64_t NextWithRoom(TSignatureScanner& scanner, std::int64_t from, std::size_t room) {
  // Next gives a negative value when no signature is left. With a stream of 100 bytes, a hit at 80
  // and room 30, only 20 bytes follow, so the result is -1 even though a signature was found.
  const std::int64_t hit = scanner.Next(from);
  return hit >= 0 && scanner.Size() - hit >= static_cast<std::int64_t>(room) ? hit : -1;
}

}  // namespace

// Returns whether the stored bytes are UTF-8, and WriteDirectory sets flag bit 0x0800 from this.
// When the OEM or ANSI conversion reports success, its bytes stay in out and false is returned.
// Otherwise the name is written as UTF-8 and cut to at most 254 bytes.
bool EncodeEntryName(const WideString& name, bool oemNames, ByteString& out) {
  if (oemNames ? WideToOem(name, out) : WideToAnsi(name, out)) return false;
  out = CutUtf8(WideToUtf8(name), 254);
  return true;
}

// Only PK-family names in the OEM setting without the UTF-8 flag go through the OEM page first.
// After that, any bytes that test as valid UTF-8 are read as UTF-8, even without the flag, and all
// other bytes are read as ANSI.
WideString DecodeEntryName(const ByteString& raw, bool pkFamily, bool oemNames, bool utf8Flag) {
  ByteString bytes = raw;
  if (pkFamily && oemNames && !utf8Flag) {
    bool allMapped = false;
    ByteString ansi = OemToAnsiBytes(raw, allMapped);
    // Characters of the OEM page without an ANSI twin (box drawing and the
    // like) are taken straight from the OEM page rather than lost.
    if (!allMapped) return OemToWide(raw);
    bytes = ansi;
  }
  if (TestUtf8(bytes) == Utf8Kind::Valid) return Utf8ToWide(bytes);
  return AnsiToWide(bytes);
}

// UsesForeignStream records whether the stream given here differs from the owner's own archive
// stream. A new archive starts as the first volume, and its self-extractor stub is written at
// once, so the entries follow it.
TZipDirManager::TZipDirManager(TStream* stream, TZipBaseArchiver* archiver, bool isNew)
    : ArchiveStream(stream), IsNewArchive(isNew), Owner(archiver) {
  UsesForeignStream = stream != archiver->archiveStream;
  InitCentralDirEnd();
  if (isNew) {
    archiver->VolumeInfo.SetFirstVolume(true);
    if (!archiver->SFXStub.empty()) SaveSFXStub();
  }
}

// Truncates the archive stream and copies the whole stub file to its start, then records the stub
// length as PrefixSize. When spanning, the stub must fit in the first volume: a volume size of -1
// means no limit, and a stub larger than the limit raises error 47.
void TZipDirManager::SaveSFXStub() {
  TUniFileStream stub(Owner->SFXStub, fmOpenRead | fmShareDenyNone);
  const std::int64_t size = stub.Size();
  if (Owner->SpanningMode != smNone) {
    TZipVolumeNumberInfo first;
    first.SetFirstVolume(true);
    const std::int64_t limit = Owner->SpanningOptions.GetVolumeSize(first);
    if (limit != -1 && limit < size) throw EZipException(47);
  }
  ArchiveStream->SetSize(0);
  ArchiveStream->SetPosition(0);
  ArchiveStream->CopyFrom(stub, size);
  PrefixSize = size;
}

// Keeps the family of the current end record when its signature is one of the two known ones;
// otherwise the owner's preference decides. The local and central signatures follow this choice,
// so all records of one archive share a family.
std::uint32_t TZipDirManager::EndSignature() const {
  if (EndRecord.Signature == kEndRecordSig || EndRecord.Signature == kAltEndRecordSig) return EndRecord.Signature;
  return Owner->UsePkSignatures ? kEndRecordSig : kAltEndRecordSig;
}
std::uint32_t TZipDirManager::LocalSignature() const {
  return EndSignature() == kEndRecordSig ? kLocalHeaderSig : kAltLocalHeaderSig;
}
std::uint32_t TZipDirManager::CentralSignature() const {
  return EndSignature() == kEndRecordSig ? kCentralHeaderSig : kAltCentralHeaderSig;
}

// Empties the directory and resets the end record to defaults, with its signature set from the
// owner's preference.
void TZipDirManager::InitCentralDirEnd() {
  CurrentDirectory.Clear();
  CurrentDirectory.SetCount(0);
  EndRecord = TZipCentralDirEnd();
  EndRecord.Signature = Owner->UsePkSignatures ? kEndRecordSig : kAltEndRecordSig;
}

// Reads at most the last 65600 bytes, which is room for the largest comment of 65535 bytes plus
// the fixed record, and scans them from the end backwards. A candidate counts only when its
// comment length equals the bytes left after the fixed record, so the record and its comment must
// end exactly at the end of the stream. For example, a signature with 40 bytes after it is taken
// only if its comment length is 40 minus kSize. Comment is cleared on every call and refilled only
// on success.
bool TZipDirManager::GetCentralDirEnd(TZipCentralDirEnd& record, std::int64_t& position, std::uint32_t signature) {
  position = -1;
  Comment.clear();
  record = TZipCentralDirEnd();
  std::int64_t size = ArchiveStream->Size();
  std::int64_t window = std::min<std::int64_t>(size, 65600);
  if (window < static_cast<std::int64_t>(TZipCentralDirEnd::kSize)) return false;
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(window));
  ArchiveStream->SetPosition(size - window);
  ArchiveStream->ReadBuffer(buf.data(), buf.size());
  std::uint8_t sig[4];
  StoreLE32(sig, signature);
  for (std::int64_t i = window - 4; i >= 0; --i) {
    if (buf[i + 3] != sig[3] || buf[i] != sig[0] || buf[i + 1] != sig[1] || buf[i + 2] != sig[2]) continue;
    std::int64_t after = window - i;
    if (after < static_cast<std::int64_t>(TZipCentralDirEnd::kSize)) continue;
    std::uint16_t commentLength = LoadLE16(&buf[i + 20]);
    if (commentLength != after - static_cast<std::int64_t>(TZipCentralDirEnd::kSize)) continue;
    record.Unpack(&buf[i]);
    position = size - window + i;
    Comment.assign(reinterpret_cast<const char*>(&buf[i + TZipCentralDirEnd::kSize]), commentLength);
    return true;
  }
  return false;
}

// When the owner does not use PK signatures, the alternative family is tried first and the PK
// family second. EndRecord is replaced only when a record is found.
bool TZipDirManager::FindEndRecord(std::int64_t& position) {
  TZipCentralDirEnd record;
  bool found = false;
  if (!Owner->UsePkSignatures) found = GetCentralDirEnd(record, position, kAltEndRecordSig);
  if (!found) found = GetCentralDirEnd(record, position, kEndRecordSig);
  if (found) EndRecord = record;
  return found;
}

// Also reports true when no end record exists but the owner allows rebuilding, since LoadDir can
// then rebuild from the local headers.
bool TZipDirManager::HasCentralDirEnd() {
  std::int64_t position;
  bool found = FindEndRecord(position);
  return found || Owner->RebuildDamagedDirectory;
}

// work starts at the end record and drops by the size of each Zip64 record that is found, so it
// ends where the directory must end.
void TZipDirManager::LoadDir() {
  InitCentralDirEnd();
  PrefixSize = 0;
  HasZip64 = false;
  Rebuilt = false;
  std::int64_t endPosition;
  if (!FindEndRecord(endPosition)) {
    RebuildFromLocalHeaders();
    return;
  }
  std::int64_t size = ArchiveStream->Size();
  std::int64_t work = endPosition;
  // The Zip64 locator, if present, sits directly before the end record. It is looked for only when
  // there is room for it before the end record.
  if (endPosition > static_cast<std::int64_t>(TZip64CentralDirEndLocator::kSize)) {
    std::uint8_t raw[TZip64CentralDirEndLocator::kSize];
    ArchiveStream->SetPosition(endPosition - static_cast<std::int64_t>(sizeof raw));
    ArchiveStream->ReadBuffer(raw, sizeof raw);
    TZip64CentralDirEndLocator locator;
    locator.Unpack(raw);
    if (locator.Signature == kZip64LocatorSig) {
      Zip64Locator = locator;
      HasZip64 = true;
      work -= static_cast<std::int64_t>(sizeof raw);
      bool ok = false;
      // In a volume set the record's place is counted in its own volume.
      std::int64_t recordAt = -1;
      // Without volumes, an offset beyond the stream leaves recordAt at -1. Either way, the record
      // must then lie wholly inside the stream and there must be room for it before the locator.
      if (Owner->volumes)
        recordAt = Owner->volumes->Position(locator.EndRecordDisk, locator.EndRecordOffset, TZip64CentralDirEnd::kSize);
      else if (locator.EndRecordOffset <= static_cast<std::uint64_t>(size))
        recordAt = static_cast<std::int64_t>(locator.EndRecordOffset);
      if (work > static_cast<std::int64_t>(TZip64CentralDirEnd::kSize) && recordAt >= 0 &&
          recordAt <= size - static_cast<std::int64_t>(TZip64CentralDirEnd::kSize)) {
        std::uint8_t record[TZip64CentralDirEnd::kSize];
        ArchiveStream->SetPosition(recordAt);
        ArchiveStream->ReadBuffer(record, sizeof record);
        Zip64EndRecord.Unpack(record);
        ok = Zip64EndRecord.Signature == kZip64EndRecordSig;
      }
      if (!ok) throw EZipException(40);
      work -= static_cast<std::int64_t>(TZip64CentralDirEnd::kSize);
    }
  }
  // A count of 0xFFFF without Zip64 records means the real count is not stored here, so the
  // entries are rebuilt from the local headers instead.
  if (!HasZip64 && EndRecord.TotalEntries == 0xFFFF) {
    RebuildFromLocalHeaders();
    return;
  }
  std::uint64_t dirSize = HasZip64 ? Zip64EndRecord.DirectorySize : EndRecord.DirectorySize;
  std::uint64_t count = HasZip64 ? Zip64EndRecord.TotalEntries : EndRecord.TotalEntries;
  try {
    // The directory is taken to end right where the end records begin, so its start is found from
    // its size and not from its stored offset. This still finds it when a prefix has moved the
    // whole archive.
    if (dirSize > static_cast<std::uint64_t>(work)) throw EZipException(57);
    std::int64_t start = work - static_cast<std::int64_t>(dirSize);
    if (Owner->volumes) {
      // Volumes: the directory lies where the records say, in its volume.
      const std::uint32_t disk = HasZip64 ? Zip64EndRecord.StartDisk : EndRecord.StartDisk;
      const std::uint64_t offset = HasZip64 ? Zip64EndRecord.DirectoryOffset : EndRecord.DirectoryOffset;
      start = Owner->volumes->Position(disk, offset);
      if (start < 0 || dirSize > static_cast<std::uint64_t>(size - start)) throw EZipException(57);
    }
    DirectoryOffset = start;
    ReadEntries(start, dirSize, count);
  } catch (const std::exception&) {
    if (!Owner->RebuildDamagedDirectory) throw;
    RebuildFromLocalHeaders();
    return;
  }
  if (Owner->volumes) return;
  // The sum of all compressed sizes cannot exceed the stream, so a larger sum marks the directory
  // as damaged. The check is skipped when rebuilding is allowed.
  if (!Owner->RebuildDamagedDirectory) {
    std::uint64_t total = 0;
    for (int i = 0; i < CurrentDirectory.GetCount(); ++i) total += CurrentDirectory.GetItemPtr(i)->CompressedSize();
    if (total > static_cast<std::uint64_t>(size)) throw EZipException(57);
  }
  // Prefix handling runs only for a single-disk archive. Only the first entry with data is
  // checked: with a 1000-byte stub and a recorded offset of 0, PrefixSize is 1000 and 0 < 1000, so
  // every offset is moved. An offset already recorded as 1000 is left as it is.
  if (EndRecord.DiskNumber == 0 || (EndRecord.DiskNumber == 0xFFFF && Zip64Locator.TotalDisks <= 1)) {
    CalculateStubSize(work);
    for (int i = 0; i < CurrentDirectory.GetCount(); ++i) {
      const TDirItem* item = CurrentDirectory.GetItemPtr(i);
      if (item->CompressedSize() == 0) continue;
      if (static_cast<std::int64_t>(item->LocalHeaderOffset()) < PrefixSize) ApplyStubOffset();
      break;
    }
  }
}

// Each record needs at least kSize bytes, so a count above size / kSize cannot be true. It is
// rejected before SetCount reserves room for that many entries.
void TZipDirManager::ReadEntries(std::int64_t start, std::uint64_t size, std::uint64_t count) {
  // Every length in the directory is checked against what is really there
  // before it is used.
  if (count > size / TZipCentralDir::kSize) throw EZipException(57);
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(size));
  ArchiveStream->SetPosition(start);
  ArchiveStream->ReadBuffer(buf.data(), buf.size());
  CurrentDirectory.Clear();
  CurrentDirectory.SetCount(static_cast<int>(count));
  const bool pk = EndSignature() == kEndRecordSig;
  const bool oem = Owner->Options.OEMFileNames;
  std::size_t pos = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (buf.size() - pos < TZipCentralDir::kSize) throw EZipException(57);
    TDirItem item;
    item.Header.Unpack(&buf[pos]);
    if (item.Header.Signature != CentralSignature()) throw EZipException(57);
    pos += TZipCentralDir::kSize;
    const std::size_t variable =
        static_cast<std::size_t>(item.Header.NameLength) + item.Header.ExtraLength + item.Header.CommentLength;
    if (buf.size() - pos < variable) throw EZipException(57);
    // An encrypted entry whose version needed is below kAltVersion gets cipher kind 0; an AES
    // extra field may change this later.
    if (item.IsEncrypted() && item.Header.VersionNeeded < kAltVersion) item.CipherKind = 0;
    item.ActualMethod = item.Header.Method;
    ByteString raw(reinterpret_cast<const char*>(&buf[pos]), item.Header.NameLength);
    // Names from Unix hosts are in the system's character set, never OEM.
    const bool unixHost = (item.Header.VersionMadeBy >> 8) == 3;
    item.StoredName = DecodeEntryName(raw, pk && !unixHost, oem, item.Header.Flags & 0x0800);
    pos += item.Header.NameLength;
    // The raw header bytes are passed along because a Unicode path field counts only when its CRC
    // matches them. Extra fields may replace StoredName.
    ParseExtraFields(item, raw, &buf[pos], item.Header.ExtraLength);
    pos += item.Header.ExtraLength;
    item.EntryComment.assign(reinterpret_cast<const char*>(&buf[pos]), item.Header.CommentLength);
    pos += item.Header.CommentLength;
    CurrentDirectory.SetItem(static_cast<int>(i), item);
  }
}

// Walks the blocks of header id, size and data. A size that runs past the end of the field is cut
// to what remains, and every block, Zip64 ones included, is kept in ExtraBlocks. When several
// blocks set the name, the last one wins.
void TZipDirManager::ParseExtraFields(TDirItem& item, const ByteString& rawName, const std::uint8_t* data,
                                      std::size_t length) {
  std::size_t off = 0;
  while (off < length) {
    if (length - off < 4) break;  // a torn field header carries nothing
    TZipExtraFieldDataBlock block;
    block.HeaderId = LoadLE16(data + off);
    block.DataSize = LoadLE16(data + off + 2);
    off += 4;
    if (block.DataSize > length - off) block.DataSize = static_cast<std::uint16_t>(length - off);
    const std::uint8_t* d = data + off;
    block.Data.assign(d, d + block.DataSize);
    off += block.DataSize;
    const std::size_t n = block.DataSize;
    if (block.HeaderId == kExtraZip64) {
      item.NeedsZip64 = true;
      std::size_t p = 0;
      // Zip64 values appear in a fixed order, and only for header fields that hold their maximum
      // value. If only the compressed size is 0xFFFFFFFF, the first 8 bytes are the compressed
      // size.
      if (item.Header.UncompressedSize == 0xFFFFFFFF && p + 8 <= n) {
        item.Zip64Values.UncompressedSize = LoadLE64(d + p);
        p += 8;
      }
      if (item.Header.CompressedSize == 0xFFFFFFFF && p + 8 <= n) {
        item.Zip64Values.CompressedSize = LoadLE64(d + p);
        p += 8;
      }
      if (item.Header.LocalHeaderOffset == 0xFFFFFFFF && p + 8 <= n) {
        item.Zip64Values.LocalHeaderOffset = LoadLE64(d + p);
        p += 8;
      }
      // The disk number is stored as 4 bytes but kept only to 16 bits.
      if (item.Header.DiskNumberStart == 0xFFFF && p + 4 <= n) item.Zip64Values.DiskNumberStart = LoadLE32(d + p) & 0xFFFF;
    } else if (block.HeaderId == kExtraUnicodeName) {
      // The layout is a signature, a count of UTF-16 units, and then the units. With n = 20, at
      // most (20 - 8) / 2 = 6 units fit, and any larger count is ignored.
      if (n >= 8 && LoadLE32(d) == kUnicodeNameSig) {
        std::uint32_t units = LoadLE32(d + 4);
        if (units <= (n - 8) / 2) {
          WideString name;
          for (std::uint32_t k = 0; k < units; ++k) name += static_cast<char16_t>(LoadLE16(d + 8 + 2 * k));
          item.StoredName = name;
        }
      }
    } else if (block.HeaderId == kExtraUnicodePath) {
      // Info-ZIP keeps the UTF-8 name here when the header name is not
      // flagged as UTF-8; it counts only while it belongs to that name.
      if (n >= 5 && d[0] == 1 && LoadLE32(d + 1) == Crc32Of(rawName) &&
          TestUtf8(std::string_view(reinterpret_cast<const char*>(d + 5), n - 5)) != Utf8Kind::Invalid)
        item.StoredName = Utf8ToWide(std::string_view(reinterpret_cast<const char*>(d + 5), n - 5));
    } else if (block.HeaderId == kExtraAes && item.Header.VersionNeeded < kAltVersion) {
      // Strength 1 to 3 sets the cipher kind. The real compression method stored at offset 5
      // replaces ActualMethod, since the header method only marks AES.
      if (n >= 7) {
        std::uint8_t strength = d[4];
        if (strength >= 1 && strength <= 3) item.CipherKind = strength;
        item.ActualMethod = LoadLE16(d + 5);
      }
    }
    item.ExtraBlocks.push_back(std::move(block));
  }
}

// Finds the first local header at or after start that has a full fixed header before the end of
// the stream, or returns -1. The stream position is restored afterwards.
std::int64_t TZipDirManager::FindLocalFileHeader(std::int64_t start) {
  const std::int64_t restore = ArchiveStream->Position();
  TStreamWindow window(*ArchiveStream, ArchiveStream->Size(), kRecordSearchWindow);
  TSignatureScanner headers(window, LocalSignature());
  const std::int64_t hit = NextWithRoom(headers, start, TZipFileHeader::kSize);
  ArchiveStream->SetPosition(restore);
  return hit;
}

// Searches in 10000-byte chunks, and each chunk starts length - 1 bytes before the end of the last
// one, so a match across a chunk boundary is still found. For a 4-byte pattern, each chunk starts
// 9997 bytes after the one before. Patterns that are empty or longer than a chunk are never
// searched. position changes only on a match, and the stream position is always restored.
bool TZipDirManager::FindSignature(TStream& stream, std::int64_t& position, const std::uint8_t* pattern,
                                   std::size_t length) {
  std::int64_t restore = stream.Position();
  std::int64_t size = stream.Size();
  std::vector<std::uint8_t> window(10000);
  bool found = false;
  for (std::int64_t at = position; at < size && !found && length > 0 && length <= window.size();) {
    std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(window.size(), size - at));
    stream.SetPosition(at);
    std::size_t got = stream.Read(window.data(), want);
    if (got < length) break;
    for (std::size_t i = 0; i + length <= got; ++i) {
      if (std::memcmp(&window[i], pattern, length) == 0) {
        position = at + static_cast<std::int64_t>(i);
        found = true;
        break;
      }
    }
    if (got < window.size()) break;
    at += static_cast<std::int64_t>(window.size() - length + 1);
  }
  stream.SetPosition(restore);
  return found;
}

void TZipDirManager::RebuildFromLocalHeaders() {
  Rebuilt = true;
  CurrentDirectory.Clear();
  CurrentDirectory.SetCount(0);
  // A volume set cannot be rebuilt this way and raises error 44. If not even one local header is
  // found, the result is error 35.
  if (Owner->volumes) throw EZipException(44);
  const std::int64_t size = ArchiveStream->Size();
  // Headers and data descriptors are each found by one scan front to back,
  // through a window of its own: an entry's descriptor is the first one at
  // or after its header, and every later header lies further on, so
  // neither scan reads the same bytes twice, however far a descriptor lies
  // from its header or however many entries share it.
  TStreamWindow headerWindow(*ArchiveStream, size, kRecordSearchWindow);
  TStreamWindow descriptorWindow(*ArchiveStream, size, kRecordSearchWindow);
  TSignatureScanner headers(headerWindow, LocalSignature());
  TSignatureScanner descriptors(descriptorWindow, kDataDescriptorSig);
  std::int64_t pos = NextWithRoom(headers, 0, TZipFileHeader::kSize);
  if (pos < 0) throw EZipException(35);
  const bool pk = LocalSignature() == kLocalHeaderSig;
  const bool oem = Owner->Options.OEMFileNames;
  while (pos >= 0) {
    const std::uint8_t* fixed = headerWindow.Bytes(pos, TZipFileHeader::kSize);
    if (!fixed) throw EReadError();
    TZipFileHeader local;
    local.Unpack(fixed);
    std::int64_t next = pos + 4;
    // A header whose compressed size is not smaller than the stream, or whose extra field is
    // longer than 260 bytes, is skipped as unlikely to be real. The search then goes on 4 bytes
    // after its signature.
    if (local.CompressedSize < static_cast<std::uint64_t>(size) && local.ExtraLength <= 260) {
      TDirItem item;
      TZipCentralDir& h = item.Header;
      h.Signature = CentralSignature();
      // The local header has no made-by version, so the version needed is used for it as well.
      h.VersionMadeBy = h.VersionNeeded = local.VersionNeeded;
      h.Flags = local.Flags;
      h.Method = item.ActualMethod = local.Method;
      h.Time = local.Time;
      h.Date = local.Date;
      h.Crc32 = local.Crc32;
      h.CompressedSize = local.CompressedSize;
      h.UncompressedSize = local.UncompressedSize;
      h.NameLength = local.NameLength;
      h.ExtraLength = local.ExtraLength;
      item.SetLocalHeaderOffset(static_cast<std::uint64_t>(pos));
      const std::int64_t nameEnd = pos + static_cast<std::int64_t>(TZipFileHeader::kSize) + local.NameLength;
      // The name is decoded only when it fits in the stream, and the extra field is parsed only
      // when it fits too.
      if (nameEnd <= size) {
        const bool extraFits = nameEnd + local.ExtraLength <= size;
        const std::size_t length = TZipFileHeader::kSize + local.NameLength + (extraFits ? local.ExtraLength : 0);
        const std::uint8_t* whole = headerWindow.Bytes(pos, length);
        if (!whole) throw EReadError();
        const std::uint8_t* nameBytes = whole + TZipFileHeader::kSize;
        ByteString name(reinterpret_cast<const char*>(nameBytes), local.NameLength);
        item.StoredName = DecodeEntryName(name, pk, oem, local.Flags & 0x0800);
        if (extraFits) ParseExtraFields(item, name, nameBytes + local.NameLength, local.ExtraLength);
        // A header's own name and extra field hold no further header: taken
        // as headers of their own, signatures inside long names that overlap
        // would make a file of a few hundred kilobytes gigabytes of names.
        next = pos + static_cast<std::int64_t>(length);
      }
      // Only a name ending in "/" makes a folder: an empty file is a file.
      h.ExternalAttributes = (!item.StoredName.empty() && item.StoredName.back() == u'/') ? faDirectory : faArchive;
      // With flag bit 3, the sizes and CRC follow the data in a descriptor. The first descriptor
      // at or after this header is used, and if none is found, the values from the local header
      // stay.
      if (local.Flags & 0x0008) {
        const std::int64_t d = NextWithRoom(descriptors, pos, TZipDataDescriptor::kSize);
        if (d >= 0) {
          const std::uint8_t* desc = descriptorWindow.Bytes(d, TZipDataDescriptor::kSize);
          if (!desc) throw EReadError();
          TZipDataDescriptor dd;
          dd.Unpack(desc);
          h.Crc32 = dd.Crc32;
          h.CompressedSize = dd.CompressedSize;
          h.UncompressedSize = dd.UncompressedSize;
        }
      }
      int n = CurrentDirectory.GetCount();
      CurrentDirectory.SetCount(n + 1);
      CurrentDirectory.SetItem(n, item);
    }
    pos = NextWithRoom(headers, next, TZipFileHeader::kSize);
  }
  // A rebuilt directory has no bytes of its own, so its offset is taken as the end of the stream.
  DirectoryOffset = size;
}

// With no entries, everything before the end records counts as prefix. Otherwise the search starts
// from the first entry's recorded offset, cut to the stream size. It looks for a local header that
// matches that entry's version, method, time, date, CRC and sizes. A header at 0 is accepted
// without matching. If nothing matches, PrefixSize keeps its earlier value.
void TZipDirManager::CalculateStubSize(std::int64_t endPosition) {
  std::uint64_t total = HasZip64 ? Zip64EndRecord.TotalEntries : EndRecord.TotalEntries;
  if (total == 0 || CurrentDirectory.GetCount() == 0) {
    PrefixSize = endPosition;
    return;
  }
  const TDirItem& first = *CurrentDirectory.GetItemPtr(0);
  const std::int64_t size = ArchiveStream->Size();
  const std::int64_t start = static_cast<std::int64_t>(std::min<std::uint64_t>(first.LocalHeaderOffset(), size));
  const std::int64_t restore = ArchiveStream->Position();
  // One scan front to back: a signature that is not the first entry's
  // header sends the search on from the next byte, which the scanner has
  // read already.
  TStreamWindow window(*ArchiveStream, size, kRecordSearchWindow);
  TSignatureScanner headers(window, LocalSignature());
  // With a recorded offset of 0 and a 5000-byte stub, a stray signature inside the stub fails the
  // match, and the real header at 5000 sets PrefixSize to 5000.
  for (std::int64_t hit = headers.Next(start); hit >= 0; hit = headers.Next(hit + 1)) {
    bool accepted = false;
    if (size - hit >= static_cast<std::int64_t>(TZipFileHeader::kSize)) {
      const std::uint8_t* raw = window.Bytes(hit, TZipFileHeader::kSize);
      if (!raw) throw EReadError();
      TZipFileHeader local;
      local.Unpack(raw);
      bool nameFits = hit + static_cast<std::int64_t>(TZipFileHeader::kSize) + local.NameLength <= size;
      bool localSig = local.Signature == kLocalHeaderSig || local.Signature == kAltLocalHeaderSig;
      const TZipCentralDir& h = first.Header;
      bool same = local.VersionNeeded == h.VersionNeeded && local.Method == h.Method && local.Time == h.Time &&
                  local.Date == h.Date && local.Crc32 == h.Crc32 && local.CompressedSize == h.CompressedSize &&
                  local.UncompressedSize == h.UncompressedSize;
      accepted = nameFits && localSig && (hit == 0 || same);
    }
    if (accepted) {
      PrefixSize = hit;
      break;
    }
  }
  ArchiveStream->SetPosition(restore);
}

// Folder entries are skipped. The flag passed says whether the header field already holds the
// Zip64 marker.
void TZipDirManager::ApplyStubOffset() {
  for (int i = 0; i < CurrentDirectory.GetCount(); ++i) {
    TDirItem* item = CurrentDirectory.GetItemPtr(i);
    if (item->Header.ExternalAttributes & faDirectory) continue;
    std::uint64_t moved = item->LocalHeaderOffset() + static_cast<std::uint64_t>(PrefixSize);
    item->SetLocalHeaderOffset(moved, item->Header.LocalHeaderOffset == 0xFFFFFFFF);
  }
}

// An archive counts as self-extracting when its first entry does not start at 0, which holds once
// ApplyStubOffset has moved the offsets.
bool TZipDirManager::IsSFXArchive() {
  return CurrentDirectory.GetCount() > 0 && CurrentDirectory.GetItemPtr(0)->LocalHeaderOffset() != 0;
}

// Only the first entry decides whether the archive counts as encrypted.
bool TZipDirManager::IsEncrypted() {
  return CurrentDirectory.GetCount() > 0 && CurrentDirectory.GetItemPtr(0)->IsEncrypted();
}

// A stream passed here replaces ArchiveStream for good. The comment is saved because
// GetCentralDirEnd clears it and loads it again from the stream.
void TZipDirManager::SaveDir(bool append, TStream* stream) {
  if (stream) ArchiveStream = stream;
  ByteString keptComment = Comment;
  std::int64_t writePos = ArchiveStream->Size();
  if (!append) {
    std::uint32_t oldDirSize = EndRecord.DirectorySize;
    std::uint32_t family = EndRecord.Signature;
    TZipCentralDirEnd found;
    std::int64_t position = -1;
    bool ok = GetCentralDirEnd(found, position, kEndRecordSig);
    if (!ok && !Owner->UsePkSignatures) ok = GetCentralDirEnd(found, position, kAltEndRecordSig);
    // The new directory goes where the old one began: an end record at 9000 with an old directory
    // of 800 bytes gives 8200. If no end record is found, or it lies too close to the start, the
    // directory is appended at the end.
    if (ok && position >= static_cast<std::int64_t>(oldDirSize)) writePos = position - oldDirSize;
    EndRecord.Signature = family;
  }
  Comment = keptComment;
  // Everything from writePos on is cut off before writing, so nothing of the old directory or end
  // records is left behind.
  ArchiveStream->SetSize(writePos);
  ArchiveStream->SetPosition(writePos);
  TStreamTarget target(*ArchiveStream);
  WriteDirectory(target);
}

void TZipDirManager::WriteDirectory(TArchiveTarget& target) {
  TStream& stream = target.Stream();
  const std::uint32_t startDisk = target.Disk();
  const std::int64_t writePos = target.Offset();
  DirectoryOffset = stream.Position();
  if (EndRecord.Signature != kEndRecordSig && EndRecord.Signature != kAltEndRecordSig)
    EndRecord.Signature = Owner->UsePkSignatures ? kEndRecordSig : kAltEndRecordSig;

  // One buffer for the whole directory, with the end of each record noted,
  // so that a volume set can keep every record in one volume.
  std::vector<std::uint8_t> out;
  std::vector<std::size_t> recordEnds;
  const int count = CurrentDirectory.GetCount();
  for (int i = 0; i < count; ++i) {
    TDirItem& item = *CurrentDirectory.GetItemPtr(i);
    TZipCentralDir& h = item.Header;
    // The Zip64 field holds only the values whose header fields hold the marker. All three sizes
    // plus the disk number give 8 + 8 + 8 + 4 = 28 bytes, which fits the 32-byte buffer with its
    // 4-byte header.
    std::size_t zip64 = 0;
    if (h.UncompressedSize == 0xFFFFFFFF) zip64 += 8;
    if (h.CompressedSize == 0xFFFFFFFF) zip64 += 8;
    if (h.LocalHeaderOffset == 0xFFFFFFFF) zip64 += 8;
    if (h.DiskNumberStart == 0xFFFF) zip64 += 4;
    std::size_t others = 0;
    for (const auto& b : item.ExtraBlocks)
      if (b.HeaderId != kExtraZip64) others += 4 + b.Data.size();
    ByteString name;
    if (EncodeEntryName(item.StoredName, Owner->Options.OEMFileNames, name)) h.Flags |= 0x0800;
    else h.Flags &= ~0x0800;
    if (item.EntryComment.size() > 0xFFFF) item.EntryComment.resize(0xFFFF);
    h.NameLength = static_cast<std::uint16_t>(name.size());
    // The extra length counts a fresh Zip64 block with its 4-byte header, plus each kept non-Zip64
    // block as 4 bytes plus its data. Stored Zip64 blocks are dropped and rebuilt from the current
    // values.
    h.ExtraLength = static_cast<std::uint16_t>((zip64 ? zip64 + 4 : 0) + others);
    h.CommentLength = static_cast<std::uint16_t>(item.EntryComment.size());
    std::size_t at = out.size();
    out.resize(at + TZipCentralDir::kSize);
    h.Pack(&out[at]);
    out.insert(out.end(), name.begin(), name.end());
    if (zip64) {
      std::uint8_t field[32];
      std::size_t n = 4;
      if (h.UncompressedSize == 0xFFFFFFFF) StoreLE64(field + n, item.Zip64Values.UncompressedSize), n += 8;
      if (h.CompressedSize == 0xFFFFFFFF) StoreLE64(field + n, item.Zip64Values.CompressedSize), n += 8;
      if (h.LocalHeaderOffset == 0xFFFFFFFF) StoreLE64(field + n, item.Zip64Values.LocalHeaderOffset), n += 8;
      if (h.DiskNumberStart == 0xFFFF) StoreLE32(field + n, item.Zip64Values.DiskNumberStart), n += 4;
      // The block header is written last because its size, n - 4, is known only once the values
      // are in.
      StoreLE16(field, kExtraZip64);
      StoreLE16(field + 2, static_cast<std::uint16_t>(n - 4));
      out.insert(out.end(), field, field + n);
    }
    for (const auto& b : item.ExtraBlocks)
      if (b.HeaderId != kExtraZip64) AppendExtraField(out, b);
    out.insert(out.end(), item.EntryComment.begin(), item.EntryComment.end());
    recordEnds.push_back(out.size());
  }
  // On a stream that cannot seek, each record is written only after KeepTogether, so no record is
  // split across two volumes.
  if (target.Seekable()) {
    Owner->WriteBufferToStream(stream, out.data(), out.size());
  } else {
    std::size_t from = 0;
    for (std::size_t end : recordEnds) {
      target.KeepTogether(end - from);
      Owner->WriteBufferToStream(target.Stream(), out.data() + from, end - from);
      from = end;
    }
  }
  std::uint64_t dirSize = out.size();
  const std::int64_t after = writePos + static_cast<std::int64_t>(dirSize);
  if (Comment.size() > 0xFFFF) Comment.resize(0xFFFF);
  std::vector<std::uint8_t> tail;
  // Zip64 end records are written when the directory ends at or beyond 0xFFFFFFFF, or when there
  // are 0xFFFF or more entries. The classic record then holds values cut to their field maximums.
  const bool zip64End = after >= 0xFFFFFFFF || count >= 0xFFFF;
  const std::size_t tailSize = (zip64End ? TZip64CentralDirEnd::kSize + TZip64CentralDirEndLocator::kSize : 0) +
                               TZipCentralDirEnd::kSize + Comment.size();
  // The whole tail is kept in one volume, so the disk read next is the one the end records report.
  target.KeepTogether(tailSize);
  const std::uint32_t lastDisk = target.Disk();
  EndRecord.DiskNumber = static_cast<std::uint16_t>(std::min<std::uint32_t>(lastDisk, 0xFFFF));
  EndRecord.StartDisk = static_cast<std::uint16_t>(std::min<std::uint32_t>(startDisk, 0xFFFF));
  // Entries on this disk: the library counts the whole directory here, as
  // every tool it meets expects.
  EndRecord.EntriesOnDisk = EndRecord.TotalEntries = static_cast<std::uint16_t>(std::min(count, 0xFFFF));
  EndRecord.DirectorySize = static_cast<std::uint32_t>(std::min<std::uint64_t>(dirSize, 0xFFFFFFFF));
  EndRecord.DirectoryOffset = static_cast<std::uint32_t>(std::min<std::int64_t>(writePos, 0xFFFFFFFF));
  EndRecord.CommentLength = static_cast<std::uint16_t>(Comment.size());
  if (zip64End) {
    Zip64EndRecord = TZip64CentralDirEnd();
    Zip64EndRecord.DiskNumber = lastDisk;
    Zip64EndRecord.StartDisk = startDisk;
    Zip64EndRecord.EntriesOnDisk = Zip64EndRecord.TotalEntries = static_cast<std::uint64_t>(count);
    Zip64EndRecord.DirectorySize = dirSize;
    Zip64EndRecord.DirectoryOffset = static_cast<std::uint64_t>(writePos);
    Zip64Locator = TZip64CentralDirEndLocator();
    Zip64Locator.EndRecordDisk = lastDisk;
    // Read after the directory and KeepTogether, this is where the tail, which starts with the
    // Zip64 record, will be written.
    Zip64Locator.EndRecordOffset = static_cast<std::uint64_t>(target.Offset());
    Zip64Locator.TotalDisks = lastDisk + 1;
    tail.resize(TZip64CentralDirEnd::kSize + TZip64CentralDirEndLocator::kSize);
    Zip64EndRecord.Pack(tail.data());
    Zip64Locator.Pack(tail.data() + TZip64CentralDirEnd::kSize);
    HasZip64 = true;
  }
  std::size_t at = tail.size();
  tail.resize(at + TZipCentralDirEnd::kSize);
  EndRecord.Pack(&tail[at]);
  tail.insert(tail.end(), Comment.begin(), Comment.end());
  Owner->WriteBufferToStream(target.Stream(), tail.data(), tail.size());
}

// Tags are cleared on this directory's own entries only, so every tagged entry after the append
// came from other. Each tagged entry is moved by DirectoryOffset and untagged: with
// DirectoryOffset 4096, an offset of 100 becomes 4196.
void TZipDirManager::MergeWith(TZipDirManager& other) {
  CurrentDirectory.ClearTags();
  int start = CurrentDirectory.GetCount();
  CurrentDirectory.Append(other.CurrentDirectory);
  for (int i = start; i < CurrentDirectory.GetCount(); ++i) {
    TDirItem* item = CurrentDirectory.GetItemPtr(i);
    if (!item->IsTagged) continue;
    item->IsTagged = false;
    std::uint64_t moved = item->LocalHeaderOffset() + static_cast<std::uint64_t>(DirectoryOffset);
    item->SetLocalHeaderOffset(moved, item->Header.LocalHeaderOffset == 0xFFFFFFFF);
  }
}

}  // namespace zip
