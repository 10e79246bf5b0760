/*
 * Declares the folder walk that applies one backup operation per folder; Mode, a base class
 * member, and Pattern must be set before the walk starts.
 */
#pragma once
#include <string>

#include "common/file_search.h"

namespace fk {

class TCfgvaultProg;

class TCfgvaultSearch : public TFileSearchObj {
 public:
  explicit TCfgvaultSearch(TCfgvaultProg& prog);

  void SearchFolder(const std::string& folder) override;
  void FileFound(const std::string& folder, const std::string& name) override;

  std::string Pattern;
  TCfgvaultProg& Prog;

 private:
  void Restore(const std::string& file);
  void DeleteAll(const std::string& file);
  void Create(const std::string& file);
};

}  // namespace fk
