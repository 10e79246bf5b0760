#pragma once
// A BGL file, the simulators' compiled scenery and traffic format: the
// 168-byte header, the kinds of sections it announces and the sections a
// caller asks for. All the reading happens in the constructor; afterwards
// the object holds no file and is only inspected.
//
// Two layouts exist. The older one starts with a fixed 168-byte header that
// holds a file offset per section kind: the basic header (kind 6) or the
// extended one (kind 7, with the magic value 0x87654321 at 0x76). Traffic
// files of FS9 and FSX alike are of kind 7, their traffic section directly
// after the header. Files compiled from XML start with the word 0x0201
// (kind 9); they are only classified.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bgl/bgl_stream.h"
#include "bgl/sect_traffic.h"
#include "bgl/section.h"
#include "bgl/section_kind.h"

namespace fk {

inline constexpr std::int32_t kHeaderBasic = 6;
inline constexpr std::int32_t kHeaderExtended = 7;
inline constexpr std::int32_t kHeaderNewFormat = 9;
inline constexpr std::int32_t kHeaderUnknown = -1;

class TBGLObj {
 public:
  static constexpr std::size_t kHeaderSize = 168;

  // Reads the file file_name and the sections of the kinds in wanted that it
  // holds. result is -1 when the header announces no section at all (so
  // also for a file that cannot be opened or read) or reading the sections
  // failed, else 0; a file without any wanted kind gives 0 and reads nothing.
  // records: what to take from a traffic section.
  TBGLObj(const std::string& file_name, TSectionKinds wanted, std::int32_t& result,
          TTrafficRecords records = TTrafficRecords::All);
  // The same from bytes at hand (source must live through the call), with
  // an empty FileName.
  TBGLObj(TBGLSource& source, TSectionKinds wanted, std::int32_t& result,
          TTrafficRecords records = TTrafficRecords::All);

  // Index in SectionList of the first TSectTraffic for kind 15; -1 when
  // there is none and for every other kind (terrain sections, kind 13, are
  // never read).
  int IndexOfKind(TSectionKind kind) const;
  // The traffic section, or nullptr when none was read.
  TSectTraffic* TrafficSection() const;
  // The 32-bit value at offset in Header.
  std::uint32_t HeaderValue(std::size_t offset) const;

  std::string FileName;
  std::int32_t HeaderKind = kHeaderBasic;  // 6, 7, 9 or -1
  TSectionKinds PresentKinds;              // the kinds the header announces
  // The header as read; bytes a short file does not supply are 0, and so is
  // every offset field that points outside the file.
  std::array<std::uint8_t, kHeaderSize> Header{};
  std::vector<std::unique_ptr<TSection>> SectionList;  // in reading order
  // The read position is carried by the TBGLStream while the constructor
  // runs; -1 here, as the file is closed when it returns.
  std::int32_t Position = -1;
  // The file's size, its low 32 bits as a signed value (so a file of 2 to
  // 4 GB has a negative size and none of its header offsets passes as
  // valid); 0 when the file cannot be opened.
  std::int32_t FileSize = 0;

 private:
  void Read(TBGLSource& source, TSectionKinds wanted, std::int32_t& result, TTrafficRecords records);
  int ReadHeader(TBGLStream& file);
  int ReadSections(TBGLStream& file, TSectionKinds wanted, TTrafficRecords records);
  void AppendSection(std::unique_ptr<TSection> section);
  void CheckOffset(std::size_t offset, TSectionKind kind);
};

}  // namespace fk
