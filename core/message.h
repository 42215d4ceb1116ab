// Numbered messages for the user from code that sits below the dialogs (the
// screen set-up's small-screen warning). The handler is a program-wide
// binding, the one piece of state this library keeps: the program routine
// binds the error dialog (with the program's message buffer) once at
// start-up, the way it binds the model's stop handler, and puts the earlier
// handler back when it returns; no other routine of the program binds one.
// Tests bind the same dialog or something they can observe. While nothing is
// bound, a message is not shown.
#pragma once

#include <cstdint>
#include <functional>

namespace qor {

using MessageHandler = std::function<void(int32_t number)>;

// Binds the handler; returns the previous one.
MessageHandler set_message_handler(MessageHandler handler);

// Shows message `number` (the error-message table) through the bound
// handler and returns when the handler does.
void show_message(int32_t number);

}  // namespace qor
