// A data file of an offline tool is written whole or not at all: the output
// goes to a temporary file beside the target ("<target>.part"), which is
// renamed onto the target once it has been written and closed without
// error. On any failure the temporary file is removed, and an earlier target
// stays as it was.
//
//   qor::tools::AtomicFile out("WORLDMAP_MAG.BIN");
//   // write out.temp_path() through a numbered unit and close it, or
//   // through std::FILE* f = out.open();
//   std::string error;
//   if (!out.commit(error)) { ... report error; the target is untouched ... }
//
// Leaving without commit() discards the temporary file.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace qor::tools {

class AtomicFile {
 public:
  explicit AtomicFile(std::string path) : path_(std::move(path)), temp_(path_ + ".part") {}
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile() {
    if (fp_) std::fclose(fp_);
    if (!committed_) std::remove(temp_.c_str());
  }

  const std::string& path() const { return path_; }
  const std::string& temp_path() const { return temp_; }

  // The temporary file opened by stdio, or nullptr (errno tells why).
  std::FILE* open(const char* mode = "w") {
    if (fp_) std::fclose(fp_);
    fp_ = std::fopen(temp_.c_str(), mode);
    return fp_;
  }

  // Closes the stream of open() with its status checked (a write the disk
  // refused fails here), then renames the temporary file onto the target.
  // False, with the reason in `error`, when either fails.
  bool commit(std::string& error) {
    if (fp_) {
      std::FILE* fp = std::exchange(fp_, nullptr);
      const bool written = std::fflush(fp) == 0 && !std::ferror(fp);
      const int flush_errno = errno;
      if (std::fclose(fp) != 0 || !written) {
        error = "cannot write \"" + temp_ + "\": " + std::strerror(written ? errno : flush_errno);
        return false;
      }
    }
    if (std::rename(temp_.c_str(), path_.c_str()) != 0) {
      error = "cannot rename \"" + temp_ + "\" to \"" + path_ + "\": " + std::strerror(errno);
      return false;
    }
    committed_ = true;
    return true;
  }

 private:
  std::string path_, temp_;
  std::FILE* fp_ = nullptr;
  bool committed_ = false;
};

}  // namespace qor::tools
