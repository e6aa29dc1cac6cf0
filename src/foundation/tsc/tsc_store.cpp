/*
 * Stores keys as small records that refer to their path, name and values by index, and builds a
 * TTSCKey only when object() asks for one. Names and paths pass through KeyStore::keep, which
 * copies into the arena only what lies outside the text, and TextTable then gives them ids through
 * an open-addressing hash table. Arrays such as nameFoldHash run parallel to those ids, so each
 * new text must add to both.
 */
#include "foundation/tsc/tsc_store.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "foundation/tsc/word_load.h"

namespace tsc {

namespace {

inline char foldByte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

bool equalsFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && foldByte(a[i]) != foldByte(b[i])) return false;
  return true;
}

// Decodes the first UTF-8 character; only A to Z is folded. The bytes C3 A9 give (0x03 << 6) |
// 0x29 = 0xE9. A stray, cut-off or badly continued sequence gives its first byte, and an empty
// name gives 0.
char32_t foldedInitial(std::string_view name) {
  if (name.empty()) return 0;
  unsigned char b = static_cast<unsigned char>(name[0]);
  if (b < 0x80) return static_cast<unsigned char>(foldByte(static_cast<char>(b)));
  if (b < 0xC0 || b >= 0xF8) return b;
  std::size_t need = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  if (name.size() < need) return b;
  char32_t cp = b & (need == 2 ? 0x1F : need == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < need; ++k) {
    unsigned char cb = static_cast<unsigned char>(name[k]);
    if ((cb & 0xC0) != 0x80) return b;
    cp = (cp << 6) | (cb & 0x3F);
  }
  return cp;
}

// --- CharArena ---

std::string_view CharArena::keep(std::string_view s) {
  if (s.empty()) return {};
  if (s.size() > left_) {
    // Blocks grow from 4 KiB to 64 KiB, so that a small text keeps little.
    const std::size_t grown = std::size_t{4096} << std::min<std::size_t>(blocks_.size(), 4);
    const std::size_t block = std::max(s.size(), grown);
    // The rest of the previous block is given up, not moved, so views handed out earlier stay
    // valid. A text larger than the usual block gets one of exactly its own size.
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(block));
    free_ = blocks_.back().get();
    left_ = block;
  }
  char* at = free_;
  std::memcpy(at, s.data(), s.size());
  free_ += s.size();
  left_ -= s.size();
  return {at, s.size()};
}

// --- TextTable ---

namespace {

inline std::uint64_t step(std::uint64_t h, std::uint64_t w) {
  h = (h ^ w) * 0x9E3779B97F4A7C15ull;
  return (h << 31) | (h >> 33);
}

inline std::uint64_t finish(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 33);
}

// A to Z as a to z in all eight bytes at once.
inline std::uint64_t foldWord(std::uint64_t w) {
  // With the top bits cleared, no sum carries into the next byte. 0x41 + 0x3F reaches 0x80 while
  // 0x5A + 0x25 stops at 0x7F, so just A to Z are marked; ~w leaves out non-ASCII bytes. The mark
  // 0x80 shifted by 2 is 0x20, the lower-case bit.
  const std::uint64_t low7 = w & 0x7F7F7F7F7F7F7F7Full;
  const std::uint64_t atLeastA = low7 + 0x3F3F3F3F3F3F3F3Full;
  const std::uint64_t pastZ = low7 + 0x2525252525252525ull;
  const std::uint64_t capitals = atLeastA & ~pastZ & ~w & 0x8080808080808080ull;
  return w | (capitals >> 2);
}

// Whole words at a time; the last word may overlap the one before it. With Fold, every
// spelling that folds alike hashes alike.
template <bool Fold>
std::uint64_t hashBytes(std::string_view s) {
  const auto word = [](std::uint64_t w) { return Fold ? foldWord(w) : w; };
  const char* p = s.data();
  const std::size_t n = s.size();
  // The length is part of the seed because short texts repeat bytes below: "a" and "aaa" both feed
  // in a, a, a.
  std::uint64_t h = 0x8BB84B93962EACC9ull ^ n;
  if (n >= 8) {
    std::size_t i = 0;
    // For 20 bytes this reads at 0 and 8, and the final load at 12 overlaps the second.
    for (; i + 8 < n; i += 8) h = step(h, word(load64(p + i)));
    h = step(h, word(load64(p + n - 8)));
  } else if (n >= 4) {
    h = step(h, word((load32(p) << 32) | load32(p + n - 4)));
  } else if (n > 0) {
    h = step(h, word((static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
                     (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
                     static_cast<unsigned char>(p[n - 1])));
  }
  return finish(h);
}

}  // namespace

std::uint64_t TextTable::hashOf(std::string_view s) { return hashBytes<false>(s); }

namespace {

constexpr std::uint64_t kTagMask = 0xFFFFFFFF00000000ull;

}  // namespace

std::uint32_t TextTable::find(std::string_view s, std::uint64_t hash) const {
  // Texts from append are indexed only now, so even this const look-up can change the table.
  if (hashes_.size() < texts_.size()) enterAppended();
  if (slots_.empty()) return kNone;
  const std::size_t mask = slots_.size() - 1;
  const std::uint64_t tag = hash & kTagMask;
  // A slot holds the hash's upper half and the text's id. The probe ends because the table is at
  // most half full; equal tags still need the byte comparison.
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t slot = slots_[i];
    if (slot == kEmpty) return kNone;
    if ((slot & kTagMask) != tag) continue;
    const auto id = static_cast<std::uint32_t>(slot);
    if (sameBytes(texts_[id], s)) return id;
  }
}

// Expects a text that find did not meet, with its hashOf value. The hash is stored before grow,
// which enters every id itself, so enter is called only when the table stays as it is.
std::uint32_t TextTable::add(std::string_view s, std::uint64_t hash) {
  if (hashes_.size() < texts_.size()) enterAppended();
  const auto id = static_cast<std::uint32_t>(texts_.size());
  texts_.push_back(s);
  hashes_.push_back(hash);
  if (texts_.size() * 2 > slots_.size())
    grow();
  else
    enter(id);
  return id;
}

std::uint32_t TextTable::append(std::string_view s) {
  texts_.push_back(s);
  return static_cast<std::uint32_t>(texts_.size() - 1);
}

void TextTable::enterAppended() const {
  const std::size_t from = hashes_.size();
  for (std::size_t id = from; id < texts_.size(); ++id) hashes_.push_back(hashOf(texts_[id]));
  if (texts_.size() * 2 > slots_.size()) {
    grow();
  } else {
    for (std::size_t id = from; id < texts_.size(); ++id) enter(static_cast<std::uint32_t>(id));
  }
}

void TextTable::enter(std::uint32_t id) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hashes_[id] & mask;
  while (slots_[i] != kEmpty) i = (i + 1) & mask;
  slots_[i] = (hashes_[id] & kTagMask) | id;
}

void TextTable::grow() const {
  // At most half full: a text not in the table meets an empty slot soon.
  std::size_t size = 64;
  while (size < 2 * texts_.size()) size *= 2;
  slots_.assign(size, kEmpty);
  for (std::uint32_t id = 0; id < hashes_.size(); ++id) enter(id);
}

// --- KeyStore ---

std::uint64_t KeyStore::foldHash(std::string_view s) { return hashBytes<true>(s); }

std::uint64_t KeyStore::mix(std::uint64_t pathHash, std::uint64_t nameHash) {
  // Multiplying just one of the hashes keeps path a with name b apart from path b with name a.
  std::uint64_t h = (pathHash ^ (nameHash * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 31);
}

bool KeyStore::inText(std::string_view s) const {
  // std::less_equal orders pointers into unrelated buffers, which the built-in operator does not
  // guarantee.
  const std::less_equal<const char*> le;
  return le(text.data(), s.data()) && le(s.data() + s.size(), text.data() + text.size());
}

std::string_view KeyStore::keep(std::string_view s) { return inText(s) ? s : kept.keep(s); }

std::uint32_t KeyStore::nameId(std::string_view s) {
  const std::uint64_t h = TextTable::hashOf(s);
  std::uint32_t id = names.find(s, h);
  if (id != kNone) return id;
  id = names.add(keep(s), h);
  nameFoldHash.push_back(foldHash(s));
  nameInitial.push_back(foldedInitial(s));
  return id;
}

std::uint32_t KeyStore::pathId(std::string_view s) {
  const std::uint64_t h = TextTable::hashOf(s);
  std::uint32_t id = paths.find(s, h);
  if (id != kNone) return id;
  id = paths.add(keep(s), h);
  pathFoldHash.push_back(foldHash(s));
  return id;
}

// Does not look for an equal path, so one path can have several ids; find gives the lowest.
std::uint32_t KeyStore::appendPath(std::string_view s) {
  pathFoldHash.push_back(foldHash(s));
  return paths.append(keep(s));
}

// The object is built once and its index kept in the record. From then on value and valueType read
// the object instead of the stored values, so changes made through the pointer show there.
TTSCKey* KeyStore::object(std::uint32_t key) {
  KeyRecord& k = keys[key];
  if (k.object != kNone) return &objects[k.object];
  TTSCKey& made =
      objects.emplace_back(std::string(paths.text(k.path)), std::string(names.text(k.name)));
  const auto count = static_cast<std::size_t>(k.count);
  made.Values.reserve(count);
  made.ValuesType.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const StoredValue& v = values[k.first + i];
    made.Values.emplace_back(v.text());
    made.ValuesType.push_back(static_cast<int>(v.type));
  }
  made.ValueCount = static_cast<int>(count);
  k.object = static_cast<std::uint32_t>(objects.size() - 1);
  return &made;
}

std::string_view KeyStore::value(const KeyRecord& k, int index) const {
  if (k.object != kNone) return objects[k.object].value(index);
  // An index outside the key's values gives an empty text rather than another key's value.
  if (index < 0 || static_cast<std::uint64_t>(index) >= k.count) return {};
  return values[k.first + static_cast<std::size_t>(index)].text();
}

int KeyStore::valueType(const KeyRecord& k, int index) const {
  if (k.object != kNone) return objects[k.object].valueType(index);
  if (index < 0 || static_cast<std::uint64_t>(index) >= k.count) return kTypeOther;
  return static_cast<int>(values[k.first + static_cast<std::size_t>(index)].type);
}

}  // namespace tsc
