/*
 * Sets up a simulated installation, runs built tools in it and removes it again. With a Wine
 * prefix, the constructor creates the folders, drive links and registry files, then points this
 * process at them; SetRegistry changes the maps in memory, rewrites both files from them and
 * reloads the platform layer. Without one, values go to the real registry, and the object notes
 * what the destructor has to delete or restore. File methods take paths relative to the root and
 * go through the platform layer, while Run starts a tool as a separate process with an environment
 * matching the chosen way of finding the prefix.
 */
#include "tests/support/fake_machine.h"

#include <cstdio>

#include "common/file_helpers.h"
#include "common/file_names.h"
#include "platform/cp1252.h"
#include "platform/fs.h"
#include "tests/support/temp_dir.h"

namespace fk::test {
namespace pt = platform::testing;
using platform::Hive;

namespace {

constexpr const char* kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kFsKey = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\";

// A registry text the way Wine writes it.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    // char may be signed; without the cast, bytes from 0x80 up could be negative and miss the test
    // below.
    const auto b = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (b >= 0x80 || b < 0x20) {
      char buf[8];
      // Always four digits, so a hex letter that follows in the text is not read as part of the
      // code: byte 0xFC becomes \x00fc. With the prefix and the final zero this takes 7 of the 8
      // bytes.
      std::snprintf(buf, sizeof buf, "\\x%04x", cp1252::ToUnicode(b));
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

std::string RegText(const std::map<std::string, std::map<std::string, std::string>>& keys) {
  std::string out = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n";
  for (const auto& k : keys) {
    out += "\n[" + Escape(k.first) + "] 1700000000\n#time=1d9a0b0c0d0e0f0\n";
    // An empty name is the key's default value, written as a bare @.
    for (const auto& v : k.second) out += (v.first.empty() ? "@" : "\"" + Escape(v.first) + "\"") + "=\"" + Escape(v.second) + "\"\n";
  }
  return out;
}

}  // namespace

FakeMachine::FakeMachine(PrefixBy by) : by_(by) {
  if (!pt::UsesWinePrefix()) {
    // The root needs its trailing backslash because Path simply joins the two strings.
    root_ = pt::NewHostTempFolder() + "\\";
    host_ = root_;
    return;
  }
  host_ = pt::NewHostTempFolder();
  home_ = host_ + "/home";
  switch (by) {
    case PrefixBy::Environment: prefix_ = host_ + "/prefix"; break;
    case PrefixBy::HomeWine: prefix_ = home_ + "/.wine"; break;
    case PrefixBy::SteamLibrary: {
      // The library lies outside the home folder, so only the entry in libraryfolders.vdf leads to
      // it.
      const std::string library = host_ + "/games/SteamLibrary";
      prefix_ = library + "/steamapps/compatdata/314160/pfx";
      const std::string steam = home_ + "/.local/share/Steam/steamapps";
      pt::MakeHostFolders(steam);
      pt::WriteHostFile(steam + "/libraryfolders.vdf",
                        "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + home_ +
                            "/.local/share/Steam\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + library +
                            "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"314160\"\t\t\"1\"\n\t\t}\n\t}\n}\n");
      break;
    }
  }
  pt::MakeHostFolders(home_);
  pt::MakeHostFolders(prefix_ + "/dosdevices");
  pt::MakeHostFolders(prefix_ + "/drive_c");
  // The relative target is resolved from dosdevices, so it means drive_c of this prefix.
  pt::MakeHostSymlink("../drive_c", prefix_ + "/dosdevices/c:");
  // Makes every host path reachable from the Windows side, including those outside the prefix.
  pt::MakeHostSymlink("/", prefix_ + "/dosdevices/z:");
  WriteRegistryFiles();
  // This process addresses the machine's files through the same drive map.
  pt::SetEnvironment("WINEPREFIX", prefix_);
  // Must come after the variable and the registry files are in place, because the reload is what
  // makes this process take them up.
  pt::ReloadPlatform();
  root_ = "C:\\";
}

FakeMachine::~FakeMachine() {
  if (pt::UsesWinePrefix()) {
    pt::UnsetEnvironment("WINEPREFIX");
    pt::ReloadPlatform();
  } else {
    for (const auto& k : written_keys_) pt::RegistryDeleteTree(k.first, k.second);
    for (const auto& s : saved_)
      if (s.second.first) pt::RegistryWriteString(Hive::CurrentUser, kShellFolders, s.first, s.second.second);
  }
  // Removes the whole temporary folder, which with Wine holds the prefix, the home folder and the
  // Steam library.
  pt::RemoveHostTree(host_);
}

void FakeMachine::SetRegistry(Hive hive, const std::string& key, const std::string& name, const std::string& value) {
  if (pt::UsesWinePrefix()) {
    (hive == Hive::CurrentUser ? user_ : machine_)[key][name] = value;
    // Both files are written anew from the maps, so a change a tool made to them is lost at the
    // next SetRegistry.
    WriteRegistryFiles();
    pt::ReloadPlatform();  // the registry files are read once per process
    return;
  }
  if (hive == Hive::CurrentUser && key == kShellFolders) {
    // Only the first write saves the old value; a later one would save the test's own value in its
    // place.
    if (!saved_.count(name)) {
      std::string old;
      const bool had = platform::RegistryReadString(hive, key, name, old);
      saved_[name] = {had, old};
    }
  } else if (key.rfind(kFsKey, 0) == 0 || key.rfind("Software\\Microsoft\\Microsoft Games\\", 0) == 0) {
    written_keys_.emplace_back(hive, key);
  }
  pt::RegistryWriteString(hive, key, name, value);
}

void FakeMachine::RegisterFsx(const std::string& rel_folder) {
  // Only registers the path and creates no folder. With Wine, "FSX\" is stored as C:\FSX\; a
  // trailing backslash is there only if the caller gives one.
  SetRegistry(Hive::CurrentUser, std::string(kFsKey) + "10.0", "AppPath", Path(rel_folder));
  SetRegistry(Hive::CurrentUser, kShellFolders, "AppData", Path("AppData"));
}

void FakeMachine::RegisterFs9(const std::string& rel_folder) {
  SetRegistry(Hive::CurrentUser, std::string(kFsKey) + "9.0", "AppPath", Path(rel_folder));
  SetRegistry(Hive::CurrentUser, kShellFolders, "AppData", Path("AppData"));
}

void FakeMachine::WriteRegistryFiles() const {
  pt::WriteHostFile(prefix_ + "/user.reg", RegText(user_));
  pt::WriteHostFile(prefix_ + "/system.reg", RegText(machine_));
}

void FakeMachine::Write(const std::string& rel, const std::string& data) const {
  // The folders must exist before the file is written; for a name without a folder this is the
  // root itself.
  ForceDirectories(ExtractFilePath(Path(rel)));
  platform::WriteFileAtomic(Path(rel), data);
}

void FakeMachine::MakeDir(const std::string& rel) const { ForceDirectories(Path(rel)); }

std::string FakeMachine::Read(const std::string& rel) const {
  std::string data;
  platform::ReadWholeFile(Path(rel), data);
  return data;
}

bool FakeMachine::Exists(const std::string& rel) const {
  platform::FileInfo info;
  return platform::GetFileInfo(Path(rel), info);
}

std::vector<std::string> FakeMachine::List(const std::string& rel_folder) const {
  // Tools change files from another process, which listings cached in this one would not show.
  platform::ForgetCachedListings();
  std::vector<std::string> out;
  for (const auto& e : platform::FindEntries(IncludeTrailingBackslash(Path(rel_folder)) + "*", platform::EntryKind::Any, true))
    out.push_back(e.name);
  return out;
}

pt::RunResult FakeMachine::Run(const std::string& tool, const std::vector<std::string>& args,
                               const std::string& rel_cwd, const std::string& stdin_data) const {
  std::vector<std::pair<std::string, std::string>> env;
  if (pt::UsesWinePrefix()) {
    env.emplace_back("HOME", home_);
    // Blanked for the other two ways, or the tool could inherit this process's value and never
    // look in ~/.wine or the Steam library.
    env.emplace_back("WINEPREFIX", by_ == PrefixBy::Environment ? prefix_ : "");
    env.emplace_back("LANG", "C.UTF-8");
    // LC_ALL would override LANG; an empty value counts as not set.
    env.emplace_back("LC_ALL", "");
  }
  // The folder has to exist before a process can start in it.
  MakeDir(rel_cwd);
  pt::RunResult r = pt::RunCaptured(pt::SelfFolder() + tool + pt::ExeSuffix(), args, Path(rel_cwd), env, stdin_data);
  r.output = WithoutCR(r.output);
  platform::ForgetCachedListings();
  return r;
}

std::string FakeMachine::Console(const std::string& text) {
  // Expected texts are written in Windows-1252, so they need converting only where the console
  // shows UTF-8.
  return pt::UsesWinePrefix() ? cp1252::ToUtf8(text) : text;
}

}  // namespace fk::test
