// The console dialogue of Cfgsmith: the found and the new values of one
// aircraft.cfg, and the question whether to accept, discard or edit them.
#include "common/console_input.h"
#include "platform/console.h"
#include "tools/cfgsmith/cfgsmith_prog.h"
#include "tools/cfgsmith/cfgsmith_search.h"
#include "tools/cfgsmith/cfgsmith_sim_obj_cfg.h"

namespace fk {
namespace {

// Labels, with their blanks: the display lines get the line prefix, the
// edit lines for manufacturer and type are written without it.
constexpr const char* kManufacturerLabel = "  ui_manufacturer:  ";
constexpr const char* kTypeLabel = "  ui_type:          ";
constexpr const char* kCategoryLabel = "  category:         ";
constexpr const char* kVariesLabel = "  manufacturer/type data varies over fltsim-sections: ";
// The "]" closes the bracket that the caller opens in front of the section name.
constexpr const char* kShowTitleLabel = "]    title:   ";
constexpr const char* kShowTypeRoleLabel = "   ui_typerole:      ";
constexpr const char* kShowCreatedByLabel = "   ui_createdby:     ";
constexpr const char* kEditManufacturerLabel = "   ui_manufacturer:  ";
constexpr const char* kEditTypeLabel = "   ui_type:          ";
constexpr const char* kEditTitleLabel = "] - title:   ";
constexpr const char* kEditCreatedByLabel = "  ui_createdby:     ";
constexpr const char* kEditTypeRoleLabel = "  ui_typerole:      ";

constexpr const char* kAskAccept = " accept=1/discard=2 ? ";
constexpr const char* kAskAcceptEdit = " accept=1/discard=2/3=edit ? ";

// The values are the digits the user types. kEdit has to stay the highest, because ConfirmChanges
// widens the accepted range up to it when editing is offered.
enum Choice : int { kAccept = 1, kDiscard = 2, kEdit = 3 };

// Type role and creator are listed per section only in these two modes; another mode number hides
// them in both the display and the edit dialogue.
bool PerSectionMode(int mode) { return mode == 1 || mode == 2; }

// Manufacturer and type may hold accented letters: a console that shows
// the OEM code page gets them converted.
std::string ForConsole(const std::string& text) {
  return platform::ConsoleUsesOemCodePage() ? ToOemText(text) : text;
}

// Goes past the program's own line output, so no line prefix is added. The flush brings a question
// without a line end onto the screen before the program waits for input.
void WriteDirect(const std::string& text) {
  platform::ConsoleWrite(text);
  platform::ConsoleFlush();
}

// An index behind the end gives an empty text. This matters for NewCreatedBy, which stays empty
// when the creator mode does not apply to the aircraft although its mode number still has it
// listed.
std::string Entry(const StringList& list, int index) { return index < list.Count() ? list[index] : std::string(); }

std::string Change(const std::string& label, const std::string& from, const std::string& to) {
  return label + from + " -> " + to;
}

}  // namespace

// A value is listed when its mode is above 0, even if that mode skipped this aircraft;
// manufacturer, type and category then show the same text on both sides of the arrow.
void TCfgsmithSearch::ShowValues(const TCfgsmithSimObjCfg& cfg) {
  const TRulesObj& rules = Prog.Rules;
  Prog.ConsoleWriteLine(-1, "");
  Prog.ConsoleWriteLine(-1, cfg.Folder);
  if (rules.Mode(kModeManufacturer) > 0)
    Prog.ConsoleWriteLine(-1, ForConsole(Change(kManufacturerLabel, OrigManufacturer, NewManufacturer)));
  if (rules.Mode(kModeType) > 0) Prog.ConsoleWriteLine(-1, ForConsole(Change(kTypeLabel, OrigType, NewType)));
  if (rules.Mode(kModeCategory) > 0) Prog.ConsoleWriteLine(-1, Change(kCategoryLabel, OrigCategory, NewCategory));
  // Written without a line end so that the yes or no follows on the same line.
  Prog.ConsoleWrite(-1, kVariesLabel);
  Prog.ConsoleWriteLine(-1, Varies ? "yes" : "no");
  const bool roles = PerSectionMode(rules.Mode(kModeTypeRole));
  const bool creators = PerSectionMode(rules.Mode(kModeCreatedBy));
  // LastFltSimIndex is the number of the last section, not a count: below 0 there is none, and the
  // loop below includes it.
  if (cfg.LastFltSimIndex < 0 || (!roles && !creators)) return;
  for (int n = 0; n <= cfg.LastFltSimIndex; ++n) {
    Prog.ConsoleWriteLine(-1, " [" + cfg.GetSectionName(n) + kShowTitleLabel + cfg.GetTitle(n));
    if (roles)
      Prog.ConsoleWriteLine(-1, Change(kShowTypeRoleLabel, Entry(OrigTypeRoles, n), Entry(NewTypeRoles, n)));
    if (creators)
      Prog.ConsoleWriteLine(-1, Change(kShowCreatedByLabel, Entry(OrigCreatedBy, n), Entry(NewCreatedBy, n)));
  }
}

// An empty line or the end of the input keeps the value, so a value cannot be emptied here. The
// typed text is taken over without being checked against the rules.
void TCfgsmithSearch::EditValue(std::string& value) {
  Prog.ConsoleWrite(kMsgEnterValue, "");
  std::string line;
  if (platform::ReadLine(line) && !line.empty()) value = line;
}

// Edits a copy and stores it only at a position that exists; the list does not grow here.
void TCfgsmithSearch::EditEntry(StringList& list, int index) {
  std::string value = Entry(list, index);
  EditValue(value);
  if (index < list.Count()) list.SetString(index, value);
}

// Prompts for the values that ShowValues listed and overwrites the New members in place. The Orig
// members stay as found, so the left side of each arrow remains the value from the file.
void TCfgsmithSearch::EditValues(const TCfgsmithSimObjCfg& cfg) {
  const TRulesObj& rules = Prog.Rules;
  if (rules.Mode(kModeManufacturer) > 0) {
    // WriteDirect adds no line end, so it is appended here; the prompt of EditValue then starts on
    // its own line.
    WriteDirect(ForConsole(Change(kEditManufacturerLabel, OrigManufacturer, NewManufacturer)) + "\n");
    EditValue(NewManufacturer);
  }
  if (rules.Mode(kModeType) > 0) {
    WriteDirect(ForConsole(Change(kEditTypeLabel, OrigType, NewType)) + "\n");
    EditValue(NewType);
  }
  if (rules.Mode(kModeCategory) > 0) {
    Prog.ConsoleWriteLine(-1, Change(kCategoryLabel, OrigCategory, NewCategory));
    EditValue(NewCategory);
  }
  const bool roles = PerSectionMode(rules.Mode(kModeTypeRole));
  const bool creators = PerSectionMode(rules.Mode(kModeCreatedBy));
  if (cfg.LastFltSimIndex < 0 || (!roles && !creators)) return;
  // Here the creator comes before the type role of a section.
  for (int n = 0; n <= cfg.LastFltSimIndex; ++n) {
    Prog.ConsoleWriteLine(-1, " [" + cfg.GetSectionName(n) + kEditTitleLabel + cfg.GetTitle(n));
    if (creators) {
      Prog.ConsoleWriteLine(-1, Change(kEditCreatedByLabel, Entry(OrigCreatedBy, n), Entry(NewCreatedBy, n)));
      EditEntry(NewCreatedBy, n);
    }
    if (roles) {
      Prog.ConsoleWriteLine(-1, Change(kEditTypeRoleLabel, Entry(OrigTypeRoles, n), Entry(NewTypeRoles, n)));
      EditEntry(NewTypeRoles, n);
    }
  }
}

// Returns true when the New values are to be used. The values are shown in every case, also when
// no question follows.
bool TCfgsmithSearch::ConfirmChanges(const TCfgsmithSimObjCfg& cfg) {
  ShowValues(cfg);
  const int ask = Prog.AskBeforeChange;
  // kAskNever, like a number outside the enum, accepts without asking.
  if (ask != kAskAcceptDiscard && ask != kAskAcceptDiscardEdit) return true;
  const bool edit = ask == kAskAcceptDiscardEdit;
  // The question and the range read below must offer the same digits: 1 to 2 without editing, 1 to
  // 3 with it.
  WriteDirect(edit ? kAskAcceptEdit : kAskAccept);
  // Below the range: the input has ended, and the change is discarded.
  const int choice = ReadDigitInRange(kAccept, edit ? kEdit : kDiscard);
  WriteDirect(choice >= kAccept ? std::to_string(choice) + "\n" : "\n");
  // Without editing only 1 accepts; 2 and the end of the input both discard.
  if (!edit) return choice == kAccept;
  if (choice == kEdit) EditValues(cfg);
  WriteDirect("\n");
  // Edited values count as accepted without a second question, even if the user just pressed Enter
  // at each prompt.
  return choice == kAccept || choice == kEdit;
}

}  // namespace fk
