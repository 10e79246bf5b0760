// Arbitrary bytes as a configuration document: the text it saves to must
// load back to the same document and save to the same bytes, also after the
// livery sorts of the sim-object class.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/comfort_ini_file.h"
#include "fsenv/fs_sim_obj_cfg.h"

namespace {

bool SameDocument(const fk::TComfortINIFile& a, const fk::TComfortINIFile& b) {
  if (a.Sections.Count() != b.Sections.Count()) return false;
  for (int s = 0; s < a.Sections.Count(); ++s) {
    fk::TLineList* la = nullptr;
    fk::TLineList* lb = nullptr;
    if (a.Sections[s] != b.Sections[s] || !a.GetSectionLines(s, la) || !b.GetSectionLines(s, lb)) return false;
    if (la->Count() != lb->Count()) return false;
    for (int i = 0; i < la->Count(); ++i) {
      const fk::TStringObj* ca = la->Comment(i);
      const fk::TStringObj* cb = lb->Comment(i);
      if ((*la)[i] != (*lb)[i] || !ca != !cb || (ca && ca->Text != cb->Text)) return false;
    }
  }
  return true;
}

void CheckReloadsToItself(fk::TComfortINIFile& doc) {
  const std::string out = doc.SaveToText();
  auto again = fk::TComfortINIFile::Create<fk::TComfortINIFile>(std::string());
  again->LoadFromText(out);
  if (!SameDocument(doc, *again) || again->OutputText() != out) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto doc = fk::TComfortINIFile::Create<fk::TComfortINIFile>(std::string());
  doc->LoadFromText(text);
  CheckReloadsToItself(*doc);
  for (int s = 0; s < doc->Sections.Count(); ++s) {
    fk::TLineList* lines = nullptr;
    doc->GetSectionLines(s, lines);
    for (int i = 0; i < lines->Count(); ++i) {
      const std::string key = lines->Name(i);
      if (doc->IndexOfKey(s, key) > i) std::abort();  // the first line of a name is found first
    }
  }

  auto cfg = fk::TComfortINIFile::Create<fk::TFSSimObjCfg>(std::string());
  cfg->LoadFromText(text);
  if (cfg->Titles.Count() != cfg->LastFltSimIndex + 1) std::abort();
  cfg->SortFltSimKeys(size % 3);
  cfg->PlaceFltSims(static_cast<int>(size % 2));
  CheckReloadsToItself(*cfg);
  return 0;
}
