/*
 * Gives the game plain functions over TTSCFile: CreateTSCFile makes an empty file object, and each
 * of the others passes its arguments unchanged to one method of the file it is given. No state is
 * kept here, so whatever is read or changed lives in that object. The file pointer is dereferenced
 * without a test and must not be null.
 */
#include "foundation/tsc/tsc_api.h"

TSCFilePtr CreateTSCFile() { return std::make_shared<TTSCFile>(); }

int LoadTSCFile(const TSCFilePtr& file, const std::string& url) {
  // Nothing from Load reaches the caller, so the 0 below is no sign of what was read.
  file->Load(url);
  return 0;
}

// Unlike loading, saving passes the method's own result on, so callers can test it.
int SaveTSCFile(const TSCFilePtr& file, const std::string& url) { return file->Save(url); }

std::string GetTSCStringKey(const TSCFilePtr& file, const std::string& path,
                            const std::string& name, int index) {
  return file->GetStringKey(path, name, index);
}

float GetTSCNumberKey(const TSCFilePtr& file, const std::string& path, const std::string& name,
                      int index) {
  return file->GetNumberKey(path, name, index);
}

int SetTSCStringKey(const TSCFilePtr& file, const std::string& path, const std::string& name,
                    const std::string& value, int index, int lookUp) {
  return file->SetStringKey(path, name, value, index, lookUp);
}

int SetTSCNumberKey(const TSCFilePtr& file, const std::string& path, const std::string& name,
                    float value, int index, int lookUp) {
  return file->SetNumberKey(path, name, value, index, lookUp);
}

std::vector<TSCKeyPtr> GetTSCKeyList(const TSCFilePtr& file, const std::string& path) {
  return file->GetKeyList(path);
}

std::vector<TSCGroupPtr> GetTSCGroupList(const TSCFilePtr& file, const std::string& path) {
  return file->GetGroupList(path);
}

TSCKeyPtr CreateTSCKey(const TSCFilePtr& file, const std::string& path, const std::string& name) {
  return file->CreateKey(path, name);
}

TSCGroupPtr CreateTSCGroup(const TSCFilePtr& file, const std::string& path,
                           const std::string& name) {
  return file->CreateGroup(path, name);
}
