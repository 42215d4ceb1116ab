// READQTF: reads the next record of a QTF archive from an open unit: the
// 80-entry index, then every group that the index says is present, in
// group order, each with the format slot and the layout of the record's
// version (archive/qtf_groups.h, archive/qtf_formats.h).
//
//   bool eof = false; int16_t err = 0; std::string failure;
//   READQTF(eof, 99, record, formats, err, failure);
//   // err 1, eof true:   end of the archive at an index (failure empty)
//   // err 1, eof false:  index entry 1 outside 1..16, a read error, or a
//   //                    count above a group's capacity (failure says which)
//   // err 0, eof true:   the archive ended inside the record (failure says
//   //                    where); the groups read so far are new
//   // err 0, eof false:  a complete record
#pragma once

#include <cstdint>
#include <string>

#include "archive/qtf_formats.h"
#include "archive/qtf_groups.h"

namespace qor {

// formats: the slots the record's version sets, kept from the records
// before for the slots it leaves. failure: empty after a complete record
// and at the end of the archive at an index; otherwise one line saying
// what failed.
void READQTF(bool& eof, int unit, QtfRecord& record, QtfFormats& formats, int16_t& err, std::string& failure);

}  // namespace qor
