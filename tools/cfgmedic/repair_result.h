#pragma once
// The result word of Cfgmedic's repair steps: one bit per kind of repair,
// one bit for a fault the step cannot repair, and in the low 23 bits the
// number of the section in which a step first acted (not used by the
// program).
#include <cstdint>
#include <string>

namespace fk {

using RepairWord = std::uint32_t;

// The file must not be saved: a step met something it cannot repair.
constexpr RepairWord rrFailed = 0x40000000;
// The [fltsim.N] sections were not numbered 0, 1, 2, ... and were renumbered.
constexpr RepairWord rrSequence = 0x20000000;
constexpr RepairWord rrTitle = 0x10000000;
// A missing flight model file or model, panel, sound or AI sound folder.
constexpr RepairWord rrLink = 0x08000000;
constexpr RepairWord rrModelCfg = 0x04000000;
constexpr RepairWord rrUndefinedKey = 0x02000000;
// A section header line carried text behind its "]".
constexpr RepairWord rrSectionComments = 0x01000000;
// A texture folder that no [fltsim.N] section uses got a section of its own.
constexpr RepairWord rrLostTexture = 0x00800000;

// Every reason bit, rrFailed excluded.
constexpr RepairWord kReasonMask = 0x3F800000;
constexpr RepairWord kSectionNumberMask = 0x007FFFFF;

// The reason for the second outcome line, chosen by the reason bits of a
// result word: one text per single bit, "unknown/multiple reasons)" for
// anything else. The lead-in (" (" or " (due to ") comes from the caller.
std::string ReasonText(RepairWord result);

}  // namespace fk
