// Font descriptions ("t'Arial'h20w10") to QFonts of the pinned families.
#include <QFontMetricsF>

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/gui/core.h"

namespace qor::gui {

namespace {

struct FaceMap {
  const char* face;     // face name as the program writes it, lower case
  int index;            // family in the font list: 0 sans, 1 serif, 2 mono
};

const QStringList SANS{"Liberation Sans", "DejaVu Sans"};
const QStringList SERIF{"Liberation Serif", "DejaVu Serif"};
const QStringList MONO{"Liberation Mono", "DejaVu Sans Mono"};

const std::array<FaceMap, 12> FACES{{
    {"arial", 0},
    {"helv", 0},
    {"helvetica", 0},
    {"ms sans serif", 0},
    {"sans", 0},
    {"tms rmn", 1},
    {"times new roman", 1},
    {"times", 1},
    {"roman", 1},
    {"courier", 2},
    {"courier new", 2},
    {"modern", 2},
}};

std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Font whose character cell (ascent + descent) is cell_h pixels high, as a
// font height of the description means: Qt's pixel size is the em, a little
// less than the cell, so it is scaled by cell / (cell at that em).
QFont pinned_font(const QStringList& families, int cell_h) {
  QFont f;
  f.setFamilies(families);
  f.setFamily(families.front());
  f.setStyleStrategy(QFont::NoSubpixelAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  const int h = std::max(1, cell_h);
  f.setPixelSize(h);
  const double cell = QFontMetricsF(f).height();
  if (cell > 0) f.setPixelSize(std::max(1, static_cast<int>(std::lround(h * h / cell))));
  return f;
}

// Stretch so that the average character is w pixels wide.
void fit_width(QFont& f, int w) {
  if (w <= 0) return;
  f.setStretch(QFont::Unstretched);
  double avg = QFontMetricsF(f).averageCharWidth();
  if (avg <= 0) return;
  int stretch = static_cast<int>(std::lround(100.0 * w / avg));
  f.setStretch(std::clamp(stretch, 1, 4000));
}

}  // namespace

// Description: options in any order, each a letter and its value:
// t'face' (face name in quotes), hN (pixel height), wN (average pixel
// width), b (bold), i (italic), u (underline); blanks are ignored.
int parse_font(std::string_view d, QFont& font) {
  std::string face;
  int h = 0, w = 0;
  bool bold = false, italic = false, underline = false;
  std::size_t i = 0;
  // A size of one to four digits; a longer one is no size a font has.
  auto number = [&](int& v) {
    std::size_t j = i;
    v = 0;
    while (j < d.size() && std::isdigit(static_cast<unsigned char>(d[j]))) {
      if (j - i == 4) return false;
      v = v * 10 + (d[j] - '0');
      ++j;
    }
    if (j == i) return false;
    i = j;
    return true;
  };
  while (i < d.size()) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(d[i++])));
    switch (c) {
      case ' ':
        break;
      case 't': {
        if (i >= d.size() || d[i] != '\'') return -1;
        std::size_t end = d.find('\'', i + 1);
        if (end == std::string_view::npos) return -1;
        face = std::string(d.substr(i + 1, end - i - 1));
        i = end + 1;
        break;
      }
      case 'h':
        if (!number(h)) return -1;
        break;
      case 'w':
        if (!number(w)) return -1;
        break;
      case 'b': bold = true; break;
      case 'i': italic = true; break;
      case 'u': underline = true; break;
      case 'f': case 'v': case 'p': case 'e': break;  // fixed/variable pitch, printer, vector: no effect here
      default:
        return -1;
    }
  }
  if (face.empty() || h > 2000 || w > 2000) return -1;
  int index = 0;  // an unknown face gets the sans family
  std::string lf = lower(face);
  for (const auto& m : FACES)
    if (lf == m.face) index = m.index;
  const QStringList* families[] = {&SANS, &SERIF, &MONO};
  font = pinned_font(*families[index], h > 0 ? h : 16);
  fit_width(font, w);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return index;
}

TextFont default_text_font() {
  TextFont t;
  t.font = pinned_font(MONO, 16);
  fit_width(t.font, 8);
  t.cell_w = 8;
  t.cell_h = 16;
  return t;
}

}  // namespace qor::gui
