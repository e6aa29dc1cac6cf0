/*
 * Builds groups, keys and definitions from a token list by recursive descent with one token of
 * look-ahead. Parse repeats ParseStatement, which takes a token and hands over to the group, key
 * or directive methods; ParseGroup calls it again for its contents. They share a cursor:
 * TokenPosition is the next token to read, CurrentTokenIndex the one read last, which also places
 * error lines. ParseStreaming fills the same lists through tsc::TextReader instead.
 */
#include "foundation/tsc/tsc_parser.h"

#include "foundation/tsc/tsc_reader.h"
#include "platform/app.h"

const TTSCToken* TTSCParser::CurrentToken() const {
  if (!TokenArray || CurrentTokenIndex < 0 ||
      static_cast<std::size_t>(CurrentTokenIndex) >= TokenArray->size())
    return nullptr;
  return &(*TokenArray)[CurrentTokenIndex];
}

int TTSCParser::EOTS() { return TokenArray && TokenPosition < TokenArray->size() ? 0 : 1; }

void TTSCParser::say(const std::string& line) { plat::print(line); }

const TTSCToken* TTSCParser::NextToken() {
  if (EOTS()) return nullptr;
  CurrentTokenIndex = static_cast<long>(TokenPosition++);
  return &(*TokenArray)[CurrentTokenIndex];
}

const TTSCToken* TTSCParser::LookAheadToken() {
  return EOTS() ? nullptr : &(*TokenArray)[TokenPosition];
}

// A token of the wrong kind is reported but still consumed and returned; null means the tokens
// ended. ParseDefine therefore goes on with whatever token stood there.
const TTSCToken* TTSCParser::ReadToken(int kind) {
  const TTSCToken* t = NextToken();
  if (!t) {
    reportEnd();
    return nullptr;
  }
  if (t->ID != kind)
    say(tsc::errorLine("Expecting token \"" + TokenIDToMnemonic(kind) + "\"", t->Line, t->Char,
                       ", position "));
  return t;
}

std::string TTSCParser::PeekPath() const { return PathTop > 0 ? PathArray[PathTop - 1] : ""; }

// Entries at and above PathTop are left over from closed groups and get overwritten. At the depth
// limit nothing is pushed; ParseGroup tests the limit first, so its PopPath always matches a push.
int TTSCParser::PushPath(const std::string& path) {
  if (PathTop >= tsc::kMaxDepth) return 0;
  if (static_cast<std::size_t>(PathTop) < PathArray.size())
    PathArray[PathTop] = path;
  else
    PathArray.push_back(path);
  ++PathTop;
  return 0;
}

int TTSCParser::PopPath() {
  if (PathTop > 0) --PathTop;
  return 0;
}

int TTSCParser::ErrorAtPos(const std::string& message) {
  const TTSCToken* t = CurrentToken();
  say(tsc::errorLine(message, t ? t->Line : 0, t ? t->Char : 0));
  return 0;
}

void TTSCParser::reportEnd() {
  if (endReported_) return;
  endReported_ = true;
  ErrorAtPos("Unexpected end of file");
}

// The index is brought up to date here, at look-up. An entry already indexed is not read again
// unless the list shrinks, so Ident must be set before the next look-up, as ParseDefine does.
std::ptrdiff_t TTSCParser::findDefine(std::string_view name) {
  const auto fold = [](std::string& out, std::string_view s) {
    out.assign(s);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  };
  // A list emptied or cut since it was indexed is indexed again.
  if (defineIndexed_ > DefineList.size()) {
    defineIndex_.clear();
    defineIndexed_ = 0;
  }
  for (; defineIndexed_ < DefineList.size(); ++defineIndexed_) {
    fold(foldScratch_, DefineList[defineIndexed_].Ident);
    // A later definition replaces an earlier one: with Max at 0 and MAX at 3, either spelling
    // finds 3.
    defineIndex_.insert_or_assign(foldScratch_, defineIndexed_);
  }
  fold(foldScratch_, name);
  const auto it = defineIndex_.find(foldScratch_);
  return it == defineIndex_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
}

int TTSCParser::Parse(const std::vector<TTSCToken>& tokens) {
  // TokenPosition is not reset, so a list that has grown is parsed from its first new token. The
  // loop ends because each ParseStatement takes at least one token.
  TokenArray = &tokens;
  endReported_ = false;
  while (!EOTS()) ParseStatement();
  // Groups left open by a cut-off text are closed so that the next text starts at the top.
  PathTop = 0;
  return 0;
}

namespace {

// Makes the parser's own groups and keys, as Parse does.
struct ParserSink {
  TTSCParser& parser;
  TTSCKey* key = nullptr;

  void group(std::string_view enclosing, std::string_view name, std::string_view) {
    parser.GroupList.push_back(
        std::make_shared<TTSCGroup>(std::string(enclosing), std::string(name)));
  }
  void endGroup() {}
  void beginKey(std::string_view name) {
    auto made = std::make_shared<TTSCKey>();
    made->Name.assign(name);
    key = made.get();
    parser.KeyList.push_back(std::move(made));
  }
  void value(std::string_view text, int type, std::ptrdiff_t) {
    key->Values.emplace_back(text);
    key->ValuesType.push_back(type);
  }
  void endKey(std::string_view path) {
    key->ValueCount = static_cast<int>(key->Values.size());
    key->Path.assign(path);
  }
};

}  // namespace

int TTSCParser::ParseStreaming(TTSCLexer& lexer) {
  ParserSink sink{*this};
  tsc::TextReader<ParserSink>(lexer, *this, sink).run();
  // A later Parse of the lexer's list starts after the tokens it holds now.
  TokenArray = &lexer.TokenList;
  TokenPosition = lexer.TokenList.size();
  CurrentTokenIndex = -1;
  return 0;
}

int TTSCParser::ParseStatement() {
  const TTSCToken* t = NextToken();
  if (!t) {
    reportEnd();
    return 0;
  }
  if (t->ID == tsc::kIdent)
    ParseIdent();
  else if (t->ID == tsc::kHash)
    ParseDirective();
  else
    ErrorAtPos("Unexpected " + TokenIDToMnemonic(t->ID));
  return 0;
}

// The next token is only looked at, so the identifier stays current and ParseGroup and ParseKey
// can take their name from it. An unexpected next token is left unread for the caller's loop.
int TTSCParser::ParseIdent() {
  const TTSCToken* next = LookAheadToken();
  if (!next) {
    reportEnd();
    return 0;
  }
  if (next->ID == tsc::kOpenBrace)
    ParseGroup();
  else if (next->ID == tsc::kEquals)
    ParseKey();
  else
    ErrorAtPos("Unexpected " + TokenIDToMnemonic(next->ID));
  return 0;
}

int TTSCParser::ParseGroup() {
  std::string name = CurrentToken()->Value;
  ReadToken(tsc::kOpenBrace);
  if (PathTop >= tsc::kMaxDepth) {
    ErrorAtPos("Groups nested too deeply");
    skipGroup();
    return 0;
  }
  std::string enclosing = PeekPath();
  // Inside group a::b, a group named c gets the path a::b::c; at the top level it is just c.
  std::string own = enclosing.empty() ? name : enclosing + "::" + name;
  GroupList.push_back(std::make_shared<TTSCGroup>(std::move(enclosing), std::move(name)));
  PushPath(own);
  for (;;) {
    const TTSCToken* next = LookAheadToken();
    if (!next) {
      reportEnd();
      break;
    }
    if (next->ID == tsc::kCloseBrace) break;
    ParseStatement();
  }
  PopPath();
  if (!EOTS()) ReadToken(tsc::kCloseBrace);
  return 0;
}

void TTSCParser::skipGroup() {
  // The group's own opening brace is already read, so for { x { } } the depth goes 1, 2, 1, 0.
  int depth = 1;
  while (depth > 0) {
    const TTSCToken* t = NextToken();
    if (!t) {
      reportEnd();
      return;
    }
    if (t->ID == tsc::kOpenBrace)
      ++depth;
    else if (t->ID == tsc::kCloseBrace)
      --depth;
  }
}

int TTSCParser::ParseKey() {
  auto key = std::make_shared<TTSCKey>();
  key->Name = CurrentToken()->Value;
  // The key is listed before its values are read, so one cut off by the end of the text still
  // exists.
  KeyList.push_back(key);
  ReadToken(tsc::kEquals);
  std::size_t count = 0;
  bool overflowReported = false;
  for (;;) {
    const TTSCToken* t = NextToken();
    if (!t) {
      // Cut off after "=" or ",": only the values read count.
      reportEnd();
      break;
    }
    const std::string* text = nullptr;
    int type = tsc::kTypeOther;
    // Even a reported token fills a value slot: k = 1, foo, 3 with foo undefined gives 1, an empty
    // text and 3. A defined name gives its value with type kTypeOther.
    switch (t->ID) {
      case tsc::kNumber:
        text = &t->Value;
        type = tsc::kTypeNumber;
        break;
      case tsc::kString:
        text = &t->Value;
        type = tsc::kTypeString;
        break;
      case tsc::kIdent:
        // The last definition of the name wins.
        if (const std::ptrdiff_t d = findDefine(t->Value); d >= 0)
          text = &DefineList[static_cast<std::size_t>(d)].Value;
        else
          ErrorAtPos("Unexpected token " + TokenIDToMnemonic(t->ID));
        break;
      default:
        ErrorAtPos("Unexpected token " + TokenIDToMnemonic(t->ID));
        break;
    }
    // Values past the limit are still read, so that parsing resumes after the whole list, but they
    // are dropped with a single report.
    if (count < static_cast<std::size_t>(tsc::kMaxValues)) {
      if (scratchValues_.size() <= count) {
        scratchValues_.emplace_back();
        scratchTypes_.emplace_back();
      }
      if (!text)
        scratchValues_[count].clear();
      else
        scratchValues_[count].assign(*text);
      scratchTypes_[count] = type;
      ++count;
    } else if (!overflowReported) {
      overflowReported = true;
      ErrorAtPos("Too many values");
    }
    const TTSCToken* next = LookAheadToken();
    if (next && next->ID == tsc::kComma) {
      ReadToken(tsc::kComma);
      continue;
    }
    break;
  }
  key->Values.resize(count);
  for (std::size_t i = 0; i < count; ++i) key->Values[i].swap(scratchValues_[i]);
  key->ValuesType.assign(scratchTypes_.begin(), scratchTypes_.begin() + count);
  key->ValueCount = static_cast<int>(count);
  key->Path = PeekPath();
  return 0;
}

int TTSCParser::ParseDirective() {
  const TTSCToken* t = NextToken();
  if (!t) {
    reportEnd();
    return 0;
  }
  if (t->ID == tsc::kDefine)
    ParseDefine();
  else
    ErrorAtPos("Unknown directive \"" + TokenIDToMnemonic(t->ID) + "\"");
  return 0;
}

// The entry is added before its name is read, so a cut-off text leaves it with an empty name or
// value. An identifier given as the value is stored as spelled and is not looked up in turn.
int TTSCParser::ParseDefine() {
  DefineList.emplace_back();
  const std::size_t at = DefineList.size() - 1;
  const TTSCToken* name = ReadToken(tsc::kIdent);
  if (!name) return 0;
  DefineList[at].Ident = name->Value;
  const TTSCToken* t = NextToken();
  if (!t) {
    reportEnd();
    return 0;
  }
  if (t->ID == tsc::kNumber || t->ID == tsc::kString || t->ID == tsc::kIdent)
    DefineList[at].Value = t->Value;
  else
    ErrorAtPos("Unexpected token " + TokenIDToMnemonic(t->ID));
  return 0;
}
