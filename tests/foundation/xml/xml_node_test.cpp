/*
 * Pins down the exact behaviour of the small XML node class, including where it departs from
 * standard XML. Text is parsed into a name, attributes, a value and child nodes, and toString()
 * writes that state back, so most tests compare both the fields and the written form. Later tests
 * edit a node in place, refill it, and pass it through Save and Load, which add their own rules
 * for line ends, indentation and character encoding.
 */
#include "foundation/xml/xml_node.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/temp_dir.h"

namespace {

struct Attr {
  std::string name, value;
};

// A node keeps its attributes in two containers, which must hold the same objects in the same
// order. The size checks come first so that neither index nor iterator runs past the end; a failed
// one leaves only this helper, not the calling test.
void expectAttrs(TXMLNode& n, const std::vector<Attr>& want) {
  ASSERT_EQ(n.attributes.size(), want.size());
  ASSERT_EQ(n._attr.size(), want.size());
  auto it = n._attr.begin();
  for (std::size_t i = 0; i < want.size(); ++i, ++it) {
    EXPECT_EQ(n.attributes[i]->name, want[i].name);
    EXPECT_EQ(n.attributes[i]->value, want[i].value);
    EXPECT_EQ(n.attributes[i], *it);
  }
}

// Only single quotes delimit a value. In <a k=v m="w" n='3'> the spaces are dropped and everything
// up to the last equals sign becomes one name, k=vm="w"n, with the value 3. Closing tags are not
// matched by name: </x> closes <b>.
TEST(XmlNodeTest, ParsesElementsAsTheTextForm) {
  struct Case {
    const char* text;
    const char* name;
    std::vector<Attr> attrs;
    // Slashes are dropped from text, so 1/2 reads as 12. Text before the first child is kept, but
    // text between children is lost.
    const char* value;
    std::size_t children;
    // A node with both a value and children writes only the value, so <p>text<c></c></p> loses its
    // child here although childNodes still has it.
    const char* written;
  } cases[] = {
      {"<item></item>", "item", {}, "", 0, "<item></item>"},
      {"<a k='v'/>", "a", {{"k", "v"}}, "", 0, "<a k='v'></a>"},
      {"<a x='1'y='2'></a>", "a", {{"x", "1"}, {"y", "2"}}, "", 0, "<a x='1' y='2'></a>"},
      {"<a k=v m=\"w\" n='3'></a>", "a", {{"k=vm=\"w\"n", "3"}}, "", 0, "<a k=vm=\"w\"n='3'></a>"},
      {"<a e=''>x</a>", "a", {{"e", ""}}, "x", 0, "<a e=''>x</a>"},
      {"<f>1/2</f>", "f", {}, "12", 0, "<f>12</f>"},
      {"<p>text<c></c></p>", "p", {}, "text", 1, "<p>text</p>"},
      {"<p><c k='1'></c>junk<d>v</d></p>", "p", {}, "", 2, "<p><c k='1'></c><d>v</d></p>"},
      {"<a><b></x></a>", "a", {}, "", 1, "<a><b></b></a>"},
      {"<zebra name='Stokrotka'>źrebię</zebra>",
       "zebra",
       {{"name", "Stokrotka"}},
       "źrebię",
       0,
       "<zebra name='Stokrotka'>źrebię</zebra>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto n = CreateXMLNode(c.text);
    EXPECT_EQ(n->nodeName, c.name);
    expectAttrs(*n, c.attrs);
    EXPECT_EQ(n->_value, c.value);
    EXPECT_EQ(n->childNodes.size(), c.children);
    EXPECT_EQ(n->hasChildNodes(), c.children ? 1 : 0);
    EXPECT_EQ(n->toString(), c.written);
  }
}

TEST(XmlNodeTest, UnclosedTextStopsAtTheEnd) {
  for (const char* text : {"<a", "<a k='v", "<a k='v'>val", "<a><b>", "<a></a", "<a k="}) {
    auto n = CreateXMLNode(text);
    EXPECT_EQ(n->nodeName, "a") << text;
  }
  auto n = std::make_shared<TXMLNode>();
  // The return value is the position where parsing stopped; the text is 12 characters long, so 12
  // means it ran to the end without passing it.
  EXPECT_EQ(n->_parse("<a k='v'>val", 0), 12);
}

// Lookups return the first match among the direct children and are case-sensitive. A missing
// attribute reads as an empty string.
TEST(XmlNodeTest, ChildrenMirrorsAndLookups) {
  auto n = CreateXMLNode("<root><a id='1'></a><b></b><a id='2'></a></root>");
  ASSERT_EQ(n->childNodes.size(), 3u);
  EXPECT_EQ(n->firstChild, n->childNodes[0]);
  EXPECT_EQ(n->lastChild, n->childNodes[2]);
  EXPECT_EQ(n->getNode("a"), n->childNodes[0]);
  EXPECT_EQ(n->getNode("A"), nullptr);
  EXPECT_EQ(n->getNodeByAttr("id", "2"), n->childNodes[2]);
  // A child without the attribute matches the empty value.
  EXPECT_EQ(n->getNodeByAttr("id", ""), n->childNodes[1]);
  EXPECT_EQ(n->childNodes[0]->getAttribute("id"), "1");
  EXPECT_EQ(n->childNodes[0]->getAttribute("ID"), "");

  auto extra = CreateXMLNode("<e></e>");
  n->appendChild(extra);
  // A null child is ignored, so the count below is 4, not 5.
  n->appendChild(nullptr);
  EXPECT_EQ(n->lastChild, extra);
  EXPECT_EQ(n->childNodes.size(), 4u);
  // Walks a copy, because removeNode changes childNodes during the loop. `extra` goes in the loop
  // too, so the call after it shows that removing an absent node does nothing.
  for (auto c : std::vector<TXMLNode::NodePtr>(n->childNodes)) n->removeNode(c);
  n->removeNode(extra);
  EXPECT_EQ(n->firstChild, nullptr);
  EXPECT_EQ(n->lastChild, nullptr);
  EXPECT_TRUE(n->childNodes.empty());
  EXPECT_EQ(n->toString(), "<root></root>");
}

TEST(XmlNodeTest, RefillingReplacesEverything) {
  auto n = CreateXMLNode("<a k='v'><b></b></a>");
  n->appendAttribute(nullptr);
  EXPECT_EQ(n->attributes.size(), 1u);
  // Passing text parses it as a whole element, replacing name, attributes and children as well as
  // the value, and returns the new content.
  EXPECT_EQ(n->nodeValue("<z>val</z>"), "val");
  EXPECT_EQ(n->nodeName, "z");
  EXPECT_TRUE(n->attributes.empty());
  EXPECT_TRUE(n->_attr.empty());
  EXPECT_TRUE(n->childNodes.empty());
  EXPECT_EQ(n->firstChild, nullptr);
  // Empty text leaves the content alone and reads it back.
  EXPECT_EQ(n->nodeValue(""), "val");
  auto p = CreateXMLNode("<p><c></c><d>x</d></p>");
  EXPECT_EQ(p->nodeValue(), "<c></c><d>x</d>");
}

// The written form is built from the current fields on each call, so direct edits need no setter,
// and a new name shows in both tags.
TEST(XmlNodeTest, AttributeValuesChangedInPlaceAreWritten) {
  auto n = CreateXMLNode("<s a='1' b='2'></s>");
  n->attributes[1]->value = "20";
  n->nodeName = "t";
  EXPECT_EQ(n->toString(), "<t a='1' b='20'></t>");
}

// In memory é is two UTF-8 bytes, but the file holds the single byte E9; Load converts it back.
// Both calls return 1 on success and throw on failure.
TEST(XmlNodeTest, SavesOneLineAndLoadsIndentedFiles) {
  testutil::TempDir dir;
  auto n = CreateXMLNode("<cfg v='é'><x n='1'></x><y>2</y></cfg>");
  EXPECT_EQ(n->Save(dir.file("o.dat")), 1);
  EXPECT_EQ(testutil::readFile(dir.file("o.dat")), "<cfg v='\xE9'><x n='1'></x><y>2</y></cfg>\r\n");

  auto back = std::make_shared<TXMLNode>();
  EXPECT_EQ(back->Load(dir.file("o.dat")), 1);
  EXPECT_EQ(back->toString(), n->toString());
  EXPECT_EQ(back->getAttribute("v"), "é");

  testutil::writeFile(dir.file("i.dat"),
                      "<cfg>\r\n   <x n='1'>\n\t\tone\n   </x>\n  <y>two</y>\n</cfg>\n");
  auto indented = std::make_shared<TXMLNode>();
  // Whitespace around each line is stripped and the lines are joined, so the value spread over
  // indented lines is just "one".
  indented->Load(dir.file("i.dat"));
  ASSERT_EQ(indented->childNodes.size(), 2u);
  EXPECT_EQ(indented->childNodes[0]->_value, "one");
  EXPECT_EQ(indented->toString(), "<cfg><x n='1'>one</x><y>two</y></cfg>");

  // An empty file leaves the node as it was.
  testutil::writeFile(dir.file("empty.dat"), "");
  indented->Load(dir.file("empty.dat"));
  EXPECT_EQ(indented->nodeName, "cfg");
}

TEST(XmlNodeTest, LoadDropsEveryCarriageReturnOfALine) {
  testutil::TempDir dir;
  struct Case {
    // Literals with \x01 are split before the 3, since the hex escape would otherwise take that
    // digit in.
    const char* bytes;
    const char* text;  // the loaded node's text form
  } cases[] = {
      // Inside a value and inside an attribute's value.
      {"<a v='1\r2'>x\ry</a>\r\n", "<a v='12'>xy</a>"},
      // Lines cut by carriage returns alone are one line: the children are read, not a value
      // of a lone carriage return.
      {"<a>\r<b>1</b>\r<c>2</c>\r</a>", "<a><b>1</b><c>2</c></a>"},
      {"<a>1\r\r\n2</a>\r\r\n", "<a>12</a>"},
      // Other control characters inside a line stay.
      {"<a>1\t2\x01" "3</a>\r\n", "<a>1\t2\x01" "3</a>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    testutil::writeFile(dir.file("c.dat"), c.bytes);
    auto n = std::make_shared<TXMLNode>();
    n->Load(dir.file("c.dat"));
    EXPECT_EQ(n->toString(), c.text);
  }
}

// Load and Save word their errors differently, and both include the path as given. Save does not
// create missing folders.
TEST(XmlNodeTest, MissingFilesRaiseTheirErrors) {
  testutil::TempDir dir;
  auto n = std::make_shared<TXMLNode>();
  try {
    n->Load(dir.file("none.dat"));
    FAIL();
  } catch (const plat::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "could not open file: " + dir.file("none.dat"));
  }
  try {
    n->Save(dir.file("no/such/folder/x.dat"));
    FAIL();
  } catch (const plat::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "failed to open file: " + dir.file("no/such/folder/x.dat"));
  }
}

// The conversion methods give fixed empty results whatever they are passed, and a node never
// filled has an empty value.
TEST(XmlNodeTest, Placeholders) {
  TXMLNode n;
  EXPECT_EQ(n.FromArray({1, 2}), 0);
  EXPECT_EQ(n.fromList({"a"}), 0);
  EXPECT_EQ(n.getTSC(), nullptr);
  EXPECT_EQ(n.toList(), nullptr);
  EXPECT_TRUE(n.toIntArray().empty());
  EXPECT_TRUE(n.toStringArray().empty());
  EXPECT_EQ(n.nodeValue(), "");
}

}  // namespace
