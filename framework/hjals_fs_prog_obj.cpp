/*
 * Runs a console tool from start to finish: banner, settings, choice of simulator, the tool's own
 * work, report and saved settings. Run fixes the order of the steps, and they pass data through
 * the object's fields: ReadSettings fills ForceVersion and OutputFile, which FindSimulator and
 * CheckSettings then use. The settings file is opened anew for reading and for saving, both times
 * through IniPath.
 */
#include "framework/hjals_fs_prog_obj.h"

#include "common/file_helpers.h"
#include "common/file_names.h"
#include "common/text.h"
#include "framework/fs_registry.h"
#include "platform/console.h"

namespace fk {

const char* const kFleetkitNotice = "Fleetkit, free tools for FS9 and FSX AI traffic";

// Quotes each message, even where JoinCommaText would not, and doubles inner quotes, so
// SplitCommaText gives back the same messages.
std::string QuotedCommaText(const std::vector<std::string>& messages) {
  std::string out;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (i) out += ',';
    out += '"';
    for (char c : messages[i]) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

THjalsFSProgObj::THjalsFSProgObj(const std::string& tool_name)
    : Notice(kFleetkitNotice), ToolName(tool_name) {
  // The base folder is the current directory, not the executable's folder.
  ExePath = ExtractFilePath(ExpandFileName(tool_name + ".exe"));
  IniName = tool_name + ".ini";
  IniPath = ExePath + IniName;
}

THjalsFSProgObj::~THjalsFSProgObj() { ReportHandle.Close(); }

void THjalsFSProgObj::ReadToolSettings(THjalsFSINIFile&) {}
void THjalsFSProgObj::WriteToolSettings(THjalsFSINIFile&) {}

void THjalsFSProgObj::SetMessages(const std::string& comma_text) { Messages.SetCommaText(comma_text); }

std::string THjalsFSProgObj::FormatMsg(int index, const std::string& arg) const {
  // Index -1 passes arg through as the whole message; any other index outside the list gives an
  // empty text.
  if (index == -1) return arg;
  if (index < 0 || index >= Messages.Count()) return {};
  return FormatMessage(Messages[index], arg);
}

void THjalsFSProgObj::Run() {
  ShowBanner();
  ShowExePath();
  ReadSettings();
  // On failure nothing is executed or saved, so the stored LastRun keeps its old value.
  if (!FindSimulator() || !CheckSettings()) {
    ShowPathError();
    ExitCode = kExitPathError;
  } else {
    OpenReport();
    Execute();
    SaveSettings();
    CloseReport();
  }
  if (WaitAtEnd) platform::SleepMilliseconds(2000);
  Console("\n");
  platform::ConsoleFlush();
}

void THjalsFSProgObj::ShowBanner() {
  Console(" Hjal's " + Title + " V" + Version + " - " + Notice + "\n");
}

void THjalsFSProgObj::ShowExePath() { Console(" Current EXE path is " + ExePath + "\n\n"); }

bool THjalsFSProgObj::ReadSettings() {
  if (!platform::FileExists(IniPath)) IniPath = ExePath + IniName;
  const bool found = platform::FileExists(IniPath);
  THjalsFSINIFile ini(IniPath);
  ini.ReadMain();
  ReadToolSettings(ini);
  // Copied after ReadToolSettings, so a value that call assigns to one of these six fields of the
  // tool is overwritten.
  ForceVersion = ini.ForceVersion;
  OutputFile = ini.OutputFile;
  WaitAtEnd = ini.WaitAtEnd;
  UseLastRun = ini.UseLastRun;
  LastRun = ini.LastRun;
  RenameExtension = ini.RenameExtension;
  return found;
}

bool THjalsFSProgObj::FindSimulator() {
  const TFSRegistry reg;
  // Version 9 needs its own case because the registry defaults to 10 when both are installed.
  if (ForceVersion == 9 && reg.InstalledVersions.test(9)) {
    FSPath = reg.FS9Path;
    FSCfgFile = reg.FS9CfgFile;
    FSVersion = 9;
  } else {
    FSPath = reg.DefaultPath;
    FSCfgFile = reg.DefaultCfgFile;
    FSVersion = reg.DefaultVersion;
  }
  if (ForceVersion == -1) return true;
  // The range test comes first because bitset::test throws for positions above 255. A forced
  // version that isn't installed makes the run fail.
  return ForceVersion >= 0 && ForceVersion <= 255 && reg.InstalledVersions.test(static_cast<std::size_t>(ForceVersion));
}

// A relative file is placed under ExePath. If its folder doesn't exist, only the file name is
// kept: "logs\out.txt" falls back to "out.txt" directly in ExePath.
bool THjalsFSProgObj::CheckSettings() {
  if (OutputFile.empty()) return true;
  if (IsRelativePath(OutputFile)) OutputFile = ExePath + OutputFile;
  if (!platform::DirectoryExists(ExtractFilePath(OutputFile))) OutputFile = ExePath + ExtractFileName(OutputFile);
  return true;
}

void THjalsFSProgObj::ShowPathError() {
  Console(" Error while determining FS application path and/or simobject/scenery paths!\n");
  Console(" Please check your \"" + ExtractFileName(IniPath) + "\" settings and registry entries!\n");
}

void THjalsFSProgObj::SaveSettings() {
  THjalsFSINIFile ini(IniPath);
  WriteToolSettings(ini);
  if (UseLastRun) ini.WriteLastRun();
}

void THjalsFSProgObj::Console(const std::string& text) { platform::ConsoleWrite(text); }

}  // namespace fk
