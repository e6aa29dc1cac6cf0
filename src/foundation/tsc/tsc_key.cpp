/*
 * Reads and writes a key's values by index, keeping both vectors and ValueCount at one length.
 */
#include "foundation/tsc/tsc_key.h"

const std::string& TTSCKey::value(int index) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string empty;
  return index >= 0 && index < ValueCount ? Values[index] : empty;
}

int TTSCKey::valueType(int index) const {
  return index >= 0 && index < ValueCount ? ValuesType[index] : tsc::kTypeOther;
}

void TTSCKey::setValue(int index, std::string text, int type) {
  if (index < 0 || index >= tsc::kMaxValues) return;
  if (index >= ValueCount) {
    // Index 3 on an empty key gives ValueCount 4, with 0 to 2 as empty gaps.
    ValueCount = index + 1;
    Values.resize(ValueCount);
    ValuesType.resize(ValueCount, tsc::kTypeOther);
  }
  Values[index] = std::move(text);
  ValuesType[index] = type;
}
