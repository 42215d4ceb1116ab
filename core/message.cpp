#include "core/message.h"

#include <utility>

namespace qor {

namespace {
// The program-wide binding (see message.h).
MessageHandler& handler() {
  static MessageHandler h;
  return h;
}
}  // namespace

MessageHandler set_message_handler(MessageHandler h) { return std::exchange(handler(), std::move(h)); }

void show_message(int32_t number) {
  if (handler()) handler()(number);
}

}  // namespace qor
