/*
 * Builds small traffic files in memory as byte strings. Each Add method encodes its record at once
 * and appends it to one of three lists, so the order of calls fixes the directory order. Fs9 and
 * Fsx choose a form, and Write lays out header, section header, directories and records from the
 * lists without changing them, so one builder can produce several forms. The optional layout
 * reports the resulting offsets, which tests can pass to the Put functions to alter single values
 * afterwards.
 */
#include "tests/support/bgl_writer.h"

#include <algorithm>

namespace fk::test {
namespace {

constexpr std::uint32_t kHeaderSize = 168;
// Twenty values of 4 bytes; the array v in Write must keep that size, or the directories no longer
// start where their offsets say.
constexpr std::uint32_t kSectionHeaderSize = 80;
// Indexed by the 3-bit period; with eight entries, masking by 7 cannot leave the array.
constexpr std::array<std::uint32_t, 8> kPeriodMinutes = {60, 120, 240, 360, 480, 720, 1440, 10080};

void AppendU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void AppendU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A record: its length (counting the 4 length bytes) and the body.
std::string Record(const std::string& body) {
  std::string out;
  // The body "B737 Sample" makes for an aircraft has 4 + 2 + 11 + 1 = 18 bytes, so its length
  // field says 22.
  AppendU32(out, static_cast<std::uint32_t>(body.size() + 4));
  return out + body;
}

}  // namespace

std::uint16_t TrafficTime(unsigned period, std::uint32_t minutes) {
  const std::uint32_t p = kPeriodMinutes[period & 7];
  // Rounding up makes a reader that rounds down arrive at the same minute. For 600 minutes of a
  // day, 600 * 8192 / 1440 is 3413.3; code 3414 decodes to 600.1, while 3413 would give 599.9.
  std::uint32_t fraction = (minutes * 8192 + p - 1) / p;  // the smallest that reaches minutes
  // Minutes equal to the full period would give 8192, which needs a 14th bit and would change the
  // period stored in the top three bits.
  fraction = std::min<std::uint32_t>(fraction, 0x1FFF);
  return static_cast<std::uint16_t>(((period & 7) << 13) | fraction);
}

TrafficFileBuilder& TrafficFileBuilder::AddAircraft(std::uint32_t number, std::uint16_t cruise,
                                                    const std::string& title) {
  std::string body;
  AppendU32(body, number);
  AppendU16(body, cruise);
  body += title;
  if (title.size() != 128) body.push_back('\0');
  aircraft_.push_back(Record(body));
  return *this;
}

TrafficFileBuilder& TrafficFileBuilder::AddFlightPlan(std::uint32_t aircraft, const std::string& tail,
                                                      std::uint8_t percent, std::uint8_t period_rules,
                                                      const std::vector<TrafficLegSpec>& legs) {
  std::string body;
  AppendU32(body, 0);  // not interpreted by readers
  AppendU32(body, aircraft);
  // Cut and then padded, so the field always takes 8 bytes and the legs start at byte 18 of the
  // body.
  std::string tail8 = tail.substr(0, 8);
  tail8.resize(8, '\0');
  body += tail8;
  body.push_back(static_cast<char>(percent));
  body.push_back(static_cast<char>(period_rules));
  for (const TrafficLegSpec& leg : legs) {
    AppendU16(body, leg.departure);
    AppendU16(body, leg.arrival);
    std::string ident = leg.ident.substr(0, 4);
    ident.resize(4, '\0');
    body += ident;
    // The masks keep an oversized value out of its neighbour's bits. First value 350, second value
    // 5 and flags 1 give 0x0100155E.
    AppendU32(body, (leg.first_value & 0x3FFu) | ((leg.second_value & 0x3FFFu) << 10) |
                        (static_cast<std::uint32_t>(leg.flags) << 24));
  }
  flight_plans_.push_back(Record(body));
  return *this;
}

TrafficFileBuilder& TrafficFileBuilder::AddShortRecord(const std::array<std::uint8_t, 16>& record) {
  // Stored as its bare 16 bytes, without the length that Record puts before the other kinds.
  short_records_.emplace_back(record.begin(), record.end());
  return *this;
}

TrafficFileBuilder& TrafficFileBuilder::ReverseRecordOrder() {
  // Only sets a flag that Write reads, so it may come before or after the records are added, and a
  // second call changes nothing.
  reversed_ = true;
  return *this;
}

std::string TrafficFileBuilder::Fs9(TrafficFileLayout* layout) const { return Write(Form::Fs9, layout); }

std::string TrafficFileBuilder::Fsx(bool shifted, TrafficFileLayout* layout) const {
  return Write(shifted ? Form::FsxShifted : Form::FsxNormal, layout);
}

std::string TrafficFileBuilder::Write(Form form, TrafficFileLayout* layout) const {
  // Directory slots 1 to 4 and what each holds.
  const std::vector<std::string> none;
  std::array<const std::vector<std::string>*, 4> slots = {&short_records_, &aircraft_, &flight_plans_, &none};
  // Short records that were added are left out of this form without an error.
  if (form == Form::FsxShifted) slots = {&aircraft_, &none, &flight_plans_, &none};

  TrafficFileLayout where;
  std::array<std::uint32_t, 4> counts{};
  // Directories are placed first because the records start where the last one ends. With one
  // aircraft and one flight plan they lie at 248 and 256, and the records start at 264.
  std::uint32_t at = kHeaderSize + kSectionHeaderSize;
  for (std::size_t s = 0; s < 4; ++s) {
    counts[s] = static_cast<std::uint32_t>(slots[s]->size());
    // An empty slot takes no space and keeps offset 0.
    if (counts[s] == 0) continue;
    where.directories[s] = at;
    at += 8 * counts[s];
  }

  // Records after the directories, slot by slot, in directory order or
  // reversed as a whole.
  struct Placed {
    std::size_t slot, index;
  };
  std::vector<Placed> order;
  for (std::size_t s = 0; s < 4; ++s)
    for (std::size_t i = 0; i < slots[s]->size(); ++i) order.push_back({s, i});
  if (reversed_) std::reverse(order.begin(), order.end());
  std::array<std::vector<std::uint32_t>, 4> offsets;
  // Sized beforehand because reversed order fills the entries from the back.
  for (std::size_t s = 0; s < 4; ++s) offsets[s].resize(slots[s]->size());
  std::string records;
  for (const Placed& p : order) {
    // Here at is the end of the directories, and the size of records is the distance already
    // written behind it.
    offsets[p.slot][p.index] = at + static_cast<std::uint32_t>(records.size());
    records += (*slots[p.slot])[p.index];
  }

  std::string out(kHeaderSize, '\0');
  PutU32(out, 0x2E, kHeaderSize);  // the traffic section directly after the header
  PutU32(out, 0x76, 0x87654321);   // extended header
  std::array<std::uint32_t, 20> v{};
  v[1] = counts[0];
  v[5] = where.directories[0];
  v[6] = counts[1];
  v[10] = where.directories[1];
  v[11] = counts[2];
  v[15] = where.directories[2];
  v[16] = counts[3];
  v[19] = where.directories[3];
  v[2] = form == Form::FsxNormal ? 1 : 0;
  v[14] = form == Form::Fs9 ? 3 : 0;
  for (std::uint32_t value : v) AppendU32(out, value);
  // Goes by slot and index even when the records are reversed, matching the directory offsets
  // worked out above.
  for (std::size_t s = 0; s < 4; ++s)
    for (std::size_t i = 0; i < offsets[s].size(); ++i) {
      AppendU32(out, static_cast<std::uint32_t>(i));  // entry ID, not interpreted
      AppendU32(out, offsets[s][i]);
    }
  out += records;

  if (layout) {
    // The shifted form has its aircraft in the first slot, and the layout's short_records stays
    // empty.
    const std::size_t aircraft_slot = form == Form::FsxShifted ? 0 : 1;
    where.aircraft = offsets[aircraft_slot];
    where.flight_plans = offsets[2];
    if (form != Form::FsxShifted) where.short_records = offsets[0];
    *layout = where;
  }
  return out;
}

void PutU16(std::string& bytes, std::size_t offset, std::uint16_t value) {
  // Writing past the end extends the text with zero bytes instead of failing.
  if (bytes.size() < offset + 2) bytes.resize(offset + 2, '\0');
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>(value >> 8);
}

void PutU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
  if (bytes.size() < offset + 4) bytes.resize(offset + 4, '\0');
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetU32(const std::string& bytes, std::size_t offset) {
  std::uint32_t v = 0;
  // Bytes beyond the end count as zero. The cast to unsigned char below stops bytes from 0x80 up
  // from being sign-extended over the higher bits.
  for (int i = 0; i < 4 && offset + i < bytes.size(); ++i)
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return v;
}

}  // namespace fk::test
