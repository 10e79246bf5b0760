#pragma once
// The program object every tool derives from: the fixed frame of one run
// (banner, settings, simulator, search paths, report, the tool's work,
// write-back) and the output operations that send text to the console, the
// report or both.
#include <cstdint>
#include <string>
#include <vector>

#include "common/string_list.h"
#include "framework/hjals_fs_ini_file.h"
#include "platform/fs.h"

namespace fk {

// Exit status of a tool.
enum ExitStatus : int {
  kExitDone = 0,         // the run completed (problems in single files included)
  kExitPathError = 1,    // stopped on the path error: no simulator or a missing search folder
  kExitUsageError = 2,   // a command line the tool cannot use
};

class THjalsFSProgObj {
 public:
  explicit THjalsFSProgObj(const std::string& tool_name);
  virtual ~THjalsFSProgObj();
  THjalsFSProgObj(const THjalsFSProgObj&) = delete;
  THjalsFSProgObj& operator=(const THjalsFSProgObj&) = delete;

  // Virtual steps, in slot order.
  virtual void Run();
  virtual void Execute() = 0;
  virtual void ReadToolSettings(THjalsFSINIFile& ini);
  virtual void WriteToolSettings(THjalsFSINIFile& ini);
  virtual bool CheckSettings();
  virtual bool FindSimulator();

  // Replaces the message table by the items of a comma text of quoted messages.
  void SetMessages(const std::string& comma_text);
  std::string FormatMsg(int index, const std::string& arg) const;

  // The steps of Run.
  void ShowBanner();
  void ShowExePath();
  bool ReadSettings();
  void ShowPathError();
  void SaveSettings();
  // Resolves, adapts to the simulator version, checks and reduces a list of
  // search folders; true when every entry exists.
  bool BuildSearchPathList(const std::string& base_path, StringList& list);
  // The simulator's standard folders: sim objects ("Aircraft\" for FS9,
  // "SimObjects\" otherwise) and traffic files.
  std::string DefaultSimObjectPath() const;
  std::string DefaultTrafficPath() const;
  // Whether a configuration file counts as changed since the last run.
  bool FileChangedSinceLastRun(const std::string& file_name) const;

  // Output operations: index -1 means the argument is the text.
  void ConsoleWrite(int index, const std::string& arg);
  void ConsoleWriteLine(int index, const std::string& arg);
  void ReportWrite(int index, const std::string& arg);
  void ReportWriteLine(int index, const std::string& arg);
  void WriteLine(int index, const std::string& arg);
  void WriteLineStart(int index, const std::string& arg);
  void ConsoleWriteLines(const std::vector<int>& indices, const std::vector<std::string>& args);
  void ReportWriteLines(const std::vector<int>& indices, const std::vector<std::string>& args);
  void WriteLines(const std::vector<int>& indices, const std::vector<std::string>& args);
  void OpenReport();
  void CloseReport();

  std::string Title;
  std::string Version;
  std::string Notice;
  std::string ToolName;
  std::string ExePath;
  std::string IniPath;
  std::string OutputFile;
  std::string FSPath;
  std::string FSCfgFile;
  std::int32_t ForceVersion = -1;
  std::int32_t FSVersion = -1;
  bool ReportOpen = false;
  bool WaitAtEnd = true;
  bool UseLastRun = false;
  StringList Messages;
  platform::File ReportHandle;
  char LinePrefix = ' ';
  double LastRun = 0;
  std::string IniName;
  std::string RenameExtension;

  // The command line's arguments, without the program name.
  std::vector<std::string> ParamStr;
  // Set by Run, and by a tool that cannot use its command line.
  int ExitCode = kExitDone;

 private:
  void Console(const std::string& text);
  void ConsoleLine(const std::string& text);
  void Report(const std::string& text);
};

// Every message of a table in double quotes, a quote inside doubled,
// separated by commas: the form SetMessages takes.
std::string QuotedCommaText(const std::vector<std::string>& messages);

// The banner's third text, shared by all tools.
extern const char* const kFleetkitNotice;

}  // namespace fk
