#pragma once
// File-name helpers on Windows path text: the folder part keeps its
// trailing backslash, the name part is what follows the last backslash (or
// colon), the extension starts at the last dot of the name part.
#include <string>
#include <string_view>

namespace fk {

std::string ExtractFilePath(std::string_view path);
std::string ExtractFileName(std::string_view path);
std::string ExtractFileExt(std::string_view path);  // with its dot; "" when none
// Replaces the extension from its dot, or appends ext when there is none.
std::string ChangeFileExt(std::string_view path, std::string_view ext);
std::string IncludeTrailingBackslash(std::string_view path);
std::string ExcludeTrailingBackslash(std::string_view path);
// The path made absolute against the current directory.
std::string ExpandFileName(std::string_view path);
// The path of dest relative to the folder of base ("..\" for each level up);
// dest itself when the drives differ.
std::string ExtractRelativePath(std::string_view base, std::string_view dest);

}  // namespace fk
