#pragma once
// The files of a downloaded package. A package is content from elsewhere:
// a symbolic link in it (on Linux, or a symbolic link or junction on
// Windows) may point anywhere, up to the root of the file system, so links
// inside a package are neither listed, nor walked, nor copied. Links in the
// simulator's own folders are not affected.
#include <string>
#include <vector>

#include "platform/fs.h"

namespace fk {

// FindEntries without the links. An entry that has the same name as a link
// without regard to case is left out as well: the walk addresses folders in
// lower case, and the Linux backend resolves a name to its exact spelling
// first, so such an entry could lead into the link.
std::vector<platform::DirEntry> PackageEntries(const std::string& pattern, platform::EntryKind kind,
                                               bool include_hidden);
// FindSubfolder within a package: the name of the first entry matching mask
// (hidden and system entries left out) when it is a folder; "" otherwise.
std::string FindPackageSubfolder(const std::string& mask);
// Whether folder holds a file (not a link) of that name.
bool PackageFileExists(const std::string& folder, const std::string& name);

// "aircraft.cfg" or "sim.cfg", without regard to case.
bool IsAircraftConfigName(const std::string& name);

// CopyFolder (same flags) of a package folder. skip_config leaves out the
// files "aircraft.cfg" and "sim.cfg" of source itself (not of its
// subfolders).
bool CopyPackageFolder(const std::string& source, const std::string& dest, int flags, bool skip_config);

}  // namespace fk
