/*
 * Reads one month's published map into text lines and numbers, writes the numbers out again in
 * narrower fields, and checks the written file against both. Parsing fixes the line count and each
 * line's length, and the later steps rely on those counts when they split the map into its two
 * arrays. Writing formats the numbers anew, while verification cuts its expected text from the
 * source lines, so the two routes check each other. Malformed input throws; writing and
 * verification return an error text that is empty on success.
 */
#include "tools/ccir_convert/ccir_convert.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

#include "model/peaks/fof2_maps.h"
#include "model/stop.h"
#include "platform/io/format.h"
#include "platform/io/units.h"
#include "tools/common/atomic_file.h"

namespace qor::ccir {

namespace {

constexpr int kUnit = 11;

[[noreturn]] void bad_line(std::size_t line, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// One 16-character field: a blank, then a number that fills the remaining
// 15 characters (leading blanks allowed) and is finite.
double parse_field(const std::string& field, std::size_t line) {
  // The caller passes exactly 16 characters, so field[0] exists. It must be blank because asc_line
  // drops it, which would otherwise cut off part of the value.
  if (field[0] != ' ') bad_line(line, "field \"" + field + "\" is wider than 15 characters");
  const char* begin = field.c_str();
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so a stale ERANGE would reject a good
  // field.
  errno = 0;
  const double v = std::strtod(begin, &end);
  if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(v))
    bad_line(line, "field \"" + field + "\" is not a number");
  return v;
}

}  // namespace

PublishedMap parse_published_map(std::istream& in) {
  PublishedMap map;
  for (std::string l; std::getline(in, l);) map.lines.push_back(l);
  const std::size_t want_lines = kF2Lines + kM3000Lines;
  if (map.lines.size() != want_lines)
    throw std::runtime_error(std::to_string(map.lines.size()) + " lines, not " + std::to_string(want_lines));
  for (std::size_t i = 0; i < map.lines.size(); ++i) {
    const std::string& l = map.lines[i];
    const bool last = i + 1 == map.lines.size();
    // The last line has 882 - 4 * 220 = 2 fields and must be 32 characters long, the others 64. A
    // carriage return counts as a character, so 65 is refused.
    const std::size_t fields = last ? kM3000Values - 4 * (kM3000Lines - 1) : 4;
    if (l.size() != fields * kPublishedWidth)
      bad_line(i + 1, std::to_string(l.size()) + " characters, not " + std::to_string(fields * kPublishedWidth));
    for (std::size_t k = 0; k < fields; ++k)
      map.values.push_back(parse_field(l.substr(k * kPublishedWidth, kPublishedWidth), i + 1));
  }
  return map;
}

std::string asc_line(const std::string& published_line) {
  std::string out;
  for (std::size_t k = 0; k + kPublishedWidth <= published_line.size(); k += kPublishedWidth)
    out += published_line.substr(k + 1, kAscWidth);
  return out;
}

std::string write_asc(CoeffFamily family, const std::string& path, const PublishedMap& map) {
  const std::span<const double> all(map.values);
  tools::AtomicFile out(path);
  IoStatus st = open_unit(kUnit, out.temp_path(), {FileStatus::replace, Access::sequential, 0, Action::write});
  if (st) st = write_fmt(kUnit, "(4E15.8)", {all.first(kF2Values)});
  if (st && family == CoeffFamily::CCIR) st = write_fmt(kUnit, "(4E15.8)", {all.subspan(kF2Values)});
  // Closes even after a failed write, and before commit, so that the rename moves a finished file.
  // An earlier write error takes precedence over the close status.
  const IoStatus closed = close_unit(kUnit);
  if (st) st = closed;
  std::string error;
  if (st && !out.commit(error)) st = IoStatus::fail(iostat::system_error, error);
  return st ? std::string() : "cannot write " + path + ": " + st.message;
}

std::string verify_month(CoeffFamily family, int month, const std::string& written_path, const PublishedMap& map) {
  const bool ccir = family == CoeffFamily::CCIR;
  std::ifstream f(written_path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(l);
  const std::size_t want_lines = ccir ? map.lines.size() : std::size_t{kF2Lines};
  if (lines.size() != want_lines)
    return written_path + ": " + std::to_string(lines.size()) + " lines, not " + std::to_string(want_lines);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] != asc_line(map.lines[i]))
      return written_path + " line " + std::to_string(i + 1) + ": \"" + lines[i] + "\" from \"" + map.lines[i] + "\"";

  std::vector<float> f2(F2_RAW), fm3(FM3_RAW);
  try {
    CoefficientBuffers buffers;
    read_coefficient_file(buffers, family, month, f2.data(), ccir ? fm3.data() : nullptr);
  } catch (const ProgramStop& stop) {
    return "the program's reader stops on " + written_path + " (message " + std::to_string(stop.request.message) +
           ")";
  }
  const std::size_t values = ccir ? map.values.size() : f2.size();
  for (std::size_t n = 0; n < values; ++n) {
    // n runs through f2 and on into fm3, the order of map.values; for URSI the loop ends before
    // fm3, which the reader was not given.
    const float got = n < f2.size() ? f2[n] : fm3[n - f2.size()];
    if (got != static_cast<float>(map.values[n])) {
      std::ostringstream os;
      os.precision(9);
      os << written_path << ": value " << n + 1 << " reads as " << got << ", the source holds " << map.values[n];
      return os.str();
    }
  }
  return {};
}

}  // namespace qor::ccir
