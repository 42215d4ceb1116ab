// What a whole-program run shows and writes, kept as hashes: the output
// files, the message window's text, the pixels of every open window and the
// text of every table page, each under an item name ("run1.QORLOG.DAT",
// "run2.win121", "dialog2.png" ...), in the order they were taken.
#pragma once

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "tests/e2e/program_fixture.h"

namespace qor::test {

// FNV-1a, 64 bits, written as 16 hex digits.
class Fnv1a {
 public:
  Fnv1a& add(std::string_view bytes) {
    for (unsigned char c : bytes) h_ = (h_ ^ c) * 0x100000001b3ULL;
    return *this;
  }
  std::string hex() const {
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h_));
    return s;
  }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

inline std::string hash_of(std::string_view bytes) { return Fnv1a().add(bytes).hex(); }

// The pixels of a picture as 32-bit RGB, with its size: the same for the
// same picture whatever file format held it.
inline std::string picture_hash(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return "no picture";
  Fnv1a h;
  h.add(std::to_string(image.width()) + "x" + std::to_string(image.height()));
  for (int y = 0; y < image.height(); ++y)
    h.add({reinterpret_cast<const char*>(image.constScanLine(y)), static_cast<std::size_t>(image.width()) * 4});
  return h.hex();
}

class GoldenRecord {
 public:
  using Items = std::vector<std::pair<std::string, std::string>>;  // item, hash

  void add(std::string item, std::string hash) { items_.emplace_back(std::move(item), std::move(hash)); }

  // The program's output files that exist now.
  void files(const std::string& tag) {
    for (const char* name : {"QORLOG.DAT", "QORDEBUG.DAT", "TEMP.OUT"}) {
      if (!std::filesystem::exists(name)) continue;
      std::ifstream in(name, std::ios::binary);
      add(tag + "." + name, hash_of(std::string(std::istreambuf_iterator<char>(in), {})));
      keep(name, tag + "." + name);
    }
  }

  // A picture file, by its pixels (kept as "<item>.png").
  void picture(const std::string& item, const std::string& file) {
    const QImage image(QString::fromStdString(file));
    add(item, picture_hash(image));
    if (!keep_dir.empty() && !image.isNull())
      image.save(QString::fromStdString((std::filesystem::path(keep_dir) / (keep_prefix + item + ".png")).string()));
    std::error_code gone;
    std::filesystem::remove(file, gone);
  }

  // The windows open now (on the program thread): the message window's text
  // and picture, the graph windows' pictures, each table page's text and
  // picture.
  void windows(const std::string& tag) {
    add(tag + ".message_text", hash_of(gui::window_text(gui::MESSAGE_UNIT)));
    window_picture(tag + ".message", gui::MESSAGE_UNIT);
    for (int unit : {121, 122, 123})
      if (gui::has_window(unit)) window_picture(tag + ".win" + std::to_string(unit), unit);
    for (int page = 1; page <= program().run.PAGE; ++page) {
      if (!gui::has_window(page)) continue;
      add(tag + ".page" + std::to_string(page) + "_text", hash_of(gui::window_text(page)));
      window_picture(tag + ".page" + std::to_string(page), page);
    }
  }

  // What a dialog shows, control by control: texts, titles, list entries
  // and selections, states, spin positions. (Not its pixels: the dialog's
  // scroll area does not show the same scroll bars every time.)
  void dialog(const std::string& item, dlg::Dialog& d, const dlg::DialogResource& resource) {
    std::string shown;
    for (const dlg::ControlResource& c : resource.controls) {
      if (c.id == -1) continue;
      const std::string id = std::to_string(c.id);
      std::string text;
      bool on = false;
      int n = 0;
      if (dlg::get_char(d, c.id, text)) shown += id + " text " + text + "\n";
      if (dlg::get_char(d, c.id, text, dlg::TITLE)) shown += id + " title " + text + "\n";
      if (dlg::get_log(d, c.id, on)) shown += id + " state " + std::to_string(on) + "\n";
      if (dlg::get_log(d, c.id, on, dlg::ENABLED)) shown += id + " enabled " + std::to_string(on) + "\n";
      if (dlg::get_int(d, c.id, n, dlg::POSITION)) shown += id + " position " + std::to_string(n) + "\n";
      if (dlg::get_int(d, c.id, n, dlg::SELECTION)) shown += id + " selection " + std::to_string(n) + "\n";
      if (dlg::get_int(d, c.id, n, dlg::NUM_ITEMS))
        for (int i = 1; i <= n; ++i)
          if (dlg::get_char(d, c.id, text, dlg::item(i))) shown += id + " item " + text + "\n";
    }
    add(item, hash_of(shown));
  }

  const Items& items() const { return items_; }

  // With `keep_dir` set, every file and picture hashed is copied there as
  // "<keep_prefix><item>", to be looked at.
  std::string keep_dir, keep_prefix;

 private:
  void keep(const std::string& file, const std::string& item) const {
    std::error_code ec;
    if (!keep_dir.empty())
      std::filesystem::copy_file(file, std::filesystem::path(keep_dir) / (keep_prefix + item),
                                 std::filesystem::copy_options::overwrite_existing, ec);
  }

  void window_picture(const std::string& item, int unit) {
    const std::string file = "golden_window.bmp";  // uncompressed: quick to write and read
    picture(item, gui::save_window(unit, file) ? file : "");
  }

  Items items_;
};

}  // namespace qor::test
