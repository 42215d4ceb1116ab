// Runs a parsed format over an item list: formatted write into records and
// formatted read out of records. Records come from and go to callbacks, so
// that units, windows and internal texts share one implementation.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/io/format_parse.h"
#include "platform/io/io_items.h"
#include "platform/io/io_status.h"

namespace qor::fmt {

// Receives each finished record; a failure stops the statement.
using RecordSink = std::function<IoStatus(std::string_view record)>;
// Delivers the next record, or end of file.
using RecordSource = std::function<IoStatus(std::string& record)>;

IoStatus write_records(const Format& f, std::span<const Out> items, const RecordSink& sink);
// The same records appended to `text`, each followed by '\n', and built
// there (no item may view `text`).
IoStatus append_records(const Format& f, std::span<const Out> items, std::string& text);
IoStatus read_records(const Format& f, std::span<const In> items, const RecordSource& source);

// Parses (through the cache) and runs.
IoStatus write_records(std::string_view format, std::span<const Out> items, const RecordSink& sink);
IoStatus append_records(std::string_view format, std::span<const Out> items, std::string& text);
IoStatus read_records(std::string_view format, std::span<const In> items, const RecordSource& source);

}  // namespace qor::fmt
