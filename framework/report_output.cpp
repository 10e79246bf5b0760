// Output operations of the program object and the report file's life.
#include "common/file_helpers.h"
#include "common/file_names.h"
#include "framework/hjals_fs_prog_obj.h"
#include "platform/console.h"

namespace fk {

// An empty text gives a bare line end without LinePrefix, so blank lines carry no stray leading
// character.
void THjalsFSProgObj::ConsoleLine(const std::string& text) {
  if (text.empty()) {
    Console("\n");
  } else {
    Console(std::string(1, LinePrefix) + text + "\n");
  }
}

// Text is dropped while no report is open, so callers write to the report without testing
// ReportOpen first.
void THjalsFSProgObj::Report(const std::string& text) {
  if (ReportOpen) FileWriteText(ReportHandle, text);
}

void THjalsFSProgObj::ConsoleWrite(int index, const std::string& arg) {
  if (arg == ".") {
    Console(".");  // a progress dot, whatever the message says
  } else {
    Console(std::string(1, LinePrefix) + FormatMsg(index, arg));
  }
  // The text has no line end, so without the flush it could stay buffered and show up only later.
  platform::ConsoleFlush();
}

void THjalsFSProgObj::ConsoleWriteLine(int index, const std::string& arg) { ConsoleLine(FormatMsg(index, arg)); }

void THjalsFSProgObj::ReportWrite(int index, const std::string& arg) { Report(FormatMsg(index, arg)); }

void THjalsFSProgObj::ReportWriteLine(int index, const std::string& arg) { Report(FormatMsg(index, arg) + "\r\n"); }

// The report gets the text without LinePrefix and with a CR LF line end, while the console line
// has the prefix and a plain LF.
void THjalsFSProgObj::WriteLine(int index, const std::string& arg) {
  const std::string text = FormatMsg(index, arg);
  ConsoleLine(text);
  Report(text + "\r\n");
}

void THjalsFSProgObj::WriteLineStart(int index, const std::string& arg) {
  const std::string text = FormatMsg(index, arg);
  Console(std::string(1, LinePrefix) + text);
  platform::ConsoleFlush();
  Report(text);
}

// Index and argument are paired by position; the shorter list sets the number of lines, and
// surplus entries are ignored.
void THjalsFSProgObj::ConsoleWriteLines(const std::vector<int>& indices, const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < indices.size() && i < args.size(); ++i) ConsoleLine(FormatMsg(indices[i], args[i]));
}

void THjalsFSProgObj::ReportWriteLines(const std::vector<int>& indices, const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < indices.size() && i < args.size(); ++i) Report(FormatMsg(indices[i], args[i]) + "\r\n");
}

void THjalsFSProgObj::WriteLines(const std::vector<int>& indices, const std::vector<std::string>& args) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < indices.size() && i < args.size(); ++i) texts.push_back(FormatMsg(indices[i], args[i]));
  for (const std::string& t : texts) ConsoleLine(t);
  for (const std::string& t : texts) Report(t + "\r\n");
}

void THjalsFSProgObj::OpenReport() {
  ReportOpen = false;
  if (OutputFile.empty()) return;
  const std::string ext = ExtractFileExt(OutputFile);
  // An earlier report is copied first: for "report.txt", ext is ".txt" and the copy is named
  // "report.~txt". A name without extension gets no copy.
  if (!ext.empty() && platform::FileExists(OutputFile))
    CopyFileTo(OutputFile, ChangeFileExt(OutputFile, ".~" + ext.substr(1)), false);
  // A failed open is no error here: ReportOpen stays false and the run goes on with console output
  // alone.
  ReportOpen = ReportHandle.Open(OutputFile, platform::File::Mode::CreateExclusive);
  if (ReportOpen) FileWriteLine(ReportHandle, "Hjal's " + Title + " V" + Version + " - Report file");
}

void THjalsFSProgObj::CloseReport() {
  if (ReportOpen) {
    ReportHandle.Close();
    ReportOpen = false;
    Console("\n");
    Console(" Data written to \"" + OutputFile + "\" - done.\n");
  } else {
    Console("\n");
    Console(" Done.\n");
  }
}

}  // namespace fk
