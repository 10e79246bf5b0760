#pragma once
// The base of the section objects a TBGLObj reads.
#include <cstdint>

#include "bgl/bgl_stream.h"
#include "bgl/section_kind.h"

namespace fk {

class TSection {
 public:
  // Records where the section starts: the current position of file.
  TSection(const TBGLStream& file, TSectionKind kind)
      : Offset(static_cast<std::uint32_t>(file.Position())), Kind(static_cast<std::uint8_t>(kind)) {}
  virtual ~TSection() = default;
  TSection(const TSection&) = delete;
  TSection& operator=(const TSection&) = delete;

  std::uint32_t Offset;  // file offset of the section's start
  std::uint8_t Kind;     // a TSectionKind: 13 terrain, 15 traffic
};

}  // namespace fk
