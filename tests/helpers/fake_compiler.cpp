// Test helper: stands in for the FSX SDK's traffic database compiler. It
// takes the compiler's options (/Output=, /AircraftTypes=, /Schedules=, ...),
// all paths Windows paths, and leaves beside the output file a record of its
// call: <output>.args (its arguments, one per line), <output>.aircraft and
// <output>.schedule (copies of the two files it was handed). Then it writes
// the output file, unless FLEETKIT_FAKE_NO_OUTPUT is set and the output
// file's name contains that text, as a compiler that fails would.
#include <cstdlib>
#include <string>
#include <vector>

#include "common/file_names.h"
#include "common/text.h"
#include "platform/console.h"
#include "platform/fs.h"

namespace {

std::string Option(const std::vector<std::string>& args, const std::string& name) {
  for (const std::string& a : args)
    if (fk::StartsText(name, a)) return a.substr(name.size());
  return {};
}

std::string Contents(const std::string& file) {
  std::string data;
  if (!fk::platform::ReadWholeFile(file, data)) return "<unreadable>";
  return data;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = fk::platform::CommandLineArguments(argc, argv);
  const std::string output = Option(args, "/Output=");
  if (output.empty()) return 2;
  std::string record;
  for (const std::string& a : args) record += a + "\n";
  fk::platform::WriteFileAtomic(output + ".args", record);
  fk::platform::WriteFileAtomic(output + ".aircraft", Contents(Option(args, "/AircraftTypes=")));
  fk::platform::WriteFileAtomic(output + ".schedule", Contents(Option(args, "/Schedules=")));
  const char* fail = std::getenv("FLEETKIT_FAKE_NO_OUTPUT");
  if (fail && *fail && fk::FindText(fk::ExtractFileName(output), fail) != std::string::npos) return 0;
  fk::platform::WriteFileAtomic(output, "compiled traffic\r\n");
  return 0;
}
