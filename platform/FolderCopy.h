#pragma once
// Copying a folder's whole content, as the system's file copy does it:
// files keep their modification times, links stay links.
#include <string>

#include "platform/Result.h"

namespace platform {

// Copies everything in `from` (files, sub-folders, links) into the folder
// `to`, which is created when missing. Each file is on disk with its
// source's modification time when it returns.
Status CopyFolderContent(const std::string& from, const std::string& to);

}  // namespace platform
