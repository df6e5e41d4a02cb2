/*
 * Parses short literal documents and checks the tree, the refusals and the text written back.
 * Parse returns a result that tests false on failure and then describes the problem in the
 * XmlParseError passed to it, so the tests assert on the result before using it and print the
 * error if it is missing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/xml/XmlDocument.h"

using Engine::XmlDocument;
using Engine::XmlNodeType;
using Engine::XmlParseError;

TEST(XmlDocumentTest, ReadsElementsAttributesAndText) {
  XmlParseError error;
  auto document = XmlDocument::Parse(
      "<ROOT version=\"3\">\n  <A ID=\"1\" N=\"x &amp; y\"><HP>25</HP></A>\n  <B/>\n</ROOT>", error);
  ASSERT_TRUE(document) << error.ToString();
  const auto root = document->FirstNode();
  EXPECT_EQ(root.type(), XmlNodeType::Element);
  EXPECT_EQ(root.name(), "ROOT");
  EXPECT_EQ(root.Attribute("version"), "3");
  EXPECT_FALSE(root.Attribute("Version"));  // names are case-sensitive
  const auto children = root.Children();
  ASSERT_EQ(children.size(), 2u);  // white space between elements is dropped
  EXPECT_EQ(children[0].Attribute("N"), "x & y");
  EXPECT_EQ(children[0].Child("HP").InnerText(), "25");
  // A missing child comes back as a node that tests false, so lookups need no separate existence
  // check.
  EXPECT_FALSE(children[1].Child("HP"));
  EXPECT_EQ(children[1].InnerText(), "");
}

TEST(XmlDocumentTest, KeepsWhatPrecedesTheRoot) {
  XmlParseError error;
  auto document = XmlDocument::Parse("<?xml version=\"1.0\"?><!-- c --><ROOT/>", error);
  ASSERT_TRUE(document) << error.ToString();
  EXPECT_EQ(document->FirstNode().type(), XmlNodeType::Declaration);
  EXPECT_EQ(document->RootElement().name(), "ROOT");
  // The declaration, the comment and ROOT each count as a top-level node; RootElement passes over
  // the first two.
  EXPECT_EQ(document->TopLevelNodes().size(), 3u);
}

TEST(XmlDocumentTest, RefusesUnsafeOrBrokenInput) {
  const struct {
    const char* name;
    std::string text;
    const char* reasonPart;
  } cases[] = {
      {"doctype", "<!DOCTYPE r [<!ENTITY e \"boom\">]><r>&e;</r>", ""},
      {"unclosed", "<r><a></r>", ""},
      {"empty", "", ""},
      {"too large", "<r>" + std::string(200, 'x') + "</r>", "larger"},
  };
  for (const auto& c : cases) {
    XmlParseError error;
    // The limit is 128 bytes: the last text has 3 + 200 + 4 = 207, the others stay below it and
    // fail for their own reasons.
    const auto document = XmlDocument::Parse(c.text, error, 128);
    EXPECT_FALSE(document) << c.name;
    EXPECT_FALSE(error.reason.empty()) << c.name;
    EXPECT_NE(error.reason.find(c.reasonPart), std::string::npos) << c.name << ": " << error.reason;
  }
}

// The predefined &lt; and the character reference &#65; are decoded, to "<" and "A", while the
// undeclared &e; stays as written and does not fail the parse.
TEST(XmlDocumentTest, LeavesUnknownEntitiesUnexpanded) {
  XmlParseError error;
  const auto document = XmlDocument::Parse("<r a=\"&lt;&e;\">&#65;&e;</r>", error);
  ASSERT_TRUE(document) << error.ToString();
  EXPECT_EQ(document->RootElement().Attribute("a"), "<&e;");
  EXPECT_EQ(document->RootElement().InnerText(), "A&e;");
}

TEST(XmlDocumentTest, ReportsTheOffsetOfAnError) {
  XmlParseError error;
  EXPECT_FALSE(XmlDocument::Parse("<r><a x=1/></r>", error));
  // Offsets count from 0: in "<r><a x=1/></r>" position 8 is the 1, where a quote should open the
  // value.
  EXPECT_EQ(error.offset, 8u);
}

TEST(XmlDocumentTest, WritesIndentedWithoutDeclarationAndReadsBack) {
  auto document = XmlDocument::Create("STAGES");
  auto stage = document.RootElement().AppendChild("STAGE");
  stage.SetAttribute("ID", "-1");
  // Both < and the quote must be escaped on writing, or the text would not parse back to the same
  // value.
  stage.SetAttribute("NAME", "a<b\"c");
  stage.AppendChild("HP").SetText("15");
  const std::string text = document.ToString();
  // rfind from position 0 can match only at the start, so this also shows that no declaration
  // comes first.
  EXPECT_EQ(text.rfind("<STAGES>", 0), 0u) << text;
  XmlParseError error;
  const auto back = XmlDocument::Parse(text, error);
  ASSERT_TRUE(back) << error.ToString();
  const auto read = back->RootElement().Child("STAGE");
  EXPECT_EQ(read.Attribute("NAME"), "a<b\"c");
  EXPECT_EQ(read.Child("HP").InnerText(), "15");
}
