/*
 * Reads and replaces whole files through POSIX calls, turning failures into std::system_error. A
 * write goes to a uniquely named temporary file beside the target, and the order sync, close,
 * rename, sync folder is what makes the replacement survive a crash. Fd closes descriptors on
 * every way out.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace lb {
namespace {

[[noreturn]] void Throw(int err, const std::string& what, const std::filesystem::path& path) {
  throw std::system_error(err, std::generic_category(), what + " " + path.string());
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() { int fd = fd_; fd_ = -1; return fd; }

 private:
  int fd_;
};

void WriteAll(int fd, std::span<const uint8_t> bytes, const std::filesystem::path& path) {
  size_t done = 0;
  // write() may take fewer bytes than offered: if 60 of 100 go through, the next call starts at
  // offset 60 with 40 left. An interrupted call is simply repeated.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Throw(errno, "cannot write", path);
    }
    done += static_cast<size_t>(n);
  }
}

}  // namespace

void WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  std::filesystem::path temp = path;
  // Process id and counter keep concurrent writers apart, and O_EXCL makes a leftover file of the
  // same name an error instead of overwriting it.
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (fd.get() < 0) Throw(errno, "cannot create", temp);
  try {
    WriteAll(fd.get(), bytes, temp);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (::fsync(fd.get()) != 0) Throw(errno, "cannot sync", temp);
    // Released first, so the destructor does not close the same number again; the explicit call
    // lets a close error be reported.
    if (::close(fd.release()) != 0) Throw(errno, "cannot close", temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) Throw(errno, "cannot replace", path);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  // The rename itself lives in the folder: sync it too, or a crash can undo it.
  Fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.get() < 0) Throw(errno, "cannot open folder", dir);
  // A failure from here on throws although `path` already has the new content.
  if (::fsync(d.get()) != 0) Throw(errno, "cannot sync folder", dir);
}

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    Throw(errno, "cannot open", path);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) Throw(errno, "cannot stat", path);
  // Opening a folder read-only succeeds, so it is refused here explicitly.
  if (S_ISDIR(st.st_mode)) Throw(EISDIR, "cannot read", path);
  std::vector<uint8_t> out;
  // The size is only a hint for the allocation; the loop reads until end of file, even if the file
  // has grown since.
  out.reserve(st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0);
  uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      Throw(errno, "cannot read", path);
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  return out;
}

}  // namespace lb
