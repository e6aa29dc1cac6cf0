// The closing lines of a reader that caps what it prints (the count of the lines not
// shown): the reader's destructor prints them, so no loader can leave them out. They are
// not printed while an exception thrown after the reader was made unwinds: mostly a load
// that ran out of memory, where building a line could only fail again.
#pragma once
#include <exception>
#include <new>
#include <string>
#include <string_view>

namespace plat {

class ClosingLines {
 public:
  ClosingLines() noexcept : uncaught_(std::uncaught_exceptions()) {}

  // Runs `lines` (which prints them) unless an exception thrown since this was made is in
  // flight. A line that cannot be built for lack of memory is dropped: nothing leaves a
  // destructor.
  template <class Lines>
  void print(Lines&& lines) const noexcept {
    if (std::uncaught_exceptions() > uncaught_) return;
    try {
      lines();
    } catch (const std::bad_alloc&) {
    }
  }

 private:
  // Exceptions in flight when the reader was made: one already unwinding then (a reader
  // made in a destructor that runs on the way out) does not keep its lines unprinted.
  int uncaught_;
};

// The words of a count line: "<count> more <thing>s<rest>", `thing` alone for a count of
// one ("5 more missing keys not shown", "1 more error in this text not shown").
inline std::string countWords(int count, std::string_view thing, std::string_view rest) {
  std::string out = std::to_string(count) + " more ";
  out += thing;
  if (count != 1) out += 's';
  out += rest;
  return out;
}

}  // namespace plat
