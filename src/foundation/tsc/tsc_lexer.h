// Tokeniser of the text-configuration (.tsc) format.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/closing_lines.h"

namespace tsc {

// Error lines shown for one text; the rest are counted on one line.
inline constexpr int kMaxErrorLines = 20;

// The error lines of one text being loaded: each distinct line is printed once, at most
// kMaxErrorLines of them, and one line counts the rest. The lexer's lines are printed as
// they come; the parser's follow them when the log ends, then the count.
//
// Only the lines shown are kept. Each reader reports in order of position, so a line can
// repeat one of its own reader only at the same position; the two readers share only the
// end-of-file line, which each reports last.
class ErrorLog {
 public:
  static constexpr std::string_view kAtCharacter = ", character ";

  ErrorLog() = default;
  // Prints the parser's lines that fit and the count of the rest (see plat::ClosingLines).
  ~ErrorLog();
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  // A line of the lexer.
  void add(std::string_view message, int line, int ch, std::string_view where = kAtCharacter);
  // A line of the parser.
  void addLater(std::string_view message, int line, int ch, std::string_view where = kAtCharacter);
  // Distinct errors added.
  int count() const;

 private:
  // The distinct lines of one reader at its latest position.
  struct Recent {
    int line = -1;
    int ch = -1;
    // Message and where of each, reused from position to position.
    std::vector<std::string> texts;
    std::size_t size = 0;
    int distinct = 0;

    // False when the line repeats one at this position.
    bool enter(std::string_view message, int line, int ch, std::string_view where);
    bool holds(std::string_view message, std::string_view where) const;
  };
  struct Later {
    std::string message;
    std::string where;
    int line;
    int ch;
  };

  Recent lexer_;
  Recent parser_;
  // The parser's first distinct lines, as many as could be shown.
  std::vector<Later> later_;
  int shown_ = 0;
  plat::ClosingLines closing_;

  // Parser lines that repeat the lexer's: its end-of-file line at most.
  int shared() const;
};

// "ERROR: " + message + " at line " + line + where + ch: the line of every reader error.
std::string errorLine(std::string_view message, int line, int ch,
                      std::string_view where = ", character ");

// A character of the text as an error line quotes it: printable ASCII stands as it is,
// anything else is escaped (\x1b, \u0142), so no control byte reaches the terminal.
std::string excerpt(int codepoint);
// The same, appended to `out`.
void appendExcerpt(std::string& out, int codepoint);

// Token kinds; 0 and anything outside 1 to 10 is "Unknown".
enum TokenKind : int {
  kUnknown = 0,
  kOpenBrace = 1,
  kCloseBrace = 2,
  kHash = 3,
  kSemicolon = 4,
  kComma = 5,
  kEquals = 6,
  kString = 7,
  kNumber = 8,
  kIdent = 9,
  kDefine = 10,
};

// The current character once the text is used up.
inline constexpr int kNoChar = -1;

// A token as the readers take it, without a string of its own: Text points into the
// text being read, or into Buffer when escapes made a string differ from its source.
struct Token {
  int ID = 0;
  int Line = 0;
  std::string_view Text;
  // Apart from Line: copied together, the two would be read as one word just after the
  // lexer wrote them one by one, and such a read waits for the writes to land.
  int Char = 0;
  std::string Buffer;
};

}  // namespace tsc

class TTSCToken {
 public:
  int ID = 0;
  std::string Value;
  int Line = 0;
  int Char = 0;
};

std::string TokenIDToMnemonic(int kind);

// Character arguments are one character of UTF-8 text; results are 1 or 0.
int IsCharNumeric(std::string_view character, std::string_view numberSoFar);
int IsCharIdent(std::string_view character);
int IsCharWhitespace(std::string_view character);
int IsCharAlpha(std::string_view character);
int IsStringNumber(std::string_view text);
int IsStringIdent(std::string_view text);

// Reads whole texts into tokens. Tokens, line and character counters carry over
// from one text to the next: each text's tokens are appended to TokenList.
// Positions count characters (code points), not bytes.
class TTSCLexer {
 public:
  std::vector<TTSCToken> TokenList;
  int TokenLine = 1;
  int TokenChar = 0;
  // Code point of the character read last; tsc::kNoChar before the first read and at the end.
  int FirstTokenChar = tsc::kNoChar;
  int OverwriteTokenID = 0;
  // Where error lines go while a file loads a text; null prints each at once.
  tsc::ErrorLog* Log = nullptr;
  // The text being read, unless it was given as a view (beginView).
  std::string Stream;
  // Byte index of the next character to read; size + 1 once the text is used up.
  std::size_t poz = 0;
  std::size_t size = 0;

  // Prints the bad-character line for the current character.
  int ErrorChar();
  int ErrorAtPos(const std::string& message);
  // An error line at a position, to Log or printed.
  void report(std::string_view message, int line, int ch);
  // A whole line printed, for readers without a Log.
  void report(const std::string& line);
  // Reads the file at url through the platform (which throws plat::StreamError when it
  // cannot be opened) and appends its tokens.
  int Lex(const std::string& url);
  // Lexes a text already in memory (UTF-8) and appends its tokens.
  int LexText(std::string text);
  // Lexing in steps: beginText takes the text and reads its first character; each
  // lexSome appends at least one token (unless the text is used up) and at most
  // maxTokens. Together they do exactly what LexText does.
  void beginText(std::string text);
  // As beginText, reading a text that the caller keeps unchanged until it is read.
  void beginView(std::string_view text);
  void lexSome(std::size_t maxTokens);
  // Lexes the next token of the text begun into `out`, reporting as lexing does; false
  // once the text is used up. Appends nothing to TokenList. `out` must not move while
  // its Text is in use (Text may point into its Buffer).
  bool nextToken(tsc::Token& out);
  int koniecS() const { return poz > size ? 1 : 0; }
  // Reads the next character of Stream.
  int NextChar();
  std::string LexString(int quote);
  std::string LexIdent();
  std::string LexNumber();
  TTSCToken& NewToken(int kind, std::string value);

 private:
  // Room for the message of a bad character, reused.
  std::string errorText_;
  // The text being read: Stream, or the view given to beginView.
  const char* src_ = nullptr;
  bool viewing_ = false;
  // Byte offset and length of the current character within the text.
  std::size_t curStart_ = 0;
  std::size_t curLen_ = 0;

  void advanceChar();
  // advanceChar for a line feed, a longer character or the end of the text.
  void advanceOther();
  // Moves to the character at byte `end`, over a run of plain ASCII characters
  // (no line feed) that starts at the current one.
  void skipAsciiRunTo(std::size_t end);
  void skipWhitespace();
  void skipComment();
  std::string_view lexStringView(int quote, std::string& buffer);
  std::string_view lexNumberView();
  std::string_view lexIdentView();
};
