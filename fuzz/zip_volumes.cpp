// Libraries: zip
// Two archive files on any bytes, read as the volumes of one archive: the
// input is cut at the first "--next-volume--" into the first volume and the
// last (without the cut the first is empty). Each input is read twice:
//  - split: "x.z01" and "x.b23" side by side in a folder, "x.b23" opened;
//  - spanned: two disks of a removable drive, each holding "x.b23", the last
//    one in the drive when it is opened; the operator puts in the disk each
//    request names (a disk beyond the second is blank) and answers OK a few
//    times before he cancels.
// Every entry is read, so that the entries' disk numbers and offsets are
// used on the set as well as the directory's.
#include <string.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "fuzz/support/BoundedOperator.h"
#include "fuzz/support/FixedDisk.h"
#include "fuzz/support/ReadArchive.h"
#include "fuzz/support/Scratch.h"
#include "zip/VolumeMedium.h"

namespace {

constexpr char kCut[] = "--next-volume--";

struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
};

// A folder stands for the drive; putting a disk in writes that disk's file
// there, a blank disk leaves the folder empty.
class Drive : public zip::TVolumeMedium {
 public:
  Drive(std::string folder, Bytes first, Bytes last) : folder_(std::move(folder)), first_(first), last_(last) {}
  std::string File() const { return folder_ + "/x.b23"; }
  // Disks are numbered from 1; the second is the last.
  void Insert(int disk) {
    std::error_code ec;
    std::filesystem::remove(File(), ec);
    if (disk == 1) fuzzsupport::WriteBytes(File(), first_.data, first_.size);
    else if (disk == 2) fuzzsupport::WriteBytes(File(), last_.data, last_.size);
  }
  // The disk a request's text asks for; 0 for a text that asks for none.
  static int Asked(const std::string& text) {
    int disk = 0;
    if (text == "Please insert the first disk") return 1;
    if (text == "Please insert the last disk" || text.rfind("File '", 0) == 0) return 2;
    if (std::sscanf(text.c_str(), "Please insert disk #%d", &disk) == 1) return disk;
    return 0;
  }

  bool IsRemovable(const std::string& path) override { return path.rfind(folder_ + "/", 0) == 0; }
  std::int64_t FreeSpace(const std::string&) override { return -1; }
  bool SetLabel(const std::string&, const std::string&) override { return false; }

 private:
  std::string folder_;
  Bytes first_, last_;
};

void ReadSplit(Bytes first, Bytes last) {
  const std::string dir = fuzzsupport::ScratchFolder("split");
  const std::string work = fuzzsupport::ScratchFolder("split/tmp");
  fuzzsupport::WriteBytes(dir + "/x.z01", first.data, first.size);
  fuzzsupport::WriteBytes(dir + "/x.b23", last.data, last.size);
  fuzzsupport::FixedDisk fixed;
  fuzzsupport::BoundedOperator op;
  op.Reset(4);
  fuzzsupport::ReadByFileName(dir + "/x.b23", work + "/", fixed, op);
}

void ReadSpanned(Bytes first, Bytes last) {
  const std::string work = fuzzsupport::ScratchFolder("spanned/tmp");
  Drive drive(fuzzsupport::ScratchFolder("spanned/drive"), first, last);
  drive.Insert(2);
  fuzzsupport::BoundedOperator op;
  op.Reset(6);
  op.act = [&drive](const std::string& text) {
    if (const int disk = Drive::Asked(text)) drive.Insert(disk);
  };
  fuzzsupport::ReadByFileName(drive.File(), work + "/", drive, op);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t cutSize = sizeof kCut - 1;
  const void* cut = ::memmem(data, size, kCut, cutSize);
  Bytes first{data, 0};
  Bytes last{data, size};
  if (cut) {
    const std::size_t at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(cut) - data);
    first = {data, at};
    last = {data + at + cutSize, size - at - cutSize};
  }
  ReadSplit(first, last);
  ReadSpanned(first, last);
  return 0;
}
