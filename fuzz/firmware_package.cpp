// Libraries: app
// A firmware package on any bytes, read as the firmware installer reads one
// through the archive form (ExtractPackage, on Qt's offscreen platform): the
// input is the package "P.b23", its image "P.BIN" goes into the 1 MiB
// buffer of the printer's flash and its description "P.TXT" into a text.
// One archive form serves every input, as in the program. Whatever the
// package holds, the form answers with a result code.
#include <stdlib.h>

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/archive/ArchivePassword.h"
#include "app/archive/TForm_ZipUnzip.h"
#include "fuzz/support/Scratch.h"

namespace {

constexpr int kImageSize = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  // Kept to the end of the process, as the program's windows are.
  new QApplication(qtArgc, qtArgv);
  new TForm_ZipUnzip(nullptr, fuzzsupport::ScratchDir() + "/TMP");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string package = fuzzsupport::ScratchDir() + "/P.b23";
  fuzzsupport::WriteBytes(package, data, size);
  if (Form_ZipUnzip->SetArchiveTempDir(fuzzsupport::ScratchDir() + "/TMP/FL/") != 0) std::abort();
  std::vector<std::uint8_t> image(kImageSize, 0xFF);
  std::string text;
  const int result = Form_ZipUnzip->ExtractPackage(package, image.data(), kImageSize, text, ArchivePassword);
  if (result != TForm_ZipUnzip::kPackageDone && Form_ZipUnzip->LastErrorText.empty()) std::abort();
  return 0;
}
