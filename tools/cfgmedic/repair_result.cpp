/*
 * Maps the reason bits of a result word to the closing words of an outcome line; the caller
 * supplies the opening bracket.
 */
#include "tools/cfgmedic/repair_result.h"

namespace fk {

std::string ReasonText(RepairWord result) {
  // Without the mask, rrFailed or a section number would spoil the match: 0x50000003 becomes
  // 0x10000000, which is rrTitle.
  switch (result & kReasonMask) {
    case rrSequence: return "fltsim.n sequence error)";
    case rrTitle: return "missing title)";
    case rrLink: return "broken link)";
    case rrModelCfg: return "model.cfg error)";
    case rrUndefinedKey: return "undefined key)";
    case rrSectionComments: return "section comments)";
    case rrLostTexture: return "lost texture path)";
    default: return "unknown/multiple reasons)";
  }
}

}  // namespace fk
