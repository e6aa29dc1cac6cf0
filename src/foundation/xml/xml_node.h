// A small tree of named nodes with attributes, a text value and children, read from and
// written to a simplified XML-like text: tags, attributes in single quotes, no escapes.
#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>

class TTSCFile;

class TAttribute {
 public:
  std::string name;
  std::string value;

  static std::shared_ptr<TAttribute> Create(const std::string& name, const std::string& value);
};

class TXMLNode {
 public:
  using NodePtr = std::shared_ptr<TXMLNode>;
  using AttrPtr = std::shared_ptr<TAttribute>;

  // Attributes and children in text order; `attributes`, `childNodes`, `firstChild` and
  // `lastChild` mirror them after every operation.
  std::list<AttrPtr> _attr;
  std::list<NodePtr> _nodes;
  // When not empty it stands for the node's whole content in the text form.
  std::string _value;
  std::vector<AttrPtr> attributes;
  std::vector<NodePtr> childNodes;
  std::string nodeName;
  NodePtr firstChild;
  NodePtr lastChild;

  virtual ~TXMLNode() = default;

  virtual std::string toString();
  static NodePtr Create(const std::string& text);
  virtual int appendAttribute(const AttrPtr& attribute);
  virtual int appendChild(const NodePtr& child);
  virtual int FromArray(const std::vector<int>& values);
  virtual int fromList(const std::list<std::string>& list);
  virtual std::string getAttribute(const std::string& name);
  virtual NodePtr getNode(const std::string& name);
  virtual NodePtr getNodeByAttr(const std::string& name, const std::string& value);
  virtual std::shared_ptr<TTSCFile> getTSC();
  virtual int hasChildNodes();
  virtual int Load(const std::string& path);
  // A non-empty text replaces the whole content; the result is the content as text.
  virtual std::string nodeValue(const std::string& text = std::string());
  virtual int removeNode(const NodePtr& child);
  virtual int Save(const std::string& path);
  virtual std::shared_ptr<std::list<std::string>> toList();
  virtual std::vector<int> toIntArray();
  virtual std::vector<std::string> toStringArray();
  virtual int _clear();
  // Reads one element from `start` (its "<"); returns the index of its last character,
  // or the text's length when it is not closed.
  virtual int _parse(const std::string& text, int start);
  virtual int _update();
};

TXMLNode::NodePtr CreateXMLNode(const std::string& text);
