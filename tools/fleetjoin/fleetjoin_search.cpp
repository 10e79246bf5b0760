/*
 * Does the work of all three passes, with Mode deciding what a found folder or file means. Reading
 * fills TitleFolders and must come first, because installing asks it which folder has a package
 * folder's name and which titles exist. In the installing pass SearchFolder hands each folder to
 * InstallAircraftFolder, which picks the target, sends the configuration fragments through
 * FileFound to MergeFragment, saves the result and then copies the remaining files. InstallFolder,
 * TargetCfg and Changed describe only the package folder in hand and are set afresh for the next
 * one.
 */
#include "tools/fleetjoin/fleetjoin_search.h"

#include "common/console_input.h"
#include "common/file_helpers.h"
#include "common/text.h"
#include "platform/fs.h"
#include "tools/fleetjoin/fleetjoin_prog.h"
#include "tools/fleetjoin/package_files.h"

namespace fk {
namespace {

using platform::DirEntry;
using platform::EntryKind;

constexpr int kCopyInstall = kCopyRecurse | kCopyOverwrite | kCopyCreateEmpty | kCopyIfNewer;

}  // namespace

TFleetjoinSearch::TFleetjoinSearch(TFleetjoinProg& prog) : Prog(prog) {}

void TFleetjoinSearch::FileFound(const std::string& folder, const std::string& name) {
  switch (Mode) {
    case kReadInstalled: ReadInstalled(folder); break;
    case kInstallAircraft: MergeFragment(folder, name); break;
    case kCopyTraffic: CopyTrafficFile(folder, name); break;
    default: break;
  }
}

void TFleetjoinSearch::SearchFolder(const std::string& folder) {
  if (Mode == kInstallAircraft) {
    InstallAircraftFolder(folder);
  } else {
    TFileSearchObj::SearchFolder(folder);
  }
}

std::vector<DirEntry> TFleetjoinSearch::ListEntries(const std::string& pattern, EntryKind kind,
                                                    bool include_hidden) {
  // The installed aircraft are the simulator's own; the other walks go
  // through the package, whose links are left out.
  if (Mode == kReadInstalled) return TFileSearchObj::ListEntries(pattern, kind, include_hidden);
  return PackageEntries(pattern, kind, include_hidden);
}

void TFleetjoinSearch::ReadInstalled(const std::string& folder) {
  const auto cfg = TComfortINIFile::Create<TFSSimObjCfg>(folder);
  Prog.ConsoleWrite(-1, ".");
  Prog.ReportWriteLine(-1, folder);
  if (cfg->LastFltSimIndex < 0) {
    // Known by its folder name although it holds no livery.
    TitleFolders.Add("nothinginstalled." + IntToStr(nothing_installed_++), folder);
  }
  for (int i = 0; i <= cfg->LastFltSimIndex; ++i) {
    const std::string title = cfg->GetTitle(i);
    // The first folder read with a title keeps it. A later section with the same title is reported
    // and not entered, as is one without a title.
    if (!title.empty() && !TitleFolders.HasTitle(title)) {
      TitleFolders.Add(title, folder);
      continue;
    }
    Prog.ConsoleWriteLines({-1, -1}, {"", folder});
    if (title.empty()) {
      Prog.WriteLine(kMsgMissingTitle, IntToStr(i));
    } else {
      Prog.WriteLine(kMsgTitleNotUnique, title);
    }
  }
  // One configuration file per folder; its subfolders hold no aircraft.
  StopLevel = kSkipFolder;
}

void TFleetjoinSearch::InstallAircraftFolder(const std::string& folder) {
  // Only a folder with a texture subfolder counts as an aircraft. Others are left without touching
  // StopLevel, so the walk can go on into their subfolders.
  if (FindPackageSubfolder(folder + "texture.*").empty()) return;
  const std::string name = TTitleFolderList::OwnName(folder) + "\\";
  // The match is by the folder's own name alone, without regard to case: a package folder
  // "C:\Pkg\MyJet\" goes into an installed "D:\Sim\Airplanes\myjet\" wherever that lies.
  InstallFolder = TitleFolders.FolderNamed(TTitleFolderList::OwnName(folder));
  Changed = false;
  if (!InstallFolder.empty()) {
    TargetCfg = TComfortINIFile::Create<TFleetjoinSimObjCfg>(InstallFolder);
  } else if (!MakeNewAircraftFolder(folder, name)) {
    InstallFolder.clear();
    return;
  }

  StringList handled(true, StringList::Dupes::Ignore);
  for (int m = 0; m < Prog.CfgFileMasks.Count(); ++m) {
    for (const DirEntry& f : PackageEntries(folder + Prog.CfgFileMasks[m], EntryKind::Files, true)) {
      if (StopLevel != kGoOn) break;
      int at;
      // The package's own configuration is no fragment. A file that fits two masks, such as
      // "readme.txt" under "*.txt" and "read*.*", is merged once; a second merge would find its
      // titles installed and ask whether to overwrite them.
      if (IsAircraftConfigName(f.name) || handled.Find(f.name, at)) continue;
      FileFound(folder, f.name);
      handled.Add(f.name);
    }
  }

  // Without a change nothing is saved or copied and the walk may still enter the subfolders. The
  // save comes before the copy, so a configuration that could not be written does not receive the
  // package's files.
  if (Changed) {
    TargetCfg->FltSimPosition = Prog.FltSimPosition;
    TargetCfg->SortFltSim = Prog.SortFltSim;
    if (TargetCfg->SaveIfModified()) {
      // The installed configuration now holds the package's liveries; the
      // package's own aircraft.cfg or sim.cfg beside it would hide or
      // replace it.
      CopyPackageFolder(folder, InstallFolder, kCopyInstall, true);
    } else {
      Prog.ConsoleWriteLine(-1, "");
      Prog.WriteLine(kMsgSaveFailed, TargetCfg->FileName);
    }
    // The subfolders belong to this aircraft.
    StopLevel = kSkipFolder;
  }
  TargetCfg.reset();
  ClearStop(kSkipFiles);
}

// Leaves InstallFolder and TargetCfg ready for MergeFragment. An existing configuration is
// preferred, then the package's sim.cfg, then its aircraft.cfg; with none of them TargetCfg is
// opened on an aircraft.cfg that is not there yet.
bool TFleetjoinSearch::MakeNewAircraftFolder(const std::string& folder, const std::string& name) {
  InstallFolder = Prog.StdNewAircraftPath + name;
  if (!ForceDirectories(InstallFolder)) return false;
  const bool has_config =
      platform::FileExists(InstallFolder + "aircraft.cfg") || platform::FileExists(InstallFolder + "sim.cfg");
  if (has_config) {
    // A folder of that name that was not among the installed ones: its own
    // configuration takes the liveries, whichever of the two files it is.
    TargetCfg = TComfortINIFile::Create<TFleetjoinSimObjCfg>(InstallFolder);
  } else if (PackageFileExists(folder, "sim.cfg") &&
             CopyFileTo(folder + "sim.cfg", InstallFolder + "sim.cfg", true)) {
    // A configuration copied whole already counts as a change, so the caller reaches its save step
    // even if no fragment adds a livery.
    Changed = true;
    TargetCfg = TComfortINIFile::Create<TFleetjoinSimObjCfg>(InstallFolder + "sim.cfg");
  } else {
    if (PackageFileExists(folder, "aircraft.cfg") &&
        CopyFileTo(folder + "aircraft.cfg", InstallFolder + "aircraft.cfg", true))
      Changed = true;
    TargetCfg = TComfortINIFile::Create<TFleetjoinSimObjCfg>(InstallFolder + "aircraft.cfg");
  }
  // Titles that came with the configuration are entered now; otherwise HasTitle would deny them
  // and MergeFragment would append a second section with the same title.
  for (int i = 0; i <= TargetCfg->LastFltSimIndex; ++i) {
    const std::string title = TargetCfg->GetTitle(i);
    if (!title.empty()) TitleFolders.Add(title, InstallFolder);
  }
  return true;
}

void TFleetjoinSearch::MergeFragment(const std::string& folder, const std::string& name) {
  const auto fragment = TComfortINIFile::Create<TFSSimObjCfg>(folder + name);
  fragment->StripComments();
  Prog.ConsoleWrite(-1, ".");
  Prog.ReportWrite(-1, folder + name + " -> ");
  if (fragment->LastFltSimIndex < 0) {
    Prog.ReportWriteLine(kMsgNoFltSimData, "");
    return;
  }
  Prog.ReportWriteLine(-1, InstallFolder);
  for (int i = 0; i <= fragment->LastFltSimIndex; ++i) {
    const std::string title = fragment->GetTitle(i);
    // HasTitle spares a search of TargetCfg for titles installed nowhere. A title held only by
    // another aircraft folder gives -1 here too and is added to this one.
    const int position = TitleFolders.HasTitle(title) ? TargetCfg->IndexOfTitle(title) : -1;
    if (position < 0) {
      Prog.ReportWriteLine(-1, "  " + title);
      ++Count;
      auto lines = TargetCfg->NewLineList();
      fragment->CopySectionLines(i, *lines);
      TargetCfg->AppendFltSim(std::move(lines));
      // Entering the title makes a repeat in a later section or fragment lead to the overwrite
      // question. Sections without a title are never entered, so each of them is appended.
      if (!title.empty()) TitleFolders.Add(title, InstallFolder);
      TargetCfg->MarkModified();
      Changed = true;
      continue;
    }
    Prog.ConsoleWriteLine(-1, "");
    // Formatted here: a title "." must not pass for a progress dot.
    Prog.ConsoleWrite(-1, Prog.FormatMsg(kMsgOverwriteTitle, title));
    if (AskYesNo()) {
      Prog.ReportWriteLine(-1, "  " + title);
      ++Count;
      auto lines = TargetCfg->NewLineList();
      fragment->CopySectionLines(i, *lines);
      // The new section takes the position of the deleted one, so the numbering of the other
      // sections is not disturbed.
      TargetCfg->DeleteSection(position);
      TargetCfg->InsertSection(position, "fltsim." + IntToStr(position), std::move(lines));
      TargetCfg->MarkModified();
      Changed = true;
    }
    Prog.ConsoleWriteLine(-1, "");
  }
}

void TFleetjoinSearch::CopyTrafficFile(const std::string& folder, const std::string& name) {
  Prog.ReportWrite(-1, folder + name);
  // Counted once per file before any copy, so two files for three traffic folders give 2 and a
  // failed copy still counts as found. A failure does not keep the file from the remaining
  // folders.
  ++Count;
  for (int t = 0; t < Prog.TrafficSearchPaths.Count(); ++t) {
    const std::string& target = Prog.TrafficSearchPaths[t];
    if (!CopyFileTo(folder + name, target + name, true)) Prog.ReportWriteLine(kMsgCopyFailed, target);
  }
  Prog.ReportWriteLine(-1, "");
}

}  // namespace fk
