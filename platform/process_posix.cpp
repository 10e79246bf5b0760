/*
 * Resolves a Windows path to a host file, builds the argument and environment strings, and spawns
 * the program with its streams on /dev/null. Wine, when needed, becomes the first argument with
 * the program behind it. The cached listings are dropped after the start and once more after a
 * wait, since the program may have changed files in between.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/command_line.h"
#include "platform/cp1252.h"
#include "platform/fs.h"
#include "platform/host_posix.h"
#include "platform/process.h"

extern char** environ;

namespace fk::platform {
namespace {

bool EndsWithExe(const std::string& path) {
  return path.size() >= 4 && cp1252::ToLower(path.substr(path.size() - 4)) == ".exe";
}

// The inherited values are left out before the new ones are added, so neither name appears twice.
// With no prefix in use, WINEPREFIX stays unset.
std::vector<std::string> Environment(bool for_wine) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (for_wine && (std::strncmp(*e, "WINEPREFIX=", 11) == 0 || std::strncmp(*e, "WINEDEBUG=", 10) == 0))
      continue;
    env.emplace_back(*e);
  }
  if (for_wine) {
    if (!host::PrefixDir().empty()) env.push_back("WINEPREFIX=" + host::PrefixDir());
    env.emplace_back("WINEDEBUG=-all");
  }
  return env;
}

// The pointers refer into texts, which must stay alive and unchanged until the spawn; the closing
// null ends the array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

bool RunProgram(const std::string& exe_file, const std::string& params, bool wait) {
  std::string exe;
  struct stat st;
  // Resolve also succeeds for a file that does not exist, so the stat is what proves there is
  // something to run.
  if (!host::Resolve(exe_file, exe) || stat(exe.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return false;
  const bool wine = EndsWithExe(exe_file);
  std::vector<std::string> argv;
  if (wine) {
    const char* w = std::getenv("WINE");
    argv.emplace_back(w && *w ? w : "wine");
  }
  argv.push_back(exe);
  for (const std::string& a : winargs::Split(params)) argv.push_back(cp1252::ToUtf8(a));
  std::vector<std::string> env = Environment(wine);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd)
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::vector<char*> argp = Pointers(argv);
  std::vector<char*> envp = Pointers(env);
  pid_t pid = 0;
  // The p variant searches the PATH, which a bare "wine" needs; a resolved program already has its
  // path.
  const int rc = wine ? posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data())
                      : posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // Whatever the program wrote is not in the cached listings.
  ForgetCachedListings();
  if (rc != 0) return false;
  if (wait) {
    int status = 0;
    // A signal can interrupt the wait before the program has ended, so EINTR starts it again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ForgetCachedListings();
  }
  return true;
}

}  // namespace fk::platform
