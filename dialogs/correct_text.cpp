#include "dialogs/correct_text.h"

#include <algorithm>

namespace qor {

void CORRECT_TEXT(std::span<char> text) {
  // 1. left-adjust: leading blanks move to the end
  auto first = std::find_if(text.begin(), text.end(), [](char ch) { return ch != ' '; });
  std::rotate(text.begin(), first, text.end());
  // 2. the first "." leaves the text as it is; the first blank becomes "."
  //    and everything after it is blanked
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '.') return;
    if (text[i] == ' ') {
      text[i] = '.';
      std::fill(text.begin() + std::ptrdiff_t(i) + 1, text.end(), ' ');
      return;
    }
  }
}

}  // namespace qor
