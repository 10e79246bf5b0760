#include <windows.h>

#include <cstdlib>

#include "platform/command_line.h"
#include "platform/testing.h"

namespace fk::platform::testing {
namespace {

HKEY Root(Hive hive) { return hive == Hive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }

std::string Relative(const std::string& key) {
  std::size_t b = 0;
  while (b < key.size() && key[b] == '\\') ++b;
  return key.substr(b);
}

}  // namespace

bool UsesWinePrefix() { return false; }
bool ConsoleIsUtf8() { return false; }

void SetEnvironment(const std::string& name, const std::string& value) {
  SetEnvironmentVariableA(name.c_str(), value.c_str());
  _putenv_s(name.c_str(), value.c_str());
}

void UnsetEnvironment(const std::string& name) {
  SetEnvironmentVariableA(name.c_str(), nullptr);
  _putenv_s(name.c_str(), "");
}

void ReloadPlatform() {}

std::string NewHostTempFolder() {
  char base[MAX_PATH + 1];
  if (!GetTempPathA(sizeof base, base)) return {};
  for (unsigned n = GetTickCount() & 0xFFFF, k = 0; k < 1000; ++k, ++n) {
    std::string dir = std::string(base) + "fktest" + std::to_string(GetCurrentProcessId()) + "_" +
                      std::to_string(n);
    if (CreateDirectoryA(dir.c_str(), nullptr)) return dir;
  }
  return {};
}

std::string HostToWindows(const std::string& host_path) { return host_path; }
std::string WindowsToHost(const std::string& windows_path) { return windows_path; }

bool RemoveHostTree(const std::string& path) {
  std::string p = path;
  while (!p.empty() && p.back() == '\\') p.pop_back();
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((p + "\\*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = fd.cFileName;
      if (name == "." || name == "..") continue;
      const std::string child = p + "\\" + name;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveHostTree(child);
      } else {
        SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(child.c_str());
      }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  return RemoveDirectoryA(p.c_str()) != 0;
}

bool MakeHostFolders(const std::string& path) {
  for (std::size_t i = 3; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '\\') CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
  const DWORD attr = GetFileAttributesA(path.c_str());
  return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

bool WriteHostFile(const std::string& path, const std::string& data) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD n = 0;
  const bool ok = WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &n, nullptr) && n == data.size();
  CloseHandle(h);
  return ok;
}

bool MakeHostSymlink(const std::string&, const std::string&) { return false; }

bool SetHostWriteTime(const std::string& path, long long unix_seconds) {
  HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const unsigned long long t = (static_cast<unsigned long long>(unix_seconds) + 11644473600ULL) * 10000000ULL;
  FILETIME ft{static_cast<DWORD>(t), static_cast<DWORD>(t >> 32)};
  const bool ok = SetFileTime(h, nullptr, nullptr, &ft) != 0;
  CloseHandle(h);
  return ok;
}

std::string SelfFolder() {
  char buf[MAX_PATH + 1];
  const DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
  std::string path(buf, n);
  return path.substr(0, path.find_last_of('\\') + 1);
}

std::string ExeSuffix() { return ".exe"; }

RunResult RunCaptured(const std::string& exe, const std::vector<std::string>& args,
                      const std::string& cwd,
                      const std::vector<std::pair<std::string, std::string>>& env,
                      const std::string& stdin_data) {
  RunResult result;
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE in_read, in_write, out_read, out_write;
  if (!CreatePipe(&in_read, &in_write, &sa, 0)) return result;
  if (!CreatePipe(&out_read, &out_write, &sa, 0)) {
    CloseHandle(in_read);
    CloseHandle(in_write);
    return result;
  }
  SetHandleInformation(in_write, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);

  std::string cmd = winargs::Quote(exe);
  for (const std::string& a : args) cmd += " " + winargs::Quote(a);

  // The child's environment: ours with the changes applied.
  std::vector<std::pair<std::string, std::string>> saved;
  for (const auto& kv : env) {
    char buf[32768];
    const DWORD n = GetEnvironmentVariableA(kv.first.c_str(), buf, sizeof buf);
    saved.emplace_back(kv.first, n ? std::string(buf, n) : std::string("\x01"));
    SetEnvironmentVariableA(kv.first.c_str(), kv.second.empty() ? nullptr : kv.second.c_str());
  }
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = in_read;
  si.hStdOutput = out_write;
  si.hStdError = out_write;
  PROCESS_INFORMATION pi{};
  const BOOL ok = CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, TRUE, 0, nullptr, cwd.c_str(), &si, &pi);
  for (const auto& kv : saved)
    SetEnvironmentVariableA(kv.first.c_str(), kv.second == "\x01" ? nullptr : kv.second.c_str());
  CloseHandle(in_read);
  CloseHandle(out_write);
  if (!ok) {
    CloseHandle(in_write);
    CloseHandle(out_read);
    return result;
  }
  result.started = true;
  DWORD n = 0;
  if (!stdin_data.empty()) WriteFile(in_write, stdin_data.data(), static_cast<DWORD>(stdin_data.size()), &n, nullptr);
  CloseHandle(in_write);
  char buf[4096];
  while (ReadFile(out_read, buf, sizeof buf, &n, nullptr) && n > 0) result.output.append(buf, n);
  CloseHandle(out_read);
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(pi.hProcess, &code);
  result.exit_code = static_cast<int>(code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return result;
}

bool RegistryWriteString(Hive hive, const std::string& key, const std::string& name,
                         const std::string& value) {
  HKEY h;
  if (RegCreateKeyExA(Root(hive), Relative(key).c_str(), 0, nullptr, 0, KEY_WRITE | KEY_WOW64_32KEY, nullptr,
                      &h, nullptr) != ERROR_SUCCESS)
    return false;
  const bool ok = RegSetValueExA(h, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                 static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
  RegCloseKey(h);
  return ok;
}

bool RegistryDeleteTree(Hive hive, const std::string& key) {
  HKEY h;
  if (RegOpenKeyExA(Root(hive), Relative(key).c_str(), 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, &h) != ERROR_SUCCESS)
    return false;
  RegDeleteTreeA(h, nullptr);
  RegCloseKey(h);
  return RegDeleteKeyExA(Root(hive), Relative(key).c_str(), KEY_WOW64_32KEY, 0) == ERROR_SUCCESS;
}

}  // namespace fk::platform::testing
