// What a counted list of a data file that reads on past its missing entries prints when
// its count is far too large and its entries run out early: one line cutting the count and
// no line ending the list.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace testutil {

// The count every such test writes.
inline constexpr const char* kHugeCount = "2000000000";

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// `lines` hold the cut of `group`::`key` of `path` to 10000 once, end no list, count the
// missing keys of `path` past those shown on one line, and stay short however many of the
// 10000 entries are missing.
inline void expectCutAndReadOn(const std::vector<std::string>& lines, const std::string& path,
                               const std::string& group, const std::string& key) {
  const std::string head = path + ": " + group + "::" + key + " = ";
  const std::string cut = head + kHugeCount + " is more than 10000; cut to 10000";
  int cuts = 0, ends = 0, counted = 0;
  for (const auto& l : lines) {
    cuts += l == cut;
    ends += l.rfind(head + "10000 but ", 0) == 0;
    counted += l.starts_with(path + ": ") && l.ends_with(" more missing keys not shown");
  }
  EXPECT_EQ(cuts, 1) << cut;
  EXPECT_EQ(ends, 0) << "a line ending the list";
  EXPECT_EQ(counted, 1) << "the line counting the missing keys not shown";
  EXPECT_LT(lines.size(), 80u) << "the output stays short";
}

}  // namespace testutil
