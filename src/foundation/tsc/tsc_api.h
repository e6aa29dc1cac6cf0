// The keyed functions through which the game creates, loads, reads, changes and saves
// text-configuration files.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_file.h"

using TSCFilePtr = std::shared_ptr<TTSCFile>;

TSCFilePtr CreateTSCFile();
// Prints the path; a file that cannot be opened ends the program. Always 0.
int LoadTSCFile(const TSCFilePtr& file, const std::string& url);
// 0 when written; -1 (after one line naming the path) when not, the old file left whole.
int SaveTSCFile(const TSCFilePtr& file, const std::string& url);
std::string GetTSCStringKey(const TSCFilePtr& file, const std::string& path,
                            const std::string& name, int index);
float GetTSCNumberKey(const TSCFilePtr& file, const std::string& path, const std::string& name,
                      int index);
int SetTSCStringKey(const TSCFilePtr& file, const std::string& path, const std::string& name,
                    const std::string& value, int index, int lookUp);
int SetTSCNumberKey(const TSCFilePtr& file, const std::string& path, const std::string& name,
                    float value, int index, int lookUp);
std::vector<TSCKeyPtr> GetTSCKeyList(const TSCFilePtr& file, const std::string& path);
std::vector<TSCGroupPtr> GetTSCGroupList(const TSCFilePtr& file, const std::string& path);
TSCKeyPtr CreateTSCKey(const TSCFilePtr& file, const std::string& path, const std::string& name);
TSCGroupPtr CreateTSCGroup(const TSCFilePtr& file, const std::string& path,
                           const std::string& name);
