/*
 * Gives the tests control over the environment, files and child processes of the host. The helpers
 * that change files, and RunCaptured, end by clearing the listing cache, so that the next path
 * lookup sees the disk as it is now. RunCaptured translates its Windows paths, forks a child with
 * pipes on its standard streams, writes all the input, then reads the output to its end and
 * collects the exit status.
 */
#include <fcntl.h>
#include <signal.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/cp1252.h"
#include "platform/host_posix.h"
#include "platform/testing.h"

extern char** environ;

namespace fk::platform::testing {

bool UsesWinePrefix() { return true; }

bool ConsoleIsUtf8() {
  // The first variable that is set and not empty decides alone: LC_ALL=C gives false even when
  // LANG names UTF-8.
  for (const char* v : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(v);
    if (!value || !*value) continue;
    const std::string s = cp1252::ToLower(value);
    return s.find("utf-8") != std::string::npos || s.find("utf8") != std::string::npos;
  }
  return false;
}

void SetEnvironment(const std::string& name, const std::string& value) {
  setenv(name.c_str(), value.c_str(), 1);
}

void UnsetEnvironment(const std::string& name) { unsetenv(name.c_str()); }

// A changed WINEPREFIX or HOME has no effect on a prefix already chosen until this is called.
void ReloadPlatform() { host::Reset(); }

std::string NewHostTempFolder() {
  const char* t = std::getenv("TMPDIR");
  std::string tmpl = std::string(t && *t ? t : "/tmp") + "/fleetkit-test-XXXXXX";
  // mkdtemp writes the final name over the X's, so it needs a writable, terminated buffer.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return {};
  char real[PATH_MAX];
  // Resolves links, for instance in TMPDIR, so the result matches the canonical paths that
  // ToWindows works with.
  return realpath(buf.data(), real) ? real : buf.data();
}

std::string HostToWindows(const std::string& host_path) {
  std::string out;
  return host::ToWindows(host_path, out) ? out : std::string();
}

std::string WindowsToHost(const std::string& windows_path) {
  std::string out;
  return host::Resolve(windows_path, out) ? out : std::string();
}

// A path that does not exist is no error for remove_all, so the result is then true.
bool RemoveHostTree(const std::string& host_path) {
  std::error_code ec;
  std::filesystem::remove_all(host_path, ec);
  host::ForgetAll();
  return !ec;
}

bool MakeHostFolders(const std::string& host_path) {
  std::error_code ec;
  std::filesystem::create_directories(host_path, ec);
  host::ForgetAll();
  return !ec;
}

bool WriteHostFile(const std::string& host_path, const std::string& data) {
  std::ofstream out(host_path, std::ios::binary | std::ios::trunc);
  out << data;
  host::ForgetAll();
  return static_cast<bool>(out);
}

bool MakeHostSymlink(const std::string& target, const std::string& link) {
  const bool ok = symlink(target.c_str(), link.c_str()) == 0;
  host::ForgetAll();
  return ok;
}

bool SetHostWriteTime(const std::string& host_path, long long unix_seconds) {
  // The first element is the access time and the second the write time; both get the same second.
  const timespec times[2] = {{static_cast<time_t>(unix_seconds), 0}, {static_cast<time_t>(unix_seconds), 0}};
  const bool ok = utimensat(AT_FDCWD, host_path.c_str(), times, 0) == 0;
  host::ForgetAll();
  return ok;
}

std::string SelfFolder() {
  char buf[PATH_MAX];
  // The link leads to the running executable; the result has no terminator, hence the explicit
  // length.
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string path(buf, static_cast<std::size_t>(n));
  path = path.substr(0, path.rfind('/'));
  std::string out = HostToWindows(path);
  // A drive root such as "Z:\" already ends in a backslash.
  if (!out.empty() && out.back() != '\\') out += '\\';
  return out;
}

std::string ExeSuffix() { return {}; }

RunResult RunCaptured(const std::string& exe, const std::vector<std::string>& args,
                      const std::string& cwd,
                      const std::vector<std::pair<std::string, std::string>>& env,
                      const std::string& stdin_data) {
  RunResult result;
  // With the signal ignored, write returns an error instead of ending the test process, and the
  // input loop stops.
  signal(SIGPIPE, SIG_IGN);  // a child that ends before reading its input
  const std::string exe_host = WindowsToHost(exe);
  const std::string cwd_host = WindowsToHost(cwd);
  int in_pipe[2], out_pipe[2];
  if (pipe(in_pipe) != 0) return result;
  if (pipe(out_pipe) != 0) {
    close(in_pipe[0]);
    close(in_pipe[1]);
    return result;
  }
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) {
    bool replaced = false;
    // Comparing with the "=" included keeps an override of FOO from removing FOOBAR.
    for (const auto& kv : env)
      if (std::strncmp(*e, (kv.first + "=").c_str(), kv.first.size() + 1) == 0) replaced = true;
    if (!replaced) env_text.emplace_back(*e);
  }
  // An empty value removes the variable from the child's environment, as the inherited one was
  // already left out above.
  for (const auto& kv : env)
    if (!kv.second.empty() || kv.first.empty()) env_text.push_back(kv.first + "=" + kv.second);
  std::vector<std::string> argv_text{exe_host};
  for (const std::string& a : args) argv_text.push_back(cp1252::ToUtf8(a));
  // Pointers are taken only once the string vectors are complete, since a growing vector would
  // move its strings. Building it all before fork leaves only system calls for the child.
  std::vector<char*> argv, envp;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) return result;
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    // Both streams share one pipe, which keeps their output in the order it was written.
    dup2(out_pipe[1], 2);
    close(in_pipe[0]);
    close(in_pipe[1]);
    close(out_pipe[0]);
    close(out_pipe[1]);
    // 126 tells a failed change of folder from a failed exec, which ends with 127 and is reported
    // as not started.
    if (chdir(cwd_host.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(in_pipe[0]);
  // The parent must give up its copy of the write end, or the read loop would never see the end of
  // the output.
  close(out_pipe[1]);
  // Small inputs fit the pipe; the child reads them at its own pace.
  std::size_t done = 0;
  while (done < stdin_data.size()) {
    const ssize_t n = write(in_pipe[1], stdin_data.data() + done, stdin_data.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Gives the child the end of its input; a program that reads to the end would otherwise wait
  // forever.
  close(in_pipe[1]);
  char buf[4096];
  for (;;) {
    const ssize_t n = read(out_pipe[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    result.output.append(buf, static_cast<std::size_t>(n));
  }
  close(out_pipe[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  host::ForgetAll();
  // A child ended by a signal counts as started, with exit_code -1.
  result.started = !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

bool RegistryWriteString(Hive, const std::string&, const std::string&, const std::string&) {
  return false;
}
bool RegistryDeleteTree(Hive, const std::string&) { return false; }

}  // namespace fk::platform::testing
