// Helpers shared by the text-configuration tests.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tsctest {

inline std::vector<std::string> splitLines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Runs fn and returns the lines it printed on standard output.
template <class F>
std::vector<std::string> printedBy(F&& fn) {
  testing::internal::CaptureStdout();
  fn();
  return splitLines(testing::internal::GetCapturedStdout());
}

}  // namespace tsctest
