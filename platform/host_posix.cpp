/*
 * Translates paths between Windows and host form through the drive links of a Wine prefix, and
 * reads that prefix's registry text. One process-wide State holds the prefix, the drive roots, the
 * parsed registry files and a cache of folder listings. Ready() picks the prefix and reads the
 * drive map on first use; registry files and listings are loaded when first asked for. Resolve
 * walks down from a drive root one component at a time, using sorted listings to match names
 * without regard to case. A cached listing is not compared with the disk again, so code that
 * changes a folder has to call Changed or ForgetAll.
 */
#include "platform/host_posix.h"

#include <dirent.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <list>
#include <sstream>
#include <unordered_map>

#include "platform/cp1252.h"
#include "platform/winpath.h"

namespace fk::platform::host {
namespace {

// Looked up in the user registry for a non-empty "AppPath"; one hit is enough for a prefix to
// count as holding a simulator.
constexpr const char* kSimulatorKeys[] = {
    "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0",
    "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0",
    "Software\\Microsoft\\Microsoft Games\\Flight Simulator - Steam Edition\\10.0",
};
// Used as a folder name: the prefix is steamapps/compatdata/314160/pfx in one of the Steam
// libraries.
constexpr const char* kFsxSteamAppId = "314160";

// Bounds of the listing cache: a walk goes depth first, so the folders it
// needs again (the ancestors of the current one) are the recently used ones.
constexpr std::size_t kMaxCachedFolders = 4096;
// Counted over all listings together. With 4096 folders cached it leaves about 61 entries for each
// on average, so large folders reach this bound first.
constexpr std::size_t kMaxCachedEntries = 250000;

// dir repeats the key of State::index, so that Evict can find the map entry that belongs to the
// last list node.
struct CachedListing {
  std::string dir;
  std::vector<Entry> entries;
};

struct State {
  bool ready = false;
  std::string prefix;
  std::array<std::string, 26> roots;        // host root of each drive, "" when unmapped
  // ToWindows compares against these, because it resolves the links in its argument too; Resolve
  // builds on roots instead.
  std::array<std::string, 26> canon_roots;  // the same, symbolic links resolved
  // Set on the first attempt, whether or not the file could be read, so a missing file is not
  // tried again until Reset.
  bool user_loaded = false, system_loaded = false;
  winereg::RegistryFile user, system;
  std::list<CachedListing> lru;  // most recently used first
  // Holds list iterators, which stay valid while nodes are moved about by splice; a node and its
  // index entry must go together.
  std::unordered_map<std::string, std::list<CachedListing>::iterator> index;
  // The sum of entries.size() over lru. Each insertion and removal has to adjust it, or Evict
  // works with a wrong total.
  std::size_t cached_entries = 0;
};

State& S() {
  static State state;
  return state;
}

// stat follows links, so a link to a folder counts as a folder and a dangling link does not.
bool IsDir(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool ReadText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// A HOME that is unset or empty falls back to the password database; an empty result means that no
// home is known.
std::string HomeDir() {
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

// realpath fails for a path that does not exist; the path then comes back unchanged, with its
// links unresolved.
std::string Canonical(const std::string& path) {
  char buf[PATH_MAX];
  if (realpath(path.c_str(), buf)) return buf;
  return path;
}

void LoadRegistry(const std::string& prefix, const char* file, winereg::RegistryFile& reg) {
  std::string text;
  if (!prefix.empty() && ReadText(prefix + "/" + file, text)) reg.Parse(text);
}

// Parses into local objects, since this runs while the prefix is still being chosen and State has
// none to load from yet.
bool NamesSimulator(const std::string& prefix) {
  winereg::RegistryFile user, system;
  LoadRegistry(prefix, "user.reg", user);
  LoadRegistry(prefix, "system.reg", system);
  std::string value;
  for (const char* key : kSimulatorKeys)
    if (user.ReadString(key, "AppPath", value) && !value.empty()) return true;
  const std::string fs9 = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
  return (system.ReadString(fs9, "EXE Path", value) && !value.empty()) ||
         (system.ReadString("Software\\Wow6432Node\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0",
                            "EXE Path", value) &&
          !value.empty());
}

// The "path" entries of a Steam libraryfolders.vdf.
std::vector<std::string> SteamLibraries(const std::string& vdf_text) {
  // All quoted strings are collected in file order and braces are ignored, so the value of a key
  // is simply the next token: "path" "/mnt/games" gives the tokens path and /mnt/games.
  std::vector<std::string> tokens;
  for (std::size_t i = 0; i < vdf_text.size(); ++i) {
    if (vdf_text[i] != '"') continue;
    std::string tok;
    for (++i; i < vdf_text.size() && vdf_text[i] != '"'; ++i) {
      // A backslash makes the next character literal, so an escaped quote does not end the token.
      if (vdf_text[i] == '\\' && i + 1 < vdf_text.size()) ++i;
      tok += vdf_text[i];
    }
    tokens.push_back(tok);
  }
  std::vector<std::string> out;
  // Stopping one short of the end leaves out a last "path" that has no value behind it.
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
    if (cp1252::ToLower(tokens[i]) == "path") out.push_back(tokens[i + 1]);
  return out;
}

std::string FindSteamPrefix(const std::string& home) {
  const std::string roots[] = {
      home + "/.local/share/Steam",
      home + "/.steam/steam",
      home + "/.steam/root",
      home + "/.steam/debian-installation",
      home + "/.var/app/com.valvesoftware.Steam/.local/share/Steam",
      home + "/.var/app/com.valvesoftware.Steam/data/Steam",
      home + "/snap/steam/common/.local/share/Steam",
  };
  const std::string tail = std::string("/steamapps/compatdata/") + kFsxSteamAppId + "/pfx";
  for (const std::string& root : roots) {
    if (!IsDir(root)) continue;
    // The Steam folder itself is tried first, so a missing or unreadable libraryfolders.vdf still
    // leaves one library to search.
    std::vector<std::string> libraries{root};
    std::string vdf;
    if (ReadText(root + "/steamapps/libraryfolders.vdf", vdf))
      for (const std::string& lib : SteamLibraries(vdf)) libraries.push_back(lib);
    for (const std::string& lib : libraries)
      if (IsDir(lib + tail)) return lib + tail;
  }
  return {};
}

// A set WINEPREFIX wins without any check. Next comes ~/.wine if its registry names a simulator,
// then the Steam prefix, and last a ~/.wine that merely exists.
std::string ChoosePrefix() {
  if (const char* p = std::getenv("WINEPREFIX"); p && *p) return p;
  const std::string home = HomeDir();
  if (home.empty()) return {};
  const std::string wine = home + "/.wine";
  if (IsDir(wine) && NamesSimulator(wine)) return wine;
  if (std::string steam = FindSteamPrefix(home); !steam.empty()) return steam;
  if (IsDir(wine)) return wine;
  return {};
}

void ReadDriveMap(State& s) {
  const std::string dev = s.prefix.empty() ? std::string() : s.prefix + "/dosdevices";
  bool any = false;
  if (DIR* d = dev.empty() ? nullptr : opendir(dev.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      // Only names such as "c:" are drives; Wine also puts device links such as "c::" here, which
      // the length test drops.
      if (name.size() != 2 || name[1] != ':') continue;
      const char letter = cp1252::ToUpper(name[0]);
      if (letter < 'A' || letter > 'Z') continue;
      char buf[PATH_MAX];
      // readlink adds no terminator, so the string is built from the returned length. An entry
      // that is not a link gives -1 and is skipped.
      const ssize_t n = readlink((dev + "/" + name).c_str(), buf, sizeof buf - 1);
      if (n <= 0) continue;
      std::string target(buf, static_cast<std::size_t>(n));
      // Link targets are relative to dosdevices: "../drive_c" becomes
      // <prefix>/dosdevices/../drive_c.
      if (target[0] != '/') target = dev + "/" + target;
      s.roots[letter - 'A'] = target;
      any = true;
    }
    closedir(d);
  }
  if (!any) s.roots['Z' - 'A'] = "/";  // Wine's default without a prefix
  for (int i = 0; i < 26; ++i)
    if (!s.roots[i].empty()) s.canon_roots[i] = Canonical(s.roots[i]);
}

State& Ready() {
  State& s = S();
  if (!s.ready) {
    // Stays set even when no prefix is found, so the search is made once until Reset.
    s.ready = true;
    s.prefix = ChoosePrefix();
    ReadDriveMap(s);
  }
  return s;
}

// "/a/b/" gives "/a", "/a" gives "/", and a bare "a" gives ".".
std::string ParentOf(const std::string& host_path) {
  std::string p = host_path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const std::size_t slash = p.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : p.substr(0, slash);
}

// dir must not be empty. The test keeps the root "/" from producing "//name", which would be a
// different cache key.
std::string Join(const std::string& dir, const std::string& name) {
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

bool ReadListing(const std::string& dir, std::vector<Entry>& out) {
  DIR* d = opendir(dir.c_str());
  if (!d) return false;
  while (dirent* e = readdir(d)) {
    const std::string host_name = e->d_name;
    if (host_name == "." || host_name == "..") continue;
    Entry entry;
    // A name without a Windows-1252 form has no Windows spelling here, so it is left out rather
    // than failing the listing.
    if (!cp1252::FromUtf8(host_name, entry.name)) continue;
    if (entry.name.find('\\') != std::string::npos) continue;  // never a separator
    entry.host_name = host_name;
    // d_type spares a stat call for entries of known type. A link needs one to learn what it
    // points to, and some file systems report DT_UNKNOWN.
    if (e->d_type == DT_DIR) {
      entry.directory = true;
    } else if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
      entry.directory = IsDir(Join(dir, host_name));
      entry.link = e->d_type == DT_LNK || IsLink(Join(dir, host_name));
    }
    entry.hidden = host_name[0] == '.';  // Wine shows dot files as hidden
    out.push_back(std::move(entry));
  }
  closedir(d);
  // Names equal without regard to case (possible on Linux only) keep a
  // fixed order: by their bytes.
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    if (cp1252::NtfsLess(a.name, b.name)) return true;
    if (cp1252::NtfsLess(b.name, a.name)) return false;
    return a.host_name < b.host_name;
  });
  return true;
}

void Evict(State& s) {
  // The front entry, just read, always stays.
  while (s.lru.size() > 1 &&
         (s.lru.size() > kMaxCachedFolders || s.cached_entries > kMaxCachedEntries)) {
    // The size and the key live in the node itself, so both are used before pop_back destroys it.
    s.cached_entries -= s.lru.back().entries.size();
    s.index.erase(s.lru.back().dir);
    s.lru.pop_back();
  }
}

// Needs entries in the order made by ReadListing. Among names that differ only in case the exact
// host spelling wins, else the first by bytes: with "README" and "Readme" on disk, "Readme" finds
// itself and "readme" finds "README".
const Entry* Lookup(const std::vector<Entry>& entries, const std::string& name,
                    const std::string& utf8_name) {
  auto it = std::lower_bound(entries.begin(), entries.end(), name,
                             [](const Entry& e, const std::string& n) { return cp1252::NtfsLess(e.name, n); });
  const Entry* first = nullptr;
  for (; it != entries.end() && !cp1252::NtfsLess(name, it->name); ++it) {
    if (it->host_name == utf8_name) return &*it;
    if (!first) first = &*it;
  }
  return first;
}

}  // namespace

const std::string& PrefixDir() { return Ready().prefix; }

const winereg::RegistryFile& UserRegistry() {
  State& s = Ready();
  if (!s.user_loaded) {
    s.user_loaded = true;
    LoadRegistry(s.prefix, "user.reg", s.user);
  }
  return s.user;
}

const winereg::RegistryFile& SystemRegistry() {
  State& s = Ready();
  if (!s.system_loaded) {
    s.system_loaded = true;
    LoadRegistry(s.prefix, "system.reg", s.system);
  }
  return s.system;
}

// The result points into the cache: a later Listing or Resolve may evict it, and Changed,
// ForgetAll or Reset may drop it.
const std::vector<Entry>* Listing(const std::string& host_dir) {
  State& s = Ready();
  if (auto it = s.index.find(host_dir); it != s.index.end()) {
    // splice relinks the node without copying, so the iterator in index and pointers to the
    // entries stay good.
    s.lru.splice(s.lru.begin(), s.lru, it->second);
    return &it->second->entries;
  }
  CachedListing listing;
  listing.dir = host_dir;
  // A failed read is not cached, so the next call tries the disk again.
  if (!ReadListing(host_dir, listing.entries)) return nullptr;
  s.cached_entries += listing.entries.size();
  s.lru.push_front(std::move(listing));
  s.index[host_dir] = s.lru.begin();
  Evict(s);
  return &s.lru.front().entries;
}

// Uses S() and not Ready(), since nothing can be cached before first use. Only the parent's
// listing is dropped; those of host_path itself and of folders below it stay.
void Changed(const std::string& host_path) {
  State& s = S();
  const std::string parent = ParentOf(host_path);
  if (auto it = s.index.find(parent); it != s.index.end()) {
    s.cached_entries -= it->second->entries.size();
    s.lru.erase(it->second);
    s.index.erase(it);
  }
}

// The prefix, drive map and registry are kept; only Reset drops those.
void ForgetAll() {
  State& s = S();
  s.lru.clear();
  s.index.clear();
  s.cached_entries = 0;
}

bool Resolve(const std::string& windows_path, std::string& host_path) {
  State& s = Ready();
  // "C:\x" is complete by itself, while "C:x" and "x" need the current folder to be expanded.
  const bool absolute = winpath::HasDriveLetter(windows_path) && windows_path.size() > 2 &&
                        (windows_path[2] == '\\' || windows_path[2] == '/');
  std::string cur;
  if (!absolute) {
    char buf[PATH_MAX];
    if (getcwd(buf, sizeof buf) && ToWindows(buf, cur)) cur += '\\';
  }
  const std::string full = winpath::Expand(windows_path, cur);
  if (!winpath::HasDriveLetter(full)) return false;
  const char letter = cp1252::ToUpper(full[0]);
  if (letter < 'A' || letter > 'Z' || s.roots[letter - 'A'].empty()) return false;
  std::string host = s.roots[letter - 'A'];
  bool missing = false;
  // Skips the drive, colon and backslash, as in "C:\".
  std::size_t start = 3;
  while (start < full.size()) {
    std::size_t end = full.find('\\', start);
    if (end == std::string::npos) end = full.size();
    const std::string comp = full.substr(start, end - start);
    start = end + 1;
    if (comp.empty()) continue;
    const std::string utf8 = cp1252::ToUtf8(comp);
    // Nothing can exist below a missing component, so the rest is appended without looking at the
    // disk.
    if (missing) {
      host = Join(host, utf8);
      continue;
    }
    const Entry* found = nullptr;
    const std::vector<Entry>* cached = nullptr;
    if (auto it = s.index.find(host); it != s.index.end()) {
      // A hit counts as a use: the folders a walk keeps coming back to (the
      // ancestors of the current one) must not age out of the cache.
      s.lru.splice(s.lru.begin(), s.lru, it->second);
      cached = &it->second->entries;
    }
    if (!cached) {
      struct stat st;
      // An exact spelling needs no listing of the whole folder. lstat also accepts a dangling link
      // as existing. For "C:\Games" with "games" on disk this fails, and the listing below finds
      // the real name.
      if (lstat(Join(host, utf8).c_str(), &st) == 0) {
        host = Join(host, utf8);
        continue;
      }
      cached = Listing(host);
    }
    // A folder that cannot be read gives no listing, and its component then counts as missing.
    if (cached) found = Lookup(*cached, comp, utf8);
    if (found) {
      host = Join(host, found->host_name);
    } else {
      host = Join(host, utf8);
      missing = true;
    }
  }
  host_path = host;
  return true;
}

// With C: at /p/drive_c and Z: at /, the path /p/drive_c/a/b lies in both; the root of length 10
// beats that of length 1, and the rest "/a/b" gives "C:\a\b".
bool ToWindows(const std::string& host_path, std::string& windows_path) {
  State& s = Ready();
  const std::string canon = Canonical(host_path);
  int best = -1;
  std::size_t best_len = 0;
  for (int i = 0; i < 26; ++i) {
    const std::string& root = s.canon_roots[i];
    if (root.empty()) continue;
    // The slash test keeps /p/drive_c2 out of /p/drive_c. The root "/" needs its own case because
    // it already ends in the slash.
    const bool inside = root == "/" || canon == root ||
                        (canon.size() > root.size() && canon.compare(0, root.size(), root) == 0 &&
                         canon[root.size()] == '/');
    // The strict comparison leaves the earlier letter in place when two drives share a root.
    if (inside && (best < 0 || root.size() > best_len)) {
      best = i;
      best_len = root.size();
    }
  }
  if (best < 0) return false;
  std::string rest = canon.substr(std::min(best_len, canon.size()));
  std::string out(1, static_cast<char>('A' + best));
  out += ":\\";
  std::size_t start = 0;
  bool first = true;
  while (start <= rest.size()) {
    std::size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    const std::string comp = rest.substr(start, end - start);
    start = end + 1;
    if (comp.empty()) continue;
    std::string conv;
    // One component without a Windows-1252 form fails the whole path, and windows_path is left
    // untouched.
    if (!cp1252::FromUtf8(comp, conv)) return false;
    if (!first) out += '\\';
    out += conv;
    first = false;
  }
  windows_path = out;
  return true;
}

void Reset() {
  State& s = S();
  s = State();
}

}  // namespace fk::platform::host
