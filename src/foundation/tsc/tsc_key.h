// Keys and groups of a text-configuration file.
#pragma once
#include <string>
#include <vector>

namespace tsc {

// A key holds values at indices 0 to kMaxValues - 1.
inline constexpr int kMaxValues = 1000;

// Value types.
enum ValueType : int { kTypeOther = 0, kTypeNumber = 1, kTypeString = 2 };

}  // namespace tsc

// One key: up to 1000 values, each a text with a type. Values and ValuesType hold
// ValueCount entries; every index from ValueCount to 999 reads as "" of type 0.
class TTSCKey {
 public:
  std::string Path;
  std::string Name;
  std::vector<std::string> Values;
  std::vector<int> ValuesType;
  int ValueCount = 0;

  TTSCKey() = default;
  TTSCKey(std::string path, std::string name) : Path(std::move(path)), Name(std::move(name)) {}

  // Value text and type at any index, "" and 0 where none was given.
  const std::string& value(int index) const;
  int valueType(int index) const;
  // Stores a value at index (0 to 999), growing ValueCount to cover it.
  void setValue(int index, std::string text, int type);
};

// One group; its full path is Name, or Path + "::" + Name inside another group.
class TTSCGroup {
 public:
  std::string Path;
  std::string Name;

  TTSCGroup() = default;
  TTSCGroup(std::string path, std::string name) : Path(std::move(path)), Name(std::move(name)) {}

  std::string fullPath() const { return Path.empty() ? Name : Path + "::" + Name; }
};
