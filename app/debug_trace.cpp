/*
 * Formats labelled blocks of model values as text records and sends them to DEBUG_UNIT. Functions
 * that take a DebugTrace append to its text, which write_debug_trace later writes in one piece;
 * the others build a local text and write it at once. Time and solar blocks are first looked up by
 * the bytes of their values, so repeated values reuse finished text. open_debug_trace has to open
 * the unit before the first write.
 */
#include "app/debug_trace.h"

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/io_checks.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "model/stop.h"
#include "platform/io/format.h"

namespace qor {
namespace {

void checked(const IoStatus& st) { check_io(st, "OUTPUT", DEBUG_UNIT); }

// A block's records are formatted into one text, each ended by "\n": the
// trace's, written once a point, or a block's own, written in one piece.
void list(std::string& text, std::initializer_list<Out> items) { append_list_records(text, items); }
void fmt(std::string& text, std::string_view format, std::initializer_list<Out> items) {
  checked(append_records(text, format, items));
}
void empty_line(std::string& text) { text += '\n'; }
std::string block_text() {
  std::string text;
  text.reserve(512);  // the longest block, about
  return text;
}
void write(const std::string& text) { checked(write_text(DEBUG_UNIT, text)); }

// The records of the block (or part) whose values are `key`: those `memo`
// kept when they are the same bits, else the block formatted anew.
template <typename Key>
const std::string& kept_records(TraceMemo& memo, const Key& key, void (*format_block)(const ModelContext&, std::string&),
                                const ModelContext& m) {
  // The comparison is on raw bytes, padding included, so a key must be zeroed before its fields
  // are set. 0.0 and -0.0 count as different and are formatted anew, while a NaN with the same
  // bits is a match.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&key);
  if (!memo.valid || memo.key.size() != sizeof key || std::memcmp(memo.key.data(), bytes, sizeof key) != 0) {
    // The memo stays invalid until the new key is stored, so an exception in format_block cannot
    // leave half a block that a later call takes as finished.
    memo.valid = false;
    memo.records.clear();
    memo.records.reserve(512);
    format_block(m, memo.records);
    memo.key.assign(bytes, bytes + sizeof key);
    memo.valid = true;
  }
  // The reference is good only until the next call that refills this memo; callers append the text
  // at once.
  return memo.records;
}

// The same from a table of such blocks, one for each value met.
template <typename Key>
const std::string& kept_records(TraceMemoTable& table, const Key& key,
                                void (*format_block)(const ModelContext&, std::string&), const ModelContext& m) {
  // A key has to fit the table's 32 bytes: ClockKey takes 20 with 4-byte floats, while
  // SolarBlockKey is larger and can only go in a TraceMemo.
  static_assert(sizeof key <= sizeof(TraceMemoTable::Key));
  // Zeros behind a shorter key make equal values give equal table keys.
  TraceMemoTable::Key bytes{};
  std::memcpy(bytes.data(), &key, sizeof key);
  if (const auto kept = table.records.find(bytes); kept != table.records.end()) return kept->second;
  // A full table is emptied whole, not entry by entry: with 512 kept, the next new value leaves
  // just its own record, and references returned earlier are no longer valid.
  if (table.records.size() >= TraceMemoTable::kMaxKept) table.records.clear();
  std::string& records = table.records[bytes];
  format_block(m, records);
  return records;
}

}  // namespace

std::size_t TraceMemoTable::KeyHash::operator()(const Key& k) const noexcept {
  // The view has an explicit length, so zero bytes inside the key are hashed too and do not end
  // it.
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(k.data()), k.size()));
}

void write_debug_trace(DebugTrace& trace) {
  if (trace.text.empty()) return;
  // The status is held back until the text is empty. If check_io leaves by an exception, the write
  // that traced makes while unwinding in app/grid_eval.cpp then finds nothing and returns.
  const IoStatus st = write_text(DEBUG_UNIT, trace.text);
  trace.text.clear();  // its room kept; a failed write is not tried again
  checked(st);
}

// Reads the global SETTINGS and writes at once, without a DebugTrace, so the inputs stand ahead of
// the grid's blocks as long as the call comes before the evaluation.
void debug_inputs(int32_t Idebug) {
  if (Idebug <= 0) return;
  const Settings& s = SETTINGS;
  std::string text = block_text();
  list(text, {"QORDEBUG.DAT"});
  fmt(text, "(' Idebug=',I3)", {Idebug});
  empty_line(text);
  list(text, {"SPECIFIED VARIABLES:"});
  list(text, {"JMAG=", s.JMAG});
  list(text, {"XLAT=", s.XLAT});
  list(text, {"XLONG=", s.XLONG});
  list(text, {"UT:", s.UTDATE});
  list(text, {"          UTHOUR=", s.UTHOUR});
  list(text, {"LT:", s.LTDATE});
  list(text, {"          LTHOUR=", s.LTHOUR});
  list(text, {"fixedHEIGHT=", s.fixedHEIGHT});
  list(text, {"SOLAR ACTIVITY: SSNin=", s.SSNin});
  list(text, {"                 IGin=", s.IGin});
  write(text);
}

void debug_location(const ModelContext& m, DebugTrace& trace) {
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  if (!trace.on) return;
  const GeomagCoords& g = GEOMAG_COORDS;
  std::string& text = trace.text;
  empty_line(text);
  list(text, {" 1111111111111111111111"});
  list(text, {"       JMAG=", SETTINGS.JMAG});
  list(text, {"GLATI,GLONG=", g.GLATI, g.GLONG});
  list(text, {"MLATI,MLONG=", g.MLATI, g.MLONG});
  list(text, {"XMA.YMA,ZMA=", g.XMA, g.YMA, g.ZMA});
  list(text, {"BET,DIP,DEC=", g.BET, g.DIP, g.DEC});
  list(text, {"MODIP      =", g.MODIP});
}

namespace {

// The values of the parts of block 2 (every byte set: compared bit for
// bit): the UT date and hour, the same local, the season.
struct ClockKey {
  int32_t date[4];  // year, month, day of month, day of year
  float hour;
};
struct SeasonKey {
  int32_t season, season_north, seaday;
  float seamon;
};

// UT and local time share this key type but are kept in separate stores, so equal dates and hours
// never return the other line's text.
ClockKey clock_key(int32_t year, int32_t month, int32_t day_of_month, int32_t day_of_year, float hour) {
  ClockKey k;
  // Clears any padding as well, which kept_records compares along with the fields.
  std::memset(&k, 0, sizeof k);
  const int32_t date[4] = {year, month, day_of_month, day_of_year};
  std::memcpy(k.date, date, sizeof date);
  k.hour = hour;
  return k;
}

// Each value that format_season_lines prints must be in this key; one left out could change while
// the old text is still returned.
SeasonKey season_key(const TimeSeason& t) {
  SeasonKey k;
  std::memset(&k, 0, sizeof k);
  k.season = t.SEASON;
  k.season_north = t.SEASON_NORTH;
  k.seaday = t.SEADAY;
  k.seamon = t.SEAMON;
  return k;
}

void format_ut_lines(const ModelContext& m, std::string& text) {
  const TimeSeason& t = m.point.TIME_SEASON;
  list(text, {" 2222222222222222222222"});
  fmt(text, "(A,4I5,F8.4)", {" UT:IYEAR,MONTH,IDAY_MON,IDAY_YEAR,UT=", t.IYEAR, t.MONTH, t.IDAY_MON, t.IDAY_YEAR, t.UT});
}

void format_lt_line(const ModelContext& m, std::string& text) {
  const TimeSeason& t = m.point.TIME_SEASON;
  fmt(text, "(A,4I5,F8.4)",
      {" LT:LYEAR,LONTH,LDAY_MON,LDAY_YEAR,LT=", t.LYEAR, t.LMONTH, t.LDAY_MON, t.LDAY_YEAR, t.LT});
}

void format_season_lines(const ModelContext& m, std::string& text) {
  const TimeSeason& t = m.point.TIME_SEASON;
  list(text, {" SEASON=", t.SEASON, " SEASON_NORTH=", t.SEASON_NORTH});
  list(text, {" SEAMON,SEADAY=", t.SEAMON, t.SEADAY});
}

}  // namespace

void debug_time(const ModelContext& m, DebugTrace& trace) {
  if (!trace.on) return;
  const TimeSeason& t = m.point.TIME_SEASON;
  std::string& text = trace.text;
  // The three parts are appended in block order: head and UT, local time, season. When only the
  // local time has changed, the other two are copied from their memos.
  text += kept_records(trace.ut_lines, clock_key(t.IYEAR, t.MONTH, t.IDAY_MON, t.IDAY_YEAR, t.UT), format_ut_lines, m);
  text += kept_records(trace.lt_lines, clock_key(t.LYEAR, t.LMONTH, t.LDAY_MON, t.LDAY_YEAR, t.LT), format_lt_line, m);
  text += kept_records(trace.season_lines, season_key(t), format_season_lines, m);
}

void debug_zenith(const ModelContext& m, DebugTrace& trace) {
  const SunGeometry& SUN_GEOMETRY = m.point.SUN_GEOMETRY;
  if (!trace.on) return;
  const SunGeometry& g = SUN_GEOMETRY;
  std::string& text = trace.text;
  list(text, {" 3333333333333333333333"});
  list(text, {" XHI,XHINON (LOCAL hr)=", g.XHI, g.XHINON});
  list(text, {" SAX,SUX (LOCAL hr)   =", g.SAX, g.SUX});
  list(text, {"         NIGHT_TIME   =", g.NIGHT_TIME});
}

namespace {

// The values block 4 shows, compared bit for bit.
struct SolarBlockKey {
  char status[10];
  float rzar[3], arig[3], cov, rssn, rsat, covsat, ttt;
};

SolarBlockKey solar_block_key(const ModelContext& m) {
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  const SolarIndex& si = SOLAR_INDEX;
  SolarBlockKey k;
  std::memset(&k, 0, sizeof k);
  // Copies ten characters without looking for an end, so SSN_STATUS must hold at least that many.
  std::memcpy(k.status, si.SSN_STATUS.c.data(), sizeof k.status);
  for (int i = 0; i < 3; ++i) {
    k.rzar[i] = si.RZAR(i + 1);
    k.arig[i] = si.ARIG(i + 1);
  }
  k.cov = si.COV;
  k.rssn = si.RSSN;
  k.rsat = si.RSAT;
  k.covsat = si.COVSAT;
  k.ttt = TIME_SEASON.ttt;
  return k;
}

// Prints ttt from TIME_SEASON beside the solar indices, so solar_block_key has to carry it too; a
// value added here must be added there.
void format_solar_block(const ModelContext& m, std::string& text) {
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  const SolarIndex& si = SOLAR_INDEX;
  list(text, {" 444444 SOLAR ACTIVITY:"});
  fmt(text, "(A,A)", {"SSN_STATUS=", si.SSN_STATUS});
  fmt(text, "(A,3F8.3)", {"RZAR=", si.RZAR});
  fmt(text, "(A,3F8.3)", {"ARIG=", si.ARIG});
  fmt(text, "(A,F8.3)", {" COV=", si.COV});
  fmt(text, "(A,3F8.3)", {" RSSN,RSAT,COVSAT=", si.RSSN, si.RSAT, si.COVSAT});
  fmt(text, "(A,F8.3)", {" ttt=", TIME_SEASON.ttt});
}

}  // namespace

void debug_solar(const ModelContext& m, DebugTrace& trace) {
  if (!trace.on) return;
  trace.text += kept_records(trace.solar_block, solar_block_key(m), format_solar_block, m);
}

// Tests no switch, so the caller decides whether the trace is on. The text goes to write as one
// piece rather than into a DebugTrace.
void debug_layers(const ModelContext& m) {
  const PeakParams& PEAK_PARAMS = m.point.PEAK_PARAMS;
  const PeakParams& p = PEAK_PARAMS;
  std::string text = block_text();
  list(text, {" 5555555555555555555555"});
  list(text, {" foE,hmE          =", p.foE, p.hmE});
  list(text, {" foF2,hmF2,B0,B1  =", p.foF2, p.hmF2, p.B0, p.B1});
  list(text, {"         STORMCORR=", p.STORMCORR});
  list(text, {"             F1REG=", p.F1REG});
  list(text, {" foF1,hmF1,C1,D1F1=", p.foF1, p.hmF1, p.C1, p.D1F1});
  write(text);
}

// Has no head line, so its records read as a continuation of the block written before.
void debug_valley(const ModelContext& m) {
  const EValley& E_VALLEY = m.point.E_VALLEY;
  const EValley& v = E_VALLEY;
  std::string text = block_text();
  list(text, {" WIDTH,DEPTH=", v.WIDTH, v.DEPTH});
  list(text, {" E(1-4)=", v.E});
  write(text);
}

void debug_topside(const ModelContext& m) {
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  const TopsideParams& TOPSIDE_PARAMS = m.point.TOPSIDE_PARAMS;
  const PeakParams& PEAK_PARAMS = m.point.PEAK_PARAMS;
  const TopsideParams& t = TOPSIDE_PARAMS;
  std::string text = block_text();
  list(text, {" 6666666666666666666666"});
  list(text, {" MODEL SELECTION:", MODEL_OPTIONS.LAYER_OPT(slot::TOPSIDE)});
  list(text, {" TOP: BETA,ETA,DELTA,ZETA=", t.BETA, t.ETA, t.DELTA, t.ZETA});
  list(text, {"   SCALE HEIGHT At F-PEAK=", PEAK_PARAMS.HSCALE_F2});
  list(text, {" 6666666666666666666666"});
  write(text);
}

// Called after the layer chain, also when TOPIC_TYPE(1) is not positive and the chain was skipped;
// the values are then those already in the point blocks.
void debug_layer_end(const ModelContext& m, DebugTrace& trace) {
  const F1Shape& F1_SHAPE = m.point.F1_SHAPE;
  const PeakParams& PEAK_PARAMS = m.point.PEAK_PARAMS;
  if (!trace.on) return;
  const PeakParams& p = PEAK_PARAMS;
  const F1Shape& f = F1_SHAPE;
  std::string& text = trace.text;
  list(text, {" NNNNNNNNNNNNNNNNNNNNNNNNNNNNN"});
  list(text, {" foF2,hmF2,B0,B1  =", p.foF2, p.hmF2, p.B0, p.B1});
  list(text, {" foF1,hmF1,C1,D1F1=", p.foF1, p.hmF1, p.C1, p.D1F1});
  list(text, {" HEF,HST,HZ,T     =", p.HEF, f.HST, f.HZ, f.T});
  list(text, {" foE,hmE          =", p.foE, p.hmE});
  list(text, {" NNNNNNNNNNNNNNNNNNNNNNNNNNNNN"});
}

void debug_temperature(const ModelContext& m, DebugTrace& trace) {
  const TeProfile& TE_PROFILE = m.point.TE_PROFILE;
  const TnParams& TN_PARAMS = m.point.TN_PARAMS;
  if (!trace.on) return;
  const TnParams& tn = TN_PARAMS;
  const TeProfile& te = TE_PROFILE;
  std::string& text = trace.text;
  list(text, {" TTTTTTTTTTTTTTTTTTTTTTTTTTTTT"});
  list(text, {" XSM1,TEXOS,TLBDH,SIGMA=", tn.XSM1, tn.TEXOS, tn.TLBDH, tn.SIGMA});
  list(text, {" AHH(1-7) =", te.AHH});
  list(text, {" ATE1     =", te.ATE1});
  list(text, {" STTE(1-6)=", te.STTE});
  list(text, {" TTTTTTTTTTTTTTTTTTTTTTTTTTTTT"});
}

// Prints only its marker lines, which show that the composition stage was reached.
void debug_composition(DebugTrace& trace) {
  if (!trace.on) return;
  std::string& text = trace.text;
  list(text, {" CCCCCCCCCCCCCCCCCCCCCCCCCCCCC"});
  list(text, {" CCCCCCCCCCCCCCCCCCCCCCCCCCCCC"});
}

// counters arrives as a plain pointer, so the compiler does not check that six elements are there.
void debug_negative_density(DebugTrace& trace, const int32_t counters[6]) {
  if (!trace.on) return;
  std::string& text = trace.text;
  list(text, {" EEEEEEEEEEEEEEEEEEEEEEEEEE"});
  list(text, {" ERROR: NEGATIVE ELECTRON DENSITY"});
  list(text, {" ERROR HAPPENS AT", counters[0], counters[1], counters[2], counters[3], counters[4], counters[5]});
  list(text, {" EEEEEEEEEEEEEEEEEEEEEEEEEE"});
}

}  // namespace qor

#include "app/run.h"

namespace qor {

// Makes the same Idebug test as debug_inputs, so with one value for both, the inputs are not
// written to a unit left unopened. The replace status starts the file afresh, so a second call
// would drop earlier traces.
void open_debug_trace(int32_t Idebug) {
  if (Idebug <= 0) return;
  check_io(open_unit(DEBUG_UNIT, "QORDEBUG.DAT", {FileStatus::replace}), "OPEN", DEBUG_UNIT);
}

}  // namespace qor
