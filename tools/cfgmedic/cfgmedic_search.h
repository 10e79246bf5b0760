#pragma once
#include <string>

#include "common/file_search.h"

namespace fk {

class TCfgmedicProg;

// Walks the sim-object folders; every aircraft folder's configuration is
// repaired once, and the folders below it are not searched.
class TCfgmedicSearch : public TFileSearchObj {
 public:
  explicit TCfgmedicSearch(TCfgmedicProg& prog);

  void FileFound(const std::string& folder, const std::string& name) override;

  TCfgmedicProg& Prog;

 private:
  void RepairFolder(const std::string& folder);
};

}  // namespace fk
