// Libraries: zip
// An archive file on any bytes, opened by its name as the program opens a
// data set, a backup or a firmware package, with nothing beside it: as
// "x.b23", and as "x.exe", which the library also takes for the first volume
// of a self-extracting set. Whatever the end records say about volumes,
// their counts and disk numbers meet the volume code; the operator answers
// OK to a few disk requests ("insert the first disk" finds the same file
// again) before he cancels. Every entry is read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/support/BoundedOperator.h"
#include "fuzz/support/FixedDisk.h"
#include "fuzz/support/ReadArchive.h"
#include "fuzz/support/Scratch.h"

namespace {

void ReadAs(const std::string& name, const std::uint8_t* data, std::size_t size) {
  // The folder holds nothing but the input's file (and the archiver's work
  // folder).
  const std::string file = fuzzsupport::ScratchFolder("alone") + "/" + name;
  fuzzsupport::WriteBytes(file, data, size);
  fuzzsupport::FixedDisk disk;
  fuzzsupport::BoundedOperator op;
  op.Reset(4);
  fuzzsupport::ReadByFileName(file, fuzzsupport::ScratchFolder("alone/tmp") + "/", disk, op);
  std::filesystem::remove(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ReadAs("x.b23", data, size);
  ReadAs("x.exe", data, size);
  return 0;
}
