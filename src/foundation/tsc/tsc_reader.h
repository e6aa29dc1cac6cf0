// Reads a text straight into groups and keys: the lexer's tokens are taken one at a
// time, with one token of look-ahead and no token list, and what the parser would
// make is handed to a sink. Keys, groups, definitions and printed lines are those of
// lexing the whole text and then parsing it (TTSCLexer::LexText, TTSCParser::Parse).
//
// A sink has:
//   void group(std::string_view enclosingPath, std::string_view name,
//              std::string_view fullPath);  // a group opens
//   void endGroup();                        // and closes (or the text ends inside it)
//   void beginKey(std::string_view name);  // the key exists from here on
//   void value(std::string_view text, int type, std::ptrdiff_t define);
//   void endKey(std::string_view path);
// `define` is the index in the parser's DefineList that gave the value, or -1. Views
// that do not point into the text being read last only for the call.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tsc/tsc_lexer.h"
#include "foundation/tsc/tsc_parser.h"

namespace tsc {

template <class Sink>
class TextReader {
 public:
  TextReader(TTSCLexer& lexer, TTSCParser& parser, Sink& sink)
      : lexer_(lexer), parser_(parser), sink_(sink) {}

  // Reading stops, and the text is refused, once the values taken from definitions add
  // up to more than `bytes`: a short text must not stand for gigabytes.
  void limitExpansion(std::size_t bytes) { expansionBudget_ = bytes; }
  bool refused() const { return refused_; }
  // The line at which the text was refused.
  int refusedAt() const { return refusedLine_; }

  // Reads the text that the lexer has begun, to its end.
  void run() {
    while (peek()) statement();
    // Parser lines follow the lexer's, as when the whole text is lexed first.
    for (const std::string& line : lines_) lexer_.report(line);
    lines_.clear();
    parser_.PathTop = 0;
  }

 private:
  TTSCLexer& lexer_;
  TTSCParser& parser_;
  Sink& sink_;
  // The token taken last and the one looked at; the two slots take turns and never move.
  Token slots_[2];
  int current_ = -1;
  int ahead_ = -1;
  bool usedUp_ = false;
  bool endReported_ = false;
  std::size_t expanded_ = 0;
  std::size_t expansionBudget_ = static_cast<std::size_t>(-1);
  bool refused_ = false;
  int refusedLine_ = 0;
  // Group path of the innermost open group, and its length before each open group.
  std::string path_;
  std::vector<std::size_t> pathStack_;
  std::vector<std::string> lines_;

  const Token* peek() {
    if (ahead_ < 0) {
      if (usedUp_) return nullptr;
      const int slot = current_ == 0 ? 1 : 0;
      if (!lexer_.nextToken(slots_[slot])) {
        usedUp_ = true;
        return nullptr;
      }
      ahead_ = slot;
    }
    return &slots_[ahead_];
  }

  const Token* take() {
    const Token* t = peek();
    if (!t) return nullptr;
    current_ = ahead_;
    ahead_ = -1;
    return t;
  }

  void errorAt(const std::string& message) {
    const Token* t = current_ >= 0 ? &slots_[current_] : nullptr;
    say(message, t ? t->Line : 0, t ? t->Char : 0, ErrorLog::kAtCharacter);
  }

  // A file's log keeps the lines it may show; without one, every line waits for the end.
  void say(std::string_view message, int line, int ch, std::string_view where) {
    if (lexer_.Log)
      lexer_.Log->addLater(message, line, ch, where);
    else
      lines_.push_back(errorLine(message, line, ch, where));
  }

  // Nothing more is read: every construct open ends as if the tokens were used up.
  void refuse(int line) {
    refused_ = true;
    refusedLine_ = line;
    usedUp_ = true;
    ahead_ = -1;
    endReported_ = true;
  }

  void reportEnd() {
    if (endReported_) return;
    endReported_ = true;
    errorAt("Unexpected end of file");
  }

  void statement() {
    const Token* t = take();
    if (!t) {
      reportEnd();
      return;
    }
    if (t->ID == kIdent)
      ident();
    else if (t->ID == kHash)
      directive();
    else
      errorAt("Unexpected " + TokenIDToMnemonic(t->ID));
  }

  void ident() {
    const Token* next = peek();
    if (!next) {
      reportEnd();
      return;
    }
    if (next->ID == kOpenBrace)
      group();
    else if (next->ID == kEquals)
      key();
    else
      errorAt("Unexpected " + TokenIDToMnemonic(next->ID));
  }

  void group() {
    // An identifier's text lies in the text being read, so it outlasts its token.
    const std::string_view name = slots_[current_].Text;
    take();
    if (pathStack_.size() >= static_cast<std::size_t>(kMaxDepth)) {
      errorAt("Groups nested too deeply");
      skipGroup();
      return;
    }
    const std::size_t enclosing = path_.size();
    pathStack_.push_back(enclosing);
    if (!path_.empty()) path_ += "::";
    path_ += name;
    sink_.group(std::string_view(path_).substr(0, enclosing), name, path_);
    for (;;) {
      const Token* next = peek();
      if (!next) {
        reportEnd();
        break;
      }
      if (next->ID == kCloseBrace) break;
      statement();
    }
    path_.resize(pathStack_.back());
    pathStack_.pop_back();
    sink_.endGroup();
    take();
  }

  void skipGroup() {
    int depth = 1;
    while (depth > 0) {
      const Token* t = take();
      if (!t) {
        reportEnd();
        return;
      }
      if (t->ID == kOpenBrace)
        ++depth;
      else if (t->ID == kCloseBrace)
        --depth;
    }
  }

  void key() {
    sink_.beginKey(slots_[current_].Text);
    take();
    int count = 0;
    bool overflowReported = false;
    for (;;) {
      const Token* t = take();
      if (!t) {
        // Cut off after "=" or ",": only the values read count.
        reportEnd();
        break;
      }
      std::string_view text;
      int type = kTypeOther;
      std::ptrdiff_t define = -1;
      switch (t->ID) {
        case kNumber:
          text = t->Text;
          type = kTypeNumber;
          break;
        case kString:
          text = t->Text;
          type = kTypeString;
          break;
        case kIdent:
          define = parser_.findDefine(t->Text);
          if (define < 0) {
            errorAt("Unexpected token " + TokenIDToMnemonic(t->ID));
            break;
          }
          text = parser_.DefineList[static_cast<std::size_t>(define)].Value;
          expanded_ += text.size();
          if (expanded_ > expansionBudget_) {
            refuse(t->Line);
            sink_.endKey(path_);
            return;
          }
          break;
        default:
          errorAt("Unexpected token " + TokenIDToMnemonic(t->ID));
          break;
      }
      if (count < kMaxValues) {
        sink_.value(text, type, define);
        ++count;
      } else if (!overflowReported) {
        overflowReported = true;
        errorAt("Too many values");
      }
      const Token* next = peek();
      if (next && next->ID == kComma) {
        take();
        continue;
      }
      break;
    }
    sink_.endKey(path_);
  }

  void directive() {
    const Token* t = take();
    if (!t) {
      reportEnd();
      return;
    }
    if (t->ID == kDefine)
      define();
    else
      errorAt("Unknown directive \"" + TokenIDToMnemonic(t->ID) + "\"");
  }

  void define() {
    auto& defines = parser_.DefineList;
    defines.emplace_back();
    const std::size_t at = defines.size() - 1;
    const Token* name = take();
    if (!name) {
      reportEnd();
      return;
    }
    if (name->ID != kIdent)
      say("Expecting token \"" + TokenIDToMnemonic(kIdent) + "\"", name->Line, name->Char,
          ", position ");
    defines[at].Ident.assign(name->Text);
    const Token* t = take();
    if (!t) {
      reportEnd();
      return;
    }
    if (t->ID == kNumber || t->ID == kString || t->ID == kIdent)
      defines[at].Value.assign(t->Text);
    else
      errorAt("Unexpected token " + TokenIDToMnemonic(t->ID));
  }
};

}  // namespace tsc
