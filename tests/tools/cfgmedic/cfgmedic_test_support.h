#pragma once
// Shared by the Cfgmedic unit tests: configurations loaded from a text or
// from an aircraft folder in a temporary folder, and their lines.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/cfgmedic/cfgmedic_sim_obj_cfg.h"

namespace fk::test {

using Lines = std::vector<std::string>;

// The text with every LF made CR LF, as the document writes it.
inline std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// A configuration that belongs to no folder, loaded from text.
inline std::unique_ptr<TCfgmedicSimObjCfg> FromText(const std::string& text) {
  auto cfg = TComfortINIFile::Create<TCfgmedicSimObjCfg>(std::string());
  cfg->LoadFromText(text);
  return cfg;
}

// The lines of one section, each with "|" and its comment when it has one.
inline Lines SectionLines(const TComfortINIFile& doc, int section) {
  Lines out;
  TLineList* lines = nullptr;
  if (!doc.GetSectionLines(section, lines)) return out;
  for (int i = 0; i < lines->Count(); ++i) {
    std::string line = (*lines)[i];
    if (const TStringObj* comment = lines->Comment(i)) line += "|" + comment->Text;
    out.push_back(line);
  }
  return out;
}

// An aircraft folder "b737\" in a temporary folder with its aircraft.cfg.
struct AircraftFolder {
  explicit AircraftFolder(const std::string& cfg_text) { t.Write(kFolder + std::string("aircraft.cfg"), cfg_text); }
  std::unique_ptr<TCfgmedicSimObjCfg> Load() const { return TComfortINIFile::Create<TCfgmedicSimObjCfg>(Win()); }
  std::string Win(const std::string& rel = "") const { return t.Win(kFolder + rel); }
  void File(const std::string& rel, const std::string& data = "x") const { t.Write(kFolder + rel, data); }
  void Dir(const std::string& rel) const { t.MakeDir(kFolder + rel); }
  std::string Read(const std::string& rel) const { return t.Read(kFolder + rel); }
  bool Exists(const std::string& rel) const { return t.Exists(kFolder + rel); }

  static constexpr const char* kFolder = "b737\\";
  TempDir t;
};

}  // namespace fk::test
