/*
 * Parses simplified XML text into a tree of nodes and turns the tree back into text. Load joins
 * the file's lines and hands them to nodeValue, which clears the node and lets _parse fill it, one
 * recursive call for each child element. Save goes the other way through toString, which calls
 * nodeValue without text to get the content. The lists _attr and _nodes are the real data;
 * appendAttribute and _update copy them into the public mirrors, so code that changes a list
 * directly must refresh its mirror too.
 */
#include "foundation/xml/xml_node.h"

#include <string>

#include "platform/errors.h"
#include "platform/text.h"
#include "platform/textfile.h"

std::shared_ptr<TAttribute> TAttribute::Create(const std::string& name, const std::string& value) {
  auto a = std::make_shared<TAttribute>();
  a->name = name;
  a->value = value;
  return a;
}

TXMLNode::NodePtr TXMLNode::Create(const std::string& text) {
  auto node = std::make_shared<TXMLNode>();
  node->nodeValue(text);
  node->_update();
  return node;
}

TXMLNode::NodePtr CreateXMLNode(const std::string& text) { return TXMLNode::Create(text); }

// Builds the text recursively, since nodeValue calls toString on the children. A node named a with
// attribute b of 1 and value x gives <a b='1'>x</a>.
std::string TXMLNode::toString() {
  std::string out = "<" + nodeName;
  for (const AttrPtr& a : _attr) out += " " + a->name + "='" + a->value + "'";
  out += ">" + nodeValue() + "</" + nodeName + ">";
  return out;
}

// Names are not checked for duplicates; getAttribute returns the first match, so a second
// attribute of the same name stays hidden behind it.
int TXMLNode::appendAttribute(const AttrPtr& attribute) {
  if (attribute) _attr.push_back(attribute);
  attributes.assign(_attr.begin(), _attr.end());
  return 0;
}

int TXMLNode::appendChild(const NodePtr& child) {
  if (child) _nodes.push_back(child);
  _update();
  return 0;
}

int TXMLNode::removeNode(const NodePtr& child) {
  _nodes.remove(child);
  _update();
  return 0;
}

// A missing attribute and one with an empty value give the same result.
std::string TXMLNode::getAttribute(const std::string& name) {
  for (const AttrPtr& a : _attr)
    if (a->name == name) return a->value;
  return std::string();
}

// Looks at direct children only and returns the first match in text order, or null.
TXMLNode::NodePtr TXMLNode::getNode(const std::string& name) {
  for (const NodePtr& n : _nodes)
    if (n->nodeName == name) return n;
  return nullptr;
}

TXMLNode::NodePtr TXMLNode::getNodeByAttr(const std::string& name, const std::string& value) {
  for (const NodePtr& n : _nodes)
    if (n->getAttribute(name) == value) return n;
  return nullptr;
}

int TXMLNode::hasChildNodes() { return _nodes.empty() ? 0 : 1; }

std::string TXMLNode::nodeValue(const std::string& text) {
  // An empty text makes this a plain getter. It also means that loading an empty file keeps the
  // node's earlier content.
  if (!text.empty()) {
    _clear();
    _parse(text, 0);
    _update();
  }
  // A non-empty value hides the children, which are written out only when there is no text before
  // the first of them.
  if (!_value.empty()) return _value;
  std::string out;
  for (const NodePtr& n : _nodes) out += n->toString();
  return out;
}

int TXMLNode::Load(const std::string& path) {
  plat::LineFile f;
  if (!f.openRead(path)) plat::runtimeError("could not open file: " + path);
  std::string text;
  // Lines are joined without separators; indentation and line breaks vanish, and so does
  // every carriage return, inside a line too.
  while (!f.eof()) {
    std::string line = f.readLine();
    std::erase(line, '\r');
    text += plat::trimCtl(line);
  }
  f.close();
  nodeValue(text);
  return 1;
}

int TXMLNode::Save(const std::string& path) {
  plat::LineFile f;
  if (!f.openWrite(path)) plat::runtimeError("failed to open file: " + path);
  // One byte per character: the low 8 bits of each.
  std::string line;
  for (char32_t c : plat::utf8Decode(toString())) plat::utf8Append(line, c & 0xFF);
  f.writeLine(line);
  f.close();
  return 1;
}

// The child mirrors are not reset here, so _update has to follow, as it does in nodeValue. The
// name stays until _parse sets a new one.
int TXMLNode::_clear() {
  _attr.clear();
  _nodes.clear();
  attributes.clear();
  _value.clear();
  return 0;
}

int TXMLNode::_update() {
  firstChild = _nodes.empty() ? nullptr : _nodes.front();
  lastChild = _nodes.empty() ? nullptr : _nodes.back();
  childNodes.assign(_nodes.begin(), _nodes.end());
  return 0;
}

int TXMLNode::_parse(const std::string& text, int start) {
  const int n = static_cast<int>(text.size());
  // Reads past either end give a zero character, so the looks at i + 1 and i - 1 below need no
  // bounds checks.
  auto at = [&](int k) -> char { return k >= 0 && k < n ? text[k] : '\0'; };
  enum Phase { kName, kAttrName, kAttrValue };
  Phase phase = kName;
  std::string name, attrName, attrValue, value;
  int i = start;

  // Tag: name, then attributes name='value' up to ">".
  while (i < n && text[i] != '>') {
    while (phase == kName && i < n) {
      char c = text[i];
      // The delimiter is not consumed: the attribute code below still has to see the ">" or "/"
      // that may end the tag at once.
      if (c == ' ' || c == '>' || c == '/') {
        nodeName = name;
        phase = kAttrName;
      } else {
        if (c != '<') name += c;
        ++i;
      }
    }
    if (i >= n) break;
    if (text[i] != '<' && text[i] != '>') {
      // Skips the "=" and the opening quote together. In b='1' this lands on the 1; in b='' it
      // lands on the closing quote, which the next test takes as the end of an empty value.
      if (text[i] == '=' && at(i + 1) == '\'') {
        phase = kAttrValue;
        i += 2;
      }
      if (at(i) == '\'' && at(i - 1) != '=') {
        appendAttribute(TAttribute::Create(attrName, attrValue));
        attrName.clear();
        attrValue.clear();
        phase = kAttrName;
        ++i;
      }
      if (i < n) {
        if (phase == kAttrName) {
          if (text[i] != ' ') attrName += text[i];
        } else if (phase == kAttrValue) {
          attrValue += text[i];
        }
      }
    }
    if (i < n && text[i] != '>') ++i;
    // A self-closed tag such as <a/> ends here, with no value or children, on the index of its
    // ">".
    if (at(i) == '>' && at(i - 1) == '/') return i;
  }
  // The name is stored at a delimiter above, so a text that ends inside the name still needs it
  // stored here.
  if (phase == kName) nodeName = name;
  if (i >= n) return n;

  // Value: the text up to the next "<", without ">" and "/".
  while (i < n && text[i] != '<') {
    // The scan starts on the ">" that closed the tag, so that character has to be dropped.
    if (text[i] != '>' && text[i] != '/') value += text[i];
    ++i;
  }
  _value = value;

  // Children, until a closing tag (whatever name it gives).
  while (i < n) {
    if (text[i] == '<' && at(i + 1) == '/') {
      while (i < n && text[i] != '>') ++i;
      return i < n ? i : n;
    }
    if (text[i] == '<') {
      auto child = std::make_shared<TXMLNode>();
      appendChild(child);
      // The child returns the index of its own last character, and the increment below steps past
      // it. Text between or after children is skipped the same way, one character at a time.
      i = child->_parse(text, i);
    }
    ++i;
  }
  // An unclosed child returns n and the increment makes that n + 1, so the result is brought back
  // to n.
  return i < n ? i : n;
}

int TXMLNode::FromArray(const std::vector<int>&) { return 0; }
int TXMLNode::fromList(const std::list<std::string>&) { return 0; }
std::shared_ptr<TTSCFile> TXMLNode::getTSC() { return nullptr; }
std::shared_ptr<std::list<std::string>> TXMLNode::toList() { return nullptr; }
std::vector<int> TXMLNode::toIntArray() { return {}; }
std::vector<std::string> TXMLNode::toStringArray() { return {}; }
