// Test helper: writes its arguments, one per line, and the Wine settings of
// its environment to the file that FLEETKIT_ECHO_OUT names.
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
  const char* out_name = std::getenv("FLEETKIT_ECHO_OUT");
  if (!out_name) return 2;
  std::ofstream out(out_name, std::ios::binary);
  for (int i = 1; i < argc; ++i) out << argv[i] << "\n";
  const char* prefix = std::getenv("WINEPREFIX");
  const char* debug = std::getenv("WINEDEBUG");
  out << "WINEPREFIX=" << (prefix ? prefix : "") << "\n";
  out << "WINEDEBUG=" << (debug ? debug : "") << "\n";
  return 0;
}
