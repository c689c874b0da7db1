#pragma once
// Opening an archive by its file name as the program does (the archive
// form's settings, read only) and reading every entry, so that each entry's
// volume and offset are used as well as the directory's.
//
// A hostile archive is to be refused with the library's own error, which is
// a std::runtime_error; any other exception (a length_error or bad_alloc
// from a count taken on trust, an out_of_range) is not caught here, so that
// it ends the run where it was thrown.
#include <stdexcept>
#include <string>

#include "fuzz/support/BoundedOperator.h"
#include "zip/Streams.h"
#include "zip/VolumeMedium.h"
#include "zip/ZipArchiver.h"

namespace fuzzsupport {

// The settings the archive form gives its archiver, and the program's
// archive password.
inline void SetUpLikeTheProgram(zip::TZipArchiver& z, const std::string& fileName, const std::string& tempDir) {
  z.Options.OEMFileNames = true;
  z.Options.FlushBuffers = true;
  z.Zip64Mode = zip::zmDisabled;
  z.FileName = fileName;
  z.TempDir = tempDir;
  z.SetInMemory(false);
  z.SetPassword("plivet");
  z.EncryptionMethod = zip::caAES_256;
}

// Decompresses (and decrypts) the first 64 entries of an open archive into
// nothing, each on its own.
inline void ExtractEveryEntry(zip::TZipArchiver& z) {
  try {
    const int count = z.GetFileCount();
    for (int i = 0; i < count && i < 64; ++i) {
      zip::TNullStream sink;
      try {
        z.ExtractItem(i, sink, 0, 0);
      } catch (const std::runtime_error&) {
      }
    }
  } catch (const std::runtime_error&) {
  }
}

inline void OpenAndReadAll(zip::TZipArchiver& z) {
  try {
    z.OpenArchive(zip::fmOpenRead);
  } catch (const std::runtime_error&) {
    return;
  }
  ExtractEveryEntry(z);
  try {
    z.CloseArchive();
  } catch (const std::runtime_error&) {
  }
}

// Opens `file` as the program does, on `medium`, with `op` answering the
// archiver's requests, and reads every entry.
inline void ReadByFileName(const std::string& file, const std::string& tempDir, zip::TVolumeMedium& medium,
                           BoundedOperator& op) {
  zip::TZipArchiver z("Fuzz");
  z.Medium = &medium;
  z.Dialogs = &op;
  SetUpLikeTheProgram(z, file, tempDir);
  OpenAndReadAll(z);
}

}  // namespace fuzzsupport
