#include "bgl/bgl_obj.h"

#include <typeinfo>
#include <utility>

#include "bgl/byte_view.h"

namespace fk {
namespace {

constexpr std::uint16_t kNewFormatWord = 0x0201;
constexpr std::size_t kFormatWordAt = 0x00;
constexpr std::size_t kMagicAt = 0x76;
constexpr std::uint32_t kExtendedMagic = 0x87654321;
// In the extended header: the traffic section offset, which announces a
// traffic section only when it is 168 (the section follows the header),
// and the terrain section offset.
constexpr std::size_t kTrafficAt = 0x2E;
constexpr std::size_t kTerrainAt = 0x36;

struct OffsetField {
  std::size_t offset;
  TSectionKind kind;
};

// The offset fields both header kinds share, in the order they are checked.
constexpr OffsetField kSharedOffsets[] = {
    {0x12, TSectionKind::VOR},     {0x32, TSectionKind::Seeds},      {0x3A, TSectionKind::Objects},
    {0x3E, TSectionKind::Library}, {0x42, TSectionKind::Facilities}, {0x4E, TSectionKind::NDB},
    {0x52, TSectionKind::Dynamic}, {0x66, TSectionKind::IMOFlatten}, {0x6A, TSectionKind::Title},
    {0x6E, TSectionKind::MagDev},  {0x72, TSectionKind::Exceptions},
};

// Only in the basic header: more Seeds offsets (0x2E and 0x36 mean traffic
// and terrain in the extended one), then Anchor and COM.
constexpr OffsetField kBasicOffsets[] = {
    {0x1A, TSectionKind::Seeds}, {0x1E, TSectionKind::Seeds},  {0x22, TSectionKind::Seeds},
    {0x26, TSectionKind::Seeds}, {0x2A, TSectionKind::Seeds},  {0x2E, TSectionKind::Seeds},
    {0x36, TSectionKind::Seeds}, {0x46, TSectionKind::Anchor}, {0x4A, TSectionKind::COM},
};

}  // namespace

TBGLObj::TBGLObj(const std::string& file_name, TSectionKinds wanted, std::int32_t& result,
                 TTrafficRecords records)
    : FileName(file_name) {
  TBGLFileSource source;
  source.Open(file_name);  // a file that cannot be opened reads as empty
  Read(source, wanted, result, records);
}

TBGLObj::TBGLObj(TBGLSource& source, TSectionKinds wanted, std::int32_t& result, TTrafficRecords records) {
  Read(source, wanted, result, records);
}

void TBGLObj::Read(TBGLSource& source, TSectionKinds wanted, std::int32_t& result, TTrafficRecords records) {
  FileSize = static_cast<std::int32_t>(static_cast<std::uint32_t>(source.Size()));
  TBGLStream file(source);
  if (ReadHeader(file) != 0)
    result = -1;
  else if (!(PresentKinds & wanted).Empty())
    result = ReadSections(file, wanted, records);
  else
    result = 0;
  Position = -1;
}

int TBGLObj::ReadHeader(TBGLStream& file) {
  file.Read(Header.data(), Header.size());
  const ByteView header(Header);
  if (header.U16(kFormatWordAt) == kNewFormatWord) {
    HeaderKind = kHeaderNewFormat;
  } else {
    const std::uint32_t magic = header.U32(kMagicAt);
    HeaderKind = magic == kExtendedMagic ? kHeaderExtended : magic == 0 ? kHeaderBasic : kHeaderUnknown;
  }

  if (HeaderKind == kHeaderBasic || HeaderKind == kHeaderExtended) {
    for (const OffsetField& f : kSharedOffsets) CheckOffset(f.offset, f.kind);
  }
  if (HeaderKind == kHeaderBasic) {
    for (const OffsetField& f : kBasicOffsets) CheckOffset(f.offset, f.kind);
  } else if (HeaderKind == kHeaderExtended) {
    if (HeaderValue(kTrafficAt) == kHeaderSize) PresentKinds.Include(TSectionKind::Traffic);
    if (HeaderValue(kTerrainAt) != 0) PresentKinds.Include(TSectionKind::VTPLWM);
    if (PresentKinds.Empty()) PresentKinds.Include(TSectionKind::Unknown);
  } else if (HeaderKind == kHeaderNewFormat) {
    PresentKinds = {TSectionKind::XMLObjects};
  }
  return PresentKinds.Empty() ? -1 : 0;
}

// An offset announces its section when it points into the file; otherwise
// it reads as 0 in Header.
void TBGLObj::CheckOffset(std::size_t offset, TSectionKind kind) {
  const std::uint32_t value = HeaderValue(offset);
  if (value != 0 && static_cast<std::int64_t>(value) < static_cast<std::int64_t>(FileSize))
    PresentKinds.Include(kind);
  else
    PutU32LE(Header.data() + offset, 0);
}

int TBGLObj::ReadSections(TBGLStream& file, TSectionKinds wanted, TTrafficRecords records) {
  if (wanted.Empty() || HeaderKind > kHeaderExtended) return -1;
  if (HeaderKind == kHeaderExtended) {
    const TSectionKinds w = PresentKinds & wanted;
    // A terrain section would come before the traffic section; no tool reads
    // terrain, so none is read.
    if (w.Contains(TSectionKind::Traffic)) {
      file.Seek(HeaderValue(kTrafficAt));
      AppendSection(std::make_unique<TSectTraffic>(file, records));
    }
  }
  return 0;
}

void TBGLObj::AppendSection(std::unique_ptr<TSection> section) { SectionList.push_back(std::move(section)); }

int TBGLObj::IndexOfKind(TSectionKind kind) const {
  if (kind != TSectionKind::Traffic) return -1;
  for (std::size_t i = 0; i < SectionList.size(); ++i) {
    const TSection& section = *SectionList[i];
    if (typeid(section) == typeid(TSectTraffic)) return static_cast<int>(i);
  }
  return -1;
}

TSectTraffic* TBGLObj::TrafficSection() const {
  const int i = IndexOfKind(TSectionKind::Traffic);
  return i < 0 ? nullptr : static_cast<TSectTraffic*>(SectionList[static_cast<std::size_t>(i)].get());
}

std::uint32_t TBGLObj::HeaderValue(std::size_t offset) const { return ByteView(Header).U32(offset); }

}  // namespace fk
