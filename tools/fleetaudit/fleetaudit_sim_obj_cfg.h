#pragma once
// The checker's view of one aircraft's configuration file: the faults of
// the file and of each fltsim section, found by looking at the files and
// folders the sections name. Checks only report; nothing is changed.
//
//   auto cfg = TComfortINIFile::Create<TFleetauditSimObjCfg>(folder);
//   cfg->EvaluateReferences(level, alias_bases);
//   int file_faults = cfg->FileChecks(level, ignore) | cfg->EffectCheck(effects, fs_path);
//   int section_faults = cfg->FltSimChecks(i, level);
#include <array>
#include <string>
#include <string_view>

#include "fsenv/fs_sim_obj_cfg.h"

namespace fk {

// Faults of one fltsim section, in the order their messages are written.
// The comment gives the lowest check level that finds the fault.
enum SectionFault : int {
  kFaultSim = 0x1,                // any: no "sim" in an aircraft.cfg, or no sim + ".air" file
  kFaultTitle = 0x2,              // any: no "title"
  kFaultNotUnique = 0x4,          // any: the title is held by an earlier section
  kFaultModel = 0x8,              // any: no "model"; 1: no model folder
  kFaultNoModelCfg = 0x10,        // 2
  kFaultSoundPath = 0x20,         // 1
  kFaultNoSoundCfg = 0x40,        // 2
  kFaultPanelPath = 0x80,         // 1
  kFaultNoPanelCfg = 0x100,       // 2
  kFaultTexture = 0x200,          // any: no "texture"; 1: no texture folder
  kFaultSoundAIPath = 0x400,      // 1
  kFaultNoSoundAICfg = 0x800,     // 2
  kFaultNoMdl = 0x1000,           // 4
  kFaultNoTextureFiles = 0x2000,  // 4, only with an invalid fallback
  kFaultNoCreatedBy = 0x4000,     // 3, aircraft.cfg only
  kFaultNoTypeRole = 0x8000,      // 3, aircraft.cfg only
  kFaultModelAlias = 0x10000,     // 4
  kFaultSoundAlias = 0x20000,     // 4
  kFaultSoundAIAlias = 0x40000,   // 4
  kFaultPanelAlias = 0x80000,     // 4
  kFaultTextureFallback = 0x100000,  // 4
  kFaultUnknownKey = 0x200000,       // 3
};

// Faults of a whole file, in the order their messages are written.
enum FileFault : int {
  kFaultSequence = 0x400000,           // any
  kFaultHeaderComment = 0x2000000,     // any
  kFaultEmptySections = 0x4000000,     // 2
  kFaultNoCategory = 0x800000,         // 3
  kFaultUnusedTextures = 0x1000000,    // 4
  kFaultMissingEffects = 0x8000000,    // with ReportMissingEffects
};

struct FaultMessage {
  int flag;
  const char* text;  // a "%s" stands for the section's title
};

extern const std::array<FaultMessage, 22> kSectionFaultMessages;
extern const std::array<FaultMessage, 6> kFileFaultMessages;

class TFleetauditSimObjCfg : public TFSSimObjCfg {
 public:
  TFleetauditSimObjCfg(Token token, const std::string& folder) : TFSSimObjCfg(token, folder) {}

  // Looks at every file and folder of the reference sets and records in
  // each entry the fault its absence or content means (0 for none).
  // alias_bases: the folders a relative alias is tried against, in order.
  void EvaluateReferences(int level, const StringList& alias_bases);
  // The faults of the file, without the effect fault.
  int FileChecks(int level, const StringList& ignore_texture_folders) const;
  // The faults of fltsim section index, without kFaultNotUnique; -1 when
  // there is no such section. Needs EvaluateReferences first.
  int FltSimChecks(int index, int level) const;
  // kFaultMissingEffects when an effect file that a line of [effects] names
  // is missing from the simulator's "Effects\" folder, else 0.
  // effect_files: the sorted list of names already looked at, as
  // "name=1" (present) or "name=0" (missing); new names are added.
  int EffectCheck(StringList& effect_files, const std::string& fs_path) const;
  // The recorded fault of the folder that key ("model", "panel", "sound",
  // "soundai", "texture") of a section names.
  int ReferenceFlags(const TLineList& section, std::string_view key) const;

  // The fault recorded for the entry name of a reference set; 0 when
  // there is none.
  static int StoredFlags(const StringList& set, std::string_view name);

 private:
  // ReferenceFlags for the section's line of key (-1: the section has none).
  int FolderFlags(const TLineList& section, int line, std::string_view key) const;
};

}  // namespace fk
