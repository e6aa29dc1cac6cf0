#include "foundation/tsc/tsc_lexer.h"

#include "platform/app.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace {

inline bool isDigit(int c) { return c >= '0' && c <= '9'; }
inline bool isAlpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isIdentChar(int c) { return isDigit(c) || isAlpha(c) || c == '_'; }
// "+" and "e" join a number only after its first four characters.
inline bool isNumberChar(int c, std::size_t lenSoFar) {
  return isDigit(c) || c == '.' || c == '-' || (lenSoFar > 3 && (c == '+' || c == 'e'));
}

// The one ASCII character of `s`, or -1 when `s` is not exactly one ASCII character.
int asciiChar(std::string_view s) {
  if (s.size() != 1) return -1;
  unsigned char b = static_cast<unsigned char>(s[0]);
  return b < 0x80 ? b : -1;
}

}  // namespace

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

inline void TTSCLexer::advanceChar() {
  if (poz < size) {
    curStart_ = poz;
    unsigned char b = static_cast<unsigned char>(Stream[poz]);
    int c = b;
    std::size_t len = 1;
    if (b >= 0xC0 && b < 0xF8) {
      // A well-formed UTF-8 sequence is one character; a stray byte stands for itself.
      std::size_t need = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      if (poz + need <= size) {
        int cp = b & (need == 2 ? 0x1F : need == 3 ? 0x0F : 0x07);
        std::size_t k = 1;
        for (; k < need; ++k) {
          unsigned char cb = static_cast<unsigned char>(Stream[poz + k]);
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

std::string TTSCLexer::currentCharText() const {
  if (FirstTokenChar == tsc::kNoChar) return {};
  std::string out;
  plat::utf8Append(out, static_cast<char32_t>(FirstTokenChar));
  return out;
}

int TTSCLexer::NextChar() {
  advanceChar();
  return 0;
}

int TTSCLexer::ErrorChar() {
  plat::print("ERROR: Unknown character ('" + currentCharText() + "') at line " +
              std::to_string(TokenLine) + ", character " + std::to_string(TokenChar));
  return 0;
}

int TTSCLexer::ErrorAtPos(const std::string& message) {
  plat::print("ERROR: " + message + " at line " + std::to_string(TokenLine) + ", character " +
              std::to_string(TokenChar));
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
  poz = 0;
  size = Stream.size();
  advanceChar();
}

void TTSCLexer::lexSome(std::size_t maxTokens) {
  const std::size_t stopAt = maxTokens > static_cast<std::size_t>(-1) - TokenList.size()
                                 ? static_cast<std::size_t>(-1)
                                 : TokenList.size() + maxTokens;
  while (!koniecS() && TokenList.size() < stopAt) {
    const int c = FirstTokenChar;
    switch (c) {
      case ' ':
      case '\t':
      case '\r':
      case '\n':
        advanceChar();
        break;
      case '#':
      case '{':
      case '}':
      case ';':
      case ',':
      case '=': {
        int kind = c == '#'   ? tsc::kHash
                   : c == '{' ? tsc::kOpenBrace
                   : c == '}' ? tsc::kCloseBrace
                   : c == ';' ? tsc::kSemicolon
                   : c == ',' ? tsc::kComma
                              : tsc::kEquals;
        NewToken(kind, std::string(1, static_cast<char>(c)));
        advanceChar();
        break;
      }
      case '\'':
      case '"':
        NewToken(tsc::kString, LexString(c));
        advanceChar();
        break;
      case '/':
        advanceChar();
        if (FirstTokenChar == '*') {
          advanceChar();
          for (;;) {
            if (koniecS()) {
              ErrorAtPos("Unfinished block comment");
              break;
            }
            if (FirstTokenChar == '*') {
              advanceChar();
              if (FirstTokenChar == '/') {
                advanceChar();
                break;
              }
            } else {
              advanceChar();
            }
          }
        } else if (FirstTokenChar == '/') {
          while (!koniecS() && FirstTokenChar != '\n') advanceChar();
        } else {
          // The character after the slash is not consumed: it is lexed next.
          ErrorChar();
        }
        break;
      default:
        if (isDigit(c) || c == '.' || c == '-') {
          NewToken(tsc::kNumber, LexNumber());
        } else if (isIdentChar(c)) {
          NewToken(tsc::kIdent, LexIdent());
        } else {
          ErrorChar();
          advanceChar();
        }
        break;
    }
  }
}

std::string TTSCLexer::LexString(int quote) {
  std::string content;
  advanceChar();
  for (;;) {
    if (koniecS()) {
      ErrorAtPos("Unfinished string");
      return content;
    }
    const int c = FirstTokenChar;
    if (c == quote) return content;
    if (c == '\\') {
      advanceChar();
      if (koniecS()) continue;
      const int e = FirstTokenChar;
      if (e == '\\' || e == quote) {
        content += static_cast<char>(e);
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
          content += static_cast<char>(mapped);
          advanceChar();
        } else {
          // Only the backslash is lost: the character is taken as an ordinary one next.
          ErrorAtPos("Unknown escape sequence ('\\" + currentCharText() + "')");
        }
      }
      continue;
    }
    if (c < 0x80 && c != '\n') {
      // A run of plain ASCII characters is copied in one go.
      std::size_t end = poz;
      while (end < size) {
        unsigned char b = static_cast<unsigned char>(Stream[end]);
        if (b >= 0x80 || b == '\n' || b == '\\' || b == quote) break;
        ++end;
      }
      content.append(Stream, curStart_, end - curStart_);
      skipAsciiRunTo(end);
      continue;
    }
    content.append(Stream, curStart_, curLen_);
    advanceChar();
  }
}

std::string TTSCLexer::LexNumber() {
  const std::size_t start = curStart_;
  std::size_t len = 0;
  bool radixSeen = false;
  int last = 0;
  for (;;) {
    if (koniecS()) ErrorAtPos("Unexpected end of file");
    const int c = FirstTokenChar;
    if (c == tsc::kNoChar || !isNumberChar(c, len)) break;
    if (c == '.') {
      if (radixSeen) ErrorAtPos("Multiple radix points found in floating point value");
      radixSeen = true;
    }
    if (c == '-' && len >= 1 && last != 'e')
      ErrorAtPos("Unary minus must come at the start of a number");
    last = c;
    ++len;
    advanceChar();
  }
  // Number characters are all ASCII, so the text is one contiguous run of bytes.
  return Stream.substr(start, len);
}

std::string TTSCLexer::LexIdent() {
  const std::size_t start = curStart_;
  std::size_t end = start;
  while (end < size && isIdentChar(static_cast<unsigned char>(Stream[end]))) ++end;
  if (end > start && start == curStart_ && !koniecS()) skipAsciiRunTo(end);
  if (koniecS()) ErrorAtPos("Unexpected end of file");
  std::string text = Stream.substr(start, end - start);
  if (text.size() == 6 && plat::lowerAscii(text) == "define") OverwriteTokenID = tsc::kDefine;
  return text;
}
