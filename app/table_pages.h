// Data-table pages: text windows on units 1 to 35 titled "DATA TABLE (PAGE
// nn)". Page 1 summarises the run (topics and variables, the caption lines,
// the model choices in force); the data pages from page 2 on repeat the
// log's three heading lines and list the result lines that lie on the grid
// of the typed tabulation steps, NROWS lines a page; page 35 takes the rest.
#pragma once

#include <cstdint>
#include <span>

#include "app/run_values.h"
#include "core/settings.h"
#include "platform/io/fixed_text.h"
#include "platform/io/io_items.h"

namespace qor {

inline constexpr int32_t LAST_PAGE = 35;

// Opens page PAGE + 1 as a child window (font "t'Arial'h10w6" on page 1,
// "t'Arial'h16w8" on the later pages); PAGE becomes its number.
void open_page(int32_t& PAGE);

// The first line of page 1: topics, then " ~ " and the variables.
Text<110> topic_line(const RunValues& rv, const Settings& s);

// Opens page 1 and writes the summary; HEADLINE holds the caption lines.
void write_summary_page(RunValues& rv, const Settings& s);

// Opens the first data page with its headings; HEADLINE holds the log's
// heading lines. Starts the tabulation grid.
void open_first_data_page(RunValues& rv);

// One result line read back (POINTOUT): listed with DATAFMT and the same
// items when it lies on the tabulation grid, which then advances; a page of
// NROWS lines opens the next one (up to page 35).
void list_result_line(RunValues& rv, int32_t NROWS, std::span<const Out> items);

}  // namespace qor
