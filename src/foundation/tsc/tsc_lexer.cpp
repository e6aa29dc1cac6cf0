#include "foundation/tsc/tsc_lexer.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "foundation/tsc/word_load.h"
#include "platform/app.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace {

constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool isAlpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isIdentChar(int c) { return isDigit(c) || isAlpha(c) || c == '_'; }
// "+" and "e" join a number only after its first four characters.
constexpr bool isNumberChar(int c, std::size_t lenSoFar) {
  return isDigit(c) || c == '.' || c == '-' || (lenSoFar > 3 && (c == '+' || c == 'e'));
}

// Classes of the bytes below 0x80, for the loops that run over every byte.
enum : unsigned char {
  kClsIdent = 1,  // digit, letter or "_"
  kClsSpace = 2,  // blank, tab, carriage return or line feed
};

constexpr std::array<unsigned char, 128> kCharClass = [] {
  std::array<unsigned char, 128> t{};
  for (int c = 0; c < 128; ++c) {
    if (isIdentChar(c)) t[c] |= kClsIdent;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') t[c] |= kClsSpace;
  }
  return t;
}();

inline bool hasClass(unsigned char b, unsigned char cls) {
  return b < 0x80 && (kCharClass[b] & cls);
}

// The bytes of w that end a plain run inside a string: a byte of a longer character, a
// line feed, a backslash or the quote.
inline std::uint64_t stringRunEnds(std::uint64_t w, char quote) {
  return (w & tsc::kHigh) | tsc::bytesEqual(w, '\n') | tsc::bytesEqual(w, '\\') |
         tsc::bytesEqual(w, quote);
}

// The word scans below take the first byte in memory as the lowest of the word.
static_assert(std::endian::native == std::endian::little);

// The index of the first byte marked in a word of byte tests; `marks` is not 0.
inline std::size_t firstMarked(std::uint64_t marks) {
  return static_cast<std::size_t>(std::countr_zero(marks)) >> 3;
}

// The one ASCII character of `s`, or -1 when `s` is not exactly one ASCII character.
int asciiChar(std::string_view s) {
  if (s.size() != 1) return -1;
  unsigned char b = static_cast<unsigned char>(s[0]);
  return b < 0x80 ? b : -1;
}

}  // namespace

namespace tsc {

bool ErrorLog::Recent::holds(std::string_view message, std::string_view where) const {
  for (std::size_t i = 0; i < size; ++i) {
    const std::string& t = texts[i];
    if (t.size() == message.size() + where.size() && t.starts_with(message) && t.ends_with(where))
      return true;
  }
  return false;
}

bool ErrorLog::Recent::enter(std::string_view message, int atLine, int atCh,
                             std::string_view where) {
  if (atLine != line || atCh != ch) {
    line = atLine;
    ch = atCh;
    size = 0;
  } else if (holds(message, where)) {
    return false;
  }
  if (size == texts.size()) texts.emplace_back();
  std::string& t = texts[size++];
  t.assign(message);
  t.append(where);
  ++distinct;
  return true;
}

void ErrorLog::add(std::string_view message, int line, int ch, std::string_view where) {
  if (!lexer_.enter(message, line, ch, where)) return;
  if (shown_ < kMaxErrorLines) {
    ++shown_;
    plat::print(errorLine(message, line, ch, where));
  }
}

void ErrorLog::addLater(std::string_view message, int line, int ch, std::string_view where) {
  if (!parser_.enter(message, line, ch, where)) return;
  if (later_.size() < static_cast<std::size_t>(kMaxErrorLines))
    later_.push_back(Later{std::string(message), std::string(where), line, ch});
}

int ErrorLog::shared() const {
  if (parser_.line != lexer_.line || parser_.ch != lexer_.ch) return 0;
  int n = 0;
  for (std::size_t i = 0; i < parser_.size; ++i)
    if (lexer_.holds(parser_.texts[i], {})) ++n;
  return n;
}

int ErrorLog::count() const { return lexer_.distinct + parser_.distinct - shared(); }

ErrorLog::~ErrorLog() {
  closing_.print([this] {
    for (const Later& l : later_) {
      if (shown_ >= kMaxErrorLines) break;
      if (l.line == lexer_.line && l.ch == lexer_.ch && lexer_.holds(l.message, l.where)) continue;
      ++shown_;
      plat::print(errorLine(l.message, l.line, l.ch, l.where));
    }
    const int hidden = count() - shown_;
    if (hidden > 0)
      plat::print("ERROR: " + plat::countWords(hidden, "error", " in this text not shown"));
  });
}

std::string errorLine(std::string_view message, int line, int ch, std::string_view where) {
  // Built in one piece: a text full of errors makes many of these.
  char numbers[2][16];
  const auto lineEnd = std::to_chars(numbers[0], numbers[0] + 16, line).ptr;
  const auto chEnd = std::to_chars(numbers[1], numbers[1] + 16, ch).ptr;
  std::string out;
  out.reserve(24 + message.size() + where.size() + 24);
  out += "ERROR: ";
  out += message;
  out += " at line ";
  out.append(numbers[0], lineEnd);
  out += where;
  out.append(numbers[1], chEnd);
  return out;
}

std::string excerpt(int codepoint) {
  std::string out;
  appendExcerpt(out, codepoint);
  return out;
}

void appendExcerpt(std::string& out, int codepoint) {
  if (codepoint == kNoChar) return;
  if (codepoint >= 32 && codepoint <= 126) {
    out += static_cast<char>(codepoint);
    return;
  }
  static const char* const kHex = "0123456789abcdef";
  const int digits = codepoint <= 0xFF ? 2 : codepoint <= 0xFFFF ? 4 : 8;
  out += digits == 2 ? "\\x" : digits == 4 ? "\\u" : "\\U";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(codepoint >> shift) & 15];
}

}  // namespace tsc

std::string TokenIDToMnemonic(int kind) {
  switch (kind) {
    case tsc::kOpenBrace:
      return "{";
    case tsc::kCloseBrace:
      return "}";
    case tsc::kHash:
      return "#";
    case tsc::kSemicolon:
      return ";";
    case tsc::kComma:
      return ",";
    case tsc::kEquals:
      return "=";
    case tsc::kString:
      return "String";
    case tsc::kNumber:
      return "Number";
    case tsc::kIdent:
      return "Ident";
    case tsc::kDefine:
      return "Define";
    default:
      return "Unknown";
  }
}

int IsCharNumeric(std::string_view character, std::string_view numberSoFar) {
  int c = asciiChar(character);
  return c >= 0 && isNumberChar(c, static_cast<std::size_t>(plat::charCount(numberSoFar))) ? 1 : 0;
}

int IsCharIdent(std::string_view character) { return isIdentChar(asciiChar(character)) ? 1 : 0; }

int IsCharWhitespace(std::string_view character) {
  int c = asciiChar(character);
  return c == ' ' || c == '\t' ? 1 : 0;
}

int IsCharAlpha(std::string_view character) { return isAlpha(asciiChar(character)) ? 1 : 0; }

int IsStringNumber(std::string_view text) {
  if (text.empty()) return 0;
  int dots = 0;
  for (char ch : text) {
    if (ch == '.')
      ++dots;
    else if (!isDigit(ch) && ch != '-')
      return 0;
  }
  return dots <= 1 ? 1 : 0;
}

int IsStringIdent(std::string_view text) {
  if (text.empty() || isDigit(text[0])) return 0;
  for (char ch : text)
    if (!isIdentChar(ch)) return 0;
  return 1;
}

// --- TTSCLexer ---

// Runs after nearly every token: made in place wherever it is called.
[[gnu::always_inline]] inline void TTSCLexer::advanceChar() {
  if (poz < size) {
    const unsigned char b = static_cast<unsigned char>(src_[poz]);
    if (b < 0x80 && b != '\n') {
      curStart_ = poz;
      FirstTokenChar = b;
      curLen_ = 1;
      ++poz;
      ++TokenChar;
      return;
    }
  }
  advanceOther();
}

void TTSCLexer::advanceOther() {
  if (poz < size) {
    curStart_ = poz;
    unsigned char b = static_cast<unsigned char>(src_[poz]);
    int c = b;
    std::size_t len = 1;
    if (b >= 0xC0 && b < 0xF8) {
      // A well-formed UTF-8 sequence is one character; a stray byte stands for itself.
      std::size_t need = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      if (poz + need <= size) {
        int cp = b & (need == 2 ? 0x1F : need == 3 ? 0x0F : 0x07);
        std::size_t k = 1;
        for (; k < need; ++k) {
          unsigned char cb = static_cast<unsigned char>(src_[poz + k]);
          if ((cb & 0xC0) != 0x80) break;
          cp = (cp << 6) | (cb & 0x3F);
        }
        if (k == need) {
          c = cp;
          len = need;
        }
      }
    }
    FirstTokenChar = c;
    curLen_ = len;
    poz += len;
    if (c == '\n') {
      ++TokenLine;
      TokenChar = 0;
    }
    ++TokenChar;
  } else {
    FirstTokenChar = tsc::kNoChar;
    curStart_ = size;
    curLen_ = 0;
    poz = size + 1;
  }
}

void TTSCLexer::skipAsciiRunTo(std::size_t end) {
  // Every character of the run but the current one counts once; the one at `end` is read.
  TokenChar += static_cast<int>(end - curStart_) - 1;
  poz = end;
  advanceChar();
}

int TTSCLexer::NextChar() {
  if (!viewing_) src_ = Stream.data();
  advanceChar();
  return 0;
}

void TTSCLexer::report(std::string_view message, int line, int ch) {
  if (Log)
    Log->add(message, line, ch);
  else
    plat::print(tsc::errorLine(message, line, ch));
}

void TTSCLexer::report(const std::string& line) { plat::print(line); }

int TTSCLexer::ErrorChar() {
  // Random bytes make millions of these: the message is built without an allocation.
  errorText_.assign("Unknown character ('");
  tsc::appendExcerpt(errorText_, FirstTokenChar);
  errorText_ += "')";
  report(errorText_, TokenLine, TokenChar);
  return 0;
}

int TTSCLexer::ErrorAtPos(const std::string& message) {
  report(message, TokenLine, TokenChar);
  return 0;
}

TTSCToken& TTSCLexer::NewToken(int kind, std::string value) {
  if (OverwriteTokenID != 0) {
    kind = OverwriteTokenID;
    OverwriteTokenID = 0;
  }
  TTSCToken& t = TokenList.emplace_back();
  t.ID = kind;
  t.Value = std::move(value);
  t.Line = TokenLine;
  t.Char = TokenChar;
  return t;
}

int TTSCLexer::Lex(const std::string& url) { return LexText(plat::loadText(url)); }

int TTSCLexer::LexText(std::string text) {
  // Rough guess of one token per six bytes saves most regrowth on big texts.
  TokenList.reserve(TokenList.size() + text.size() / 6);
  beginText(std::move(text));
  lexSome(static_cast<std::size_t>(-1));
  return 0;
}

void TTSCLexer::beginText(std::string text) {
  Stream = std::move(text);
  viewing_ = false;
  src_ = Stream.data();
  poz = 0;
  size = Stream.size();
  advanceChar();
}

void TTSCLexer::beginView(std::string_view text) {
  Stream.clear();
  viewing_ = true;
  src_ = text.data();
  poz = 0;
  size = text.size();
  advanceChar();
}

void TTSCLexer::lexSome(std::size_t maxTokens) {
  const std::size_t stopAt = maxTokens > static_cast<std::size_t>(-1) - TokenList.size()
                                 ? static_cast<std::size_t>(-1)
                                 : TokenList.size() + maxTokens;
  tsc::Token t;
  while (TokenList.size() < stopAt && nextToken(t)) {
    TTSCToken& made = TokenList.emplace_back();
    made.ID = t.ID;
    made.Value.assign(t.Text);
    made.Line = t.Line;
    made.Char = t.Char;
  }
}

bool TTSCLexer::nextToken(tsc::Token& out) {
  for (;;) {
    if (koniecS()) return false;
    const int c = FirstTokenChar;
    int kind = tsc::kUnknown;
    std::string_view text;
    switch (c) {
      case ' ':
      case '\t':
      case '\r':
      case '\n':
        skipWhitespace();
        continue;
      case '/':
        skipComment();
        continue;
      case '#':
      case '{':
      case '}':
      case ';':
      case ',':
      case '=':
        kind = c == '#'   ? tsc::kHash
               : c == '{' ? tsc::kOpenBrace
               : c == '}' ? tsc::kCloseBrace
               : c == ';' ? tsc::kSemicolon
               : c == ',' ? tsc::kComma
                          : tsc::kEquals;
        text = std::string_view(src_ + curStart_, 1);
        break;
      case '\'':
      case '"':
        kind = tsc::kString;
        text = lexStringView(c, out.Buffer);
        break;
      default:
        if (isDigit(c) || c == '.' || c == '-') {
          kind = tsc::kNumber;
          text = lexNumberView();
        } else if (isIdentChar(c)) {
          text = lexIdentView();
          kind = text.size() == 6 && plat::equalsNoCaseAscii(text, "define") ? tsc::kDefine
                                                                             : tsc::kIdent;
        } else {
          ErrorChar();
          advanceChar();
          continue;
        }
        break;
    }
    if (OverwriteTokenID != 0) {
      kind = OverwriteTokenID;
      OverwriteTokenID = 0;
    }
    out.ID = kind;
    out.Text = text;
    out.Line = TokenLine;
    out.Char = TokenChar;
    // Punctuation and strings end on their own last character, which is passed now.
    if (kind != tsc::kNumber && kind != tsc::kIdent && kind != tsc::kDefine) advanceChar();
    return true;
  }
}

void TTSCLexer::skipWhitespace() {
  // Blanks around "=" stand alone: the character after them ends the run.
  if (poz < size && !hasClass(static_cast<unsigned char>(src_[poz]), kClsSpace)) {
    advanceChar();
    return;
  }
  // The current character is counted already; the run after it is counted here.
  const char* const src = src_;
  std::size_t p = poz;
  int line = TokenLine;
  int ch = TokenChar;
  // Eight bytes at a time: the run's length in the word, and its line feeds, of which the
  // last begins the line that the rest of the run is counted in.
  bool ended = false;
  for (; p + 8 <= size;) {
    const std::uint64_t w = tsc::load64(src + p);
    const std::uint64_t stop = ~tsc::spaceBytes(w) & tsc::kHigh;
    const std::size_t n = stop ? firstMarked(stop) : 8;
    std::uint64_t feeds = tsc::bytesEqual(w, '\n');
    if (n < 8) feeds &= (std::uint64_t{1} << (8 * n)) - 1;
    if (feeds) {
      line += static_cast<int>(((feeds >> 7) * tsc::kOnes) >> 56);
      ch = static_cast<int>(n - (static_cast<std::size_t>(63 - std::countl_zero(feeds)) >> 3));
    } else {
      ch += static_cast<int>(n);
    }
    p += n;
    if (stop) {
      ended = true;
      break;
    }
  }
  while (!ended && p < size) {
    const unsigned char b = static_cast<unsigned char>(src[p]);
    if (!hasClass(b, kClsSpace)) break;
    if (b == '\n') {
      ++line;
      ch = 1;
    } else {
      ++ch;
    }
    ++p;
  }
  TokenLine = line;
  TokenChar = ch;
  poz = p;
  advanceChar();
}

void TTSCLexer::skipComment() {
  advanceChar();
  if (FirstTokenChar == '*') {
    advanceChar();
    for (;;) {
      if (koniecS()) {
        ErrorAtPos("Unfinished block comment");
        break;
      }
      const int c = FirstTokenChar;
      if (c == '*') {
        advanceChar();
        if (FirstTokenChar == '/') {
          advanceChar();
          break;
        }
      } else if (c < 0x80 && c != '\n') {
        std::size_t end = poz;
        while (end < size) {
          const unsigned char b = static_cast<unsigned char>(src_[end]);
          if (b >= 0x80 || b == '*' || b == '\n') break;
          ++end;
        }
        skipAsciiRunTo(end);
      } else {
        advanceChar();
      }
    }
  } else if (FirstTokenChar == '/') {
    // Up to the line feed, which stays the current character; reading it restarts the
    // character count, so the characters passed need no counting.
    const void* lf = std::memchr(src_ + poz, '\n', size - poz);
    if (lf) {
      poz = static_cast<std::size_t>(static_cast<const char*>(lf) - src_);
      advanceChar();
    } else {
      while (!koniecS()) advanceChar();
    }
  } else {
    // The character after the slash is not consumed: it is lexed next.
    ErrorChar();
  }
}

std::string TTSCLexer::LexString(int quote) {
  std::string buffer;
  return std::string(lexStringView(quote, buffer));
}

std::string_view TTSCLexer::lexStringView(int quote, std::string& buffer) {
  advanceChar();
  // The content is a piece of the text until an escape makes it differ; from then on
  // it is built in `buffer`.
  const std::size_t begin = curStart_;
  bool built = false;
  for (;;) {
    if (koniecS()) {
      ErrorAtPos("Unfinished string");
      return built ? std::string_view(buffer) : std::string_view(src_ + begin, size - begin);
    }
    const int c = FirstTokenChar;
    if (c == quote)
      return built ? std::string_view(buffer) : std::string_view(src_ + begin, curStart_ - begin);
    if (c == '\\') {
      if (!built) {
        buffer.assign(src_ + begin, curStart_ - begin);
        built = true;
      }
      advanceChar();
      if (koniecS()) continue;
      const int e = FirstTokenChar;
      if (e == '\\' || e == quote) {
        buffer += static_cast<char>(e);
        advanceChar();
      } else {
        int mapped = -1;
        switch (e) {
          case 'a':
            mapped = 0x07;
            break;
          case 'b':
            mapped = 0x08;
            break;
          case 'f':
            mapped = 0x0C;
            break;
          case 'n':
            mapped = 0x0A;
            break;
          case 'r':
            mapped = 0x0D;
            break;
          case 't':
            mapped = 0x09;
            break;
          case 'v':
            mapped = 0x0B;
            break;
          case '0':
            mapped = 0x00;
            break;
        }
        if (mapped >= 0) {
          buffer += static_cast<char>(mapped);
          advanceChar();
        } else {
          // Only the backslash is lost: the character is taken as an ordinary one next.
          ErrorAtPos("Unknown escape sequence ('\\" + tsc::excerpt(FirstTokenChar) + "')");
        }
      }
      continue;
    }
    if (c < 0x80 && c != '\n') {
      // A run of plain ASCII characters is passed in one go.
      std::size_t end = poz;
      for (;;) {
        if (end + 8 > size) {
          while (end < size) {
            const unsigned char b = static_cast<unsigned char>(src_[end]);
            if (b >= 0x80 || b == '\n' || b == '\\' || b == quote) break;
            ++end;
          }
          break;
        }
        const std::uint64_t stop = stringRunEnds(tsc::load64(src_ + end), static_cast<char>(quote));
        if (stop) {
          end += firstMarked(stop);
          break;
        }
        end += 8;
      }
      if (built) buffer.append(src_ + curStart_, end - curStart_);
      skipAsciiRunTo(end);
      continue;
    }
    if (built) buffer.append(src_ + curStart_, curLen_);
    advanceChar();
  }
}

std::string TTSCLexer::LexNumber() { return std::string(lexNumberView()); }

std::string_view TTSCLexer::lexNumberView() {
  if (koniecS()) {
    ErrorAtPos("Unexpected end of file");
    return {};
  }
  if (!isNumberChar(FirstTokenChar, 0)) return {};
  // Number characters are all ASCII: the number is read byte by byte, and the
  // counters are set from the byte offsets.
  const char* const src = src_;
  const std::size_t start = curStart_;
  const int startChar = TokenChar;
  std::size_t p = start;
  bool radixSeen = false;
  for (;;) {
    if (p >= size) {
      TokenChar = startChar + static_cast<int>(p - start) - 1;
      poz = size;
      advanceChar();
      ErrorAtPos("Unexpected end of file");
      break;
    }
    const char c = src[p];
    if (isDigit(c)) {
      // The digits after it eight at a time.
      for (++p; p + 8 <= size; p += 8) {
        const std::uint64_t stop = ~tsc::digitBytes(tsc::load64(src + p)) & tsc::kHigh;
        if (stop) {
          p += firstMarked(stop);
          break;
        }
      }
      continue;
    }
    if (!isNumberChar(static_cast<unsigned char>(c), p - start)) {
      TokenChar = startChar + static_cast<int>(p - start) - 1;
      poz = p;
      advanceChar();
      break;
    }
    if (c == '.') {
      if (radixSeen) {
        TokenChar = startChar + static_cast<int>(p - start);
        ErrorAtPos("Multiple radix points found in floating point value");
      }
      radixSeen = true;
    }
    if (c == '-' && p > start && src[p - 1] != 'e') {
      TokenChar = startChar + static_cast<int>(p - start);
      ErrorAtPos("Unary minus must come at the start of a number");
    }
    ++p;
  }
  return std::string_view(src + start, p - start);
}

std::string TTSCLexer::LexIdent() {
  std::string text(lexIdentView());
  if (text.size() == 6 && plat::lowerAscii(text) == "define") OverwriteTokenID = tsc::kDefine;
  return text;
}

std::string_view TTSCLexer::lexIdentView() {
  const char* const src = src_;
  const std::size_t start = curStart_;
  std::size_t end = start;
  for (;;) {
    if (end + 8 > size) {
      while (end < size && hasClass(static_cast<unsigned char>(src[end]), kClsIdent)) ++end;
      break;
    }
    const std::uint64_t stop = ~tsc::identBytes(tsc::load64(src + end)) & tsc::kHigh;
    if (stop) {
      end += firstMarked(stop);
      break;
    }
    end += 8;
  }
  if (end > start && !koniecS()) skipAsciiRunTo(end);
  if (koniecS()) ErrorAtPos("Unexpected end of file");
  return std::string_view(src_ + start, end - start);
}
