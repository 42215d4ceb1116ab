// ERROR_MESSAGES: the numbered texts of the error dialog. Texts stored in
// pieces (15, 16, 119, 120, 131) are written one after the other with
// nothing between them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qor {

struct ErrorMessage {
  int32_t number;
  std::string_view pieces[3];  // unused pieces empty
};

// The table in number order.
std::span<const ErrorMessage> ERROR_MESSAGES();

// Entry of `number`, nullptr when the table does not list it.
const ErrorMessage* find_error_message(int32_t number);

}  // namespace qor
