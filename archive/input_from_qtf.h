// INPUT_FROM_QTF: the batch import. Before each run in batch mode it reads
// records of the archive "TEMP.QTF" (unit 99) until one has what a run
// needs, and presets SETTINGS from it: the station (group 1), the UT date
// and time with the local ones derived (group 3), and the measured foF2,
// hmF2 (group 37), B0, B1, C1/D1 (group 4), foF1 (group 38), foE and hmE
// (group 39) as typed values with their "User-input" model options.
#pragma once

#include <cstdint>

#include "archive/qtf_formats.h"
#include "archive/qtf_groups.h"

namespace qor {

inline constexpr int QTF_UNIT = 99;         // "TEMP.QTF"
inline constexpr int QTF_OUT_UNIT = 126;    // "TEMP.OUT"
inline constexpr int QTF_MESSAGE_UNIT = 0;  // the message window

// What the import keeps for the whole program run.
struct QtfImportState {
  QtfRecord record;         // never cleared between records
  bool eof = false;         // end-of-file flag of the last READQTF
  int32_t records_read = 0; // records taken from the archive so far (for messages)
  int32_t records_used = 0; // records handed over for a run
};

// The archive import's state for the program's run: the record and
// counts, and the format texts the records so far have set. The program
// routine owns it (ProgramState) and hands it to INPUT_FROM_QTF.
struct ArchiveImport {
  QtfImportState QTF_IMPORT{};
  QtfFormats QTFFORMATS{};
};

// more (QTFMODE): set to false when the archive is exhausted or unreadable
// (unit 99 is then closed); never set to true here. ready: true when
// SETTINGS now holds a usable record.
//
// A record is used only when it holds what is taken from it: group 1 with
// the station's latitude and longitude (4 items), group 3 with the whole
// time stamp (17 characters), groups 37 and 39 with their peak frequency
// and height (3 items), and the archive does not end inside it; other
// records are skipped. B0, B1 and C1/D1 are taken when group 4 holds them
// (items 41 to 43), foF1 when group 38 holds item 2; a parameter not held
// goes back to its first (model) option with its typed value NOT_GIVEN. A
// read failure or an invalid index ends the batch with one line, on the
// message window and in "TEMP.OUT", that names the record and what failed.
// A batch that ends before any record was handed over for a run says so in
// one more line there, with the number of records read.
void INPUT_FROM_QTF(ArchiveImport& archive, bool& more, bool& ready);

}  // namespace qor
