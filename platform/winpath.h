#pragma once
// Windows path text, shared by both backends: every path the tools hand to
// the platform layer is a Windows path (drive letter, colon, backslashes,
// Windows-1252 bytes).
#include <string>
#include <string_view>

namespace fk::winpath {

// True when the text starts with a letter and a colon ("C:").
bool HasDriveLetter(std::string_view path);

// The path made absolute against current_dir (a full path with a trailing
// backslash) the way GetFullPathName does it: "/" becomes "\", "." and ".."
// components are resolved, doubled separators collapse, a leading "\" means
// the root of the current drive. A trailing backslash is kept.
std::string Expand(std::string_view path, std::string_view current_dir);

}  // namespace fk::winpath

namespace fk::winpath {
// Whether name matches a file mask the way FindFirstFile does it, without
// regard to case: "*" any run of characters, "?" one character, "*.*" every
// name, and a mask ending in ".*" also matches the name without extension
// ("texture.*" matches "texture").
bool MatchMask(std::string_view mask, std::string_view name);
}  // namespace fk::winpath
