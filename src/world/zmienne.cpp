/*
 * Fills pony names into a text by cutting it at each "#" and replacing the pieces that are exactly
 * a known placeholder. "Hej #@IMIE@#!" yields "Hej ", the name and "!"; the "#" signs are dropped,
 * around other pieces too.
 */
#include "world/zmienne.h"

#include "ponies/kucyk.h"

namespace {

// A sentence begins after the text so far: nothing yet, or a full stop, "!" or "?" before
// the blanks.
bool sentenceBegins(const std::string& before) {
  const std::size_t last = before.find_last_not_of(" \t");
  if (last == std::string::npos) return true;
  const char c = before[last];
  return c == '.' || c == '!' || c == '?';
}

}  // namespace

std::string podstawImiona(const std::string& text, const std::shared_ptr<TKucyk>& pony,
                          const std::function<std::shared_ptr<TKucyk>()>& draw,
                          const std::string& nobody) {
  std::string out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t hash = text.find('#', from);
    const std::string piece = text.substr(from, hash == std::string::npos ? hash : hash - from);
    if (piece == "@IMIE@") {
      if (pony) out += pony->imie;
    } else if (piece == "@LOSOWY@") {
      // Called anew for each placeholder, so two in one text may name different ponies. Without a
      // pony, nobody stands in, capitalised when the output built so far ends a sentence.
      if (auto k = draw ? draw() : nullptr) {
        out += k->imie;
      } else {
        std::string words = nobody;
        if (!words.empty() && words[0] >= 'a' && words[0] <= 'z' && sentenceBegins(out))
          words[0] = static_cast<char>(words[0] - 'a' + 'A');
        out += words;
      }
    } else {
      out += piece;
    }
    if (hash == std::string::npos) break;
    from = hash + 1;
  }
  return out;
}
