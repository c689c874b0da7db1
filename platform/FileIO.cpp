/*
 * POSIX file reads and writes behind FileIO.h. Every read goes through ReadToEnd, which reads 64
 * KiB at a time, enforces a byte bound and closes the descriptor on every path. Whole-file
 * replacements start with CreateReplacementTemp. AtomicFile must be used in order: Open, then
 * Append or WriteAt, then Commit, which flushes, closes, renames over the target and syncs the
 * folder. An AtomicFile destroyed before a successful Commit unlinks its temporary file.
 * WriteFileAtomic runs that sequence in one call, while WriteFileDirect and CopyFile write into
 * the target itself.
 */
#include "platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/LeftoverTempFiles.h"

namespace platform {
namespace {

std::string ErrnoText(const std::string& what, const std::string& path) {
  return what + " \"" + path + "\": " + std::strerror(errno);
}

// A single write may take fewer bytes than asked, so it loops until all are written. A signal
// interruption (EINTR) is retried without counting as progress.
Status WriteAll(int fd, std::string_view bytes, const std::string& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Status::Fail(ErrnoText("cannot write", path));
    }
    done += static_cast<std::size_t>(n);
  }
  return Status::Ok();
}

}  // namespace

namespace {

// Reads `fd` to its end, failing once more than `maxBytes` came; closes it.
Result<std::string> ReadToEnd(int fd, const std::string& path, std::uint64_t maxBytes, std::size_t expected = 0) {
  std::string data;
  // `expected` is the size fstat reported, so a file of known size is read without reallocating;
  // ReadWholeFile passes 0.
  data.reserve(expected);
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      Status failed = Status::Fail(ErrnoText("cannot read", path));
      ::close(fd);
      return failed;
    }
    if (n == 0) break;
    // The bound is checked before appending, so no more than `maxBytes` is ever kept. For example,
    // with a bound of 100, 80 bytes held and 30 more read, the call fails with 80.
    if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      return Status::Fail("\"" + path + "\" is too large");
    }
    data.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return data;
}

}  // namespace

Result<std::string> ReadWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Status::Fail(ErrnoText("cannot open", path));
  // UINT64_MAX makes the bound in ReadToEnd unreachable, so only the file's end or a read error
  // stops it.
  return ReadToEnd(fd, path, UINT64_MAX);
}

Result<std::string> ReadFileUpTo(const std::string& path, std::uint64_t maxBytes) {
  // Without blocking: a pipe at `path` must not wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Status::Fail(ErrnoText("cannot open", path));
  struct stat st {};
  // Checked on the opened descriptor rather than the path, so a pipe, device or folder is refused
  // here after the non-blocking open.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
    ::close(fd);
    return Status::Fail("\"" + path + "\" is no file");
  }
  // The early size check refuses an oversized file without reading it. ReadToEnd still applies the
  // bound, in case the file grows after fstat.
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return Status::Fail("\"" + path + "\" is too large");
  }
  return ReadToEnd(fd, path, maxBytes, static_cast<std::size_t>(st.st_size));
}

Result<ReplacementTemp> CreateReplacementTemp(const std::string& target) {
  // Shared by all calls in the process; the atomic fetch_add gives each call its own serial, even
  // across threads.
  static std::atomic<unsigned> serial{0};
  ReplacementTemp temp;
  // A name left by an earlier process of the same id is passed over.
  for (int attempt = 0; attempt < 100 && temp.fd < 0; ++attempt) {
    temp.name = TempNameBeside(target, serial.fetch_add(1));
    // O_EXCL makes the open fail on an existing name, so a temporary file is always new and never
    // shared. Only EEXIST leads to another of the 100 tries.
    temp.fd = ::open(temp.name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temp.fd < 0 && errno != EEXIST) break;
  }
  if (temp.fd < 0) return Status::Fail(ErrnoText("cannot create", temp.name));
  struct stat replaced {};
  // stat follows links, so a link's target supplies the mode. A missing or non-regular target
  // leaves the file at 0666 less the umask. A failed fchmod removes the new file.
  if (::stat(target.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode) &&
      ::fchmod(temp.fd, replaced.st_mode & 0777) != 0) {
    Status failed = Status::Fail(ErrnoText("cannot set the permissions of", temp.name));
    ::close(temp.fd);
    ::unlink(temp.name.c_str());
    return failed;
  }
  return temp;
}

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) ::close(fd_);
  // temp_ is set only by a successful Open. After Commit the temporary name has already been
  // renamed away.
  if (!temp_.empty() && !committed_) ::unlink(temp_.c_str());
}

Status AtomicFile::Open() {
  Result<ReplacementTemp> temp = CreateReplacementTemp(target_);
  if (!temp) return temp.status();
  fd_ = temp->fd;
  temp_ = std::move(temp->name);
  return Status::Ok();
}

Status AtomicFile::Append(std::string_view bytes) {
  if (fd_ < 0) return Status::Fail("\"" + target_ + "\" is not open for writing");
  return WriteAll(fd_, bytes, temp_);
}

Status AtomicFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
  if (fd_ < 0) return Status::Fail("\"" + target_ + "\" is not open for writing");
  std::size_t done = 0;
  while (done < bytes.size()) {
    // pwrite leaves the file offset alone, so a later Append still continues at the end of the
    // file.
    ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    // A zero-byte write is also treated as a failure, so the loop cannot spin without progress.
    if (n <= 0) return Status::Fail(ErrnoText("cannot write", temp_));
    done += static_cast<std::size_t>(n);
  }
  return Status::Ok();
}

Status AtomicFile::Commit() {
  if (fd_ < 0) return Status::Fail("\"" + target_ + "\" is not open for writing");
  // The flush, the close and the rename happen in that order, and the rename only if both earlier
  // steps succeeded. On any failure the target is untouched and committed_ stays false, so the
  // destructor unlinks the temporary file.
  Status done = ::fsync(fd_) == 0 ? Status::Ok() : Status::Fail(ErrnoText("cannot flush", temp_));
  if (::close(fd_) != 0 && done) done = Status::Fail(ErrnoText("cannot close", temp_));
  // Reset so that the destructor does not close the descriptor again and a second Commit fails.
  fd_ = -1;
  if (done && ::rename(temp_.c_str(), target_.c_str()) != 0)
    done = Status::Fail(ErrnoText("cannot replace", target_));
  if (!done) return done;
  committed_ = true;
  // Make the rename itself durable.
  SyncFolder(std::filesystem::path(target_).parent_path().string());
  return Status::Ok();
}

Status WriteFileAtomic(const std::string& path, std::string_view bytes) {
  AtomicFile file(path);
  if (Status opened = file.Open(); !opened) return opened;
  if (Status written = file.Append(bytes); !written) return written;
  return file.Commit();
}

Status WriteFileDirect(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Status::Fail(ErrnoText("cannot create", path));
  Status written = WriteAll(fd, bytes, path);
  // A close error is reported only when the writes succeeded, so the first failure is the one
  // returned.
  if (::close(fd) != 0 && written) written = Status::Fail(ErrnoText("cannot write", path));
  return written;
}

Status CopyFile(const std::string& from, const std::string& to) {
  // Without blocking: a pipe at `from` must not wait for a writer.
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in < 0) return Status::Fail(ErrnoText("cannot open", from));
  struct stat source {};
  if (::fstat(in, &source) != 0 || !S_ISREG(source.st_mode)) {
    ::close(in);
    return Status::Fail("\"" + from + "\" is no file");
  }
  // The mode applies only when `to` is created; O_TRUNC keeps an existing file's permissions.
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, source.st_mode & 0777);
  if (out < 0) {
    Status failed = Status::Fail(ErrnoText("cannot create", to));
    ::close(in);
    return failed;
  }
  Status result = Status::Ok();
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = Status::Fail(ErrnoText("cannot read", from));
      break;
    }
    if (n == 0) break;
    result = WriteAll(out, std::string_view(buf, static_cast<std::size_t>(n)), to);
    if (!result) break;
  }
  // The time goes on after the last write, which would move it, and before
  // the flush, so that it reaches the disk with the bytes. Only the owner
  // may set it: a file of another account that is overwritten keeps the
  // time of the copy, with the right bytes all the same.
  const struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
  // UTIME_OMIT leaves the access time as it is. A failure to set the time is ignored.
  if (result) (void)::futimens(out, times);
  if (result && ::fsync(out) != 0) result = Status::Fail(ErrnoText("cannot flush", to));
  if (::close(out) != 0 && result) result = Status::Fail(ErrnoText("cannot write", to));
  ::close(in);
  return result;
}

bool DeleteFileOnly(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a link is removed itself, even one that points to a folder.
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (S_ISDIR(st.st_mode)) return false;
  return ::unlink(path.c_str()) == 0;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace platform
