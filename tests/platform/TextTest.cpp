#include "platform/Text.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Xml.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace platform;

TEST(Numbers, HaveOneShortestText)
{
    const std::pair<double, const char*> cases[] = {
        {2, "2"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {0.000001, "0.000001"},
        {-1.5e-7, "-1.5e-7"},
        {-HUGE_VAL, "-Infinity"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberText(number), text);
        EXPECT_EQ(canonicalNumber(text), number) << text;
    }
    EXPECT_TRUE(std::isnan(canonicalNumber("NaN").value()));
    for (const char* text : {"", " 1", "01", "+1", "1.0", ".5", "1e3", "-0", "one"})
        EXPECT_FALSE(canonicalNumber(text)) << text;
}

TEST(Numbers, AreReadLenientlyAndWrapIntoAnInt)
{
    EXPECT_EQ(toNumber(" +1.50e1\n"), 15);
    EXPECT_EQ(toNumber(" "), 0);
    for (const char* text : {"1x", "--1", "inf", "nan", "1 2"})
        EXPECT_TRUE(std::isnan(toNumber(text))) << text;
    EXPECT_EQ(toInt(-7.9), -7);
    EXPECT_EQ(toInt(4294967296.0 + 5), 5);
    EXPECT_EQ(toInt(std::nan("")), 0);
}

TEST(Text, CountsCharactersNotBytes)
{
    EXPECT_EQ(characterCount("Zoë ж"), 5U);
    EXPECT_EQ(firstCharacters("жёл", 2), "жё");
    EXPECT_EQ(withCapital("élodie marie"), "Élodie marie");
    for (const char* unchanged : {"", " anna", "\xff"})
        EXPECT_EQ(withCapital(unchanged), unchanged);
}

TEST(Paths, MustStayInsideTheirFolder)
{
    EXPECT_TRUE(isConfined("assets/a..b/c.mp3"));
    for (const char* path : {"", "/etc/passwd", "..", "assets/../x", "assets/./x", "assets//x", "a/", "a\\b", "a\nb"})
        EXPECT_FALSE(isConfined(path)) << path;
    EXPECT_FALSE(isAssetPath("adImages/x"));
}

TEST(Xml, ReadsTextMarkupAndAbsentElements)
{
    const auto root = XmlElement::parse("\xef\xbb\xbf<?xml version='1.0'?>\n<!-- c --><a v='1 &amp; 2'>\n"
                                        "<t id='1'> x &lt; y </t><t id='2'><![CDATA[<b>&</b>]]></t>"
                                        "<t id='3'><b>p</b> <i>q</i></t></a>\n");
    ASSERT_TRUE(root) << root.error();
    EXPECT_EQ(root->attribute("v"), "1 & 2");
    EXPECT_EQ(root->children().size(), 3U);
    EXPECT_EQ(root->child("t", "id", "1").text(), "x < y");
    EXPECT_EQ(root->child("t", "id", "2").text(), "<b>&</b>");
    EXPECT_EQ(root->child("t", "id", "3").text(), "<b>p</b> <i>q</i>");
    EXPECT_EQ(root->child("none").child("deeper").text(), "");
}

TEST(Xml, RefusesWhatIsNotWellFormed)
{
    std::string deep;
    for (int level = 0; level < 300; ++level)
        deep = "<a>" + deep + "</a>";
    const std::string cases[] = {
        "",
        "plain",
        "<a>",
        "<a></b>",
        "<a/><b/>",
        "<a/>tail",
        "<a x='1' x='2'/>",
        "<a>fish & chips</a>",
        "<a x='<'/>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>",
        std::string("<a/>\0<", 6),
        deep,
    };
    for (const auto& text : cases)
        EXPECT_FALSE(XmlElement::parse(text)) << text;
}

TEST(Json, RefusesIllFormedAndBottomlessText)
{
    EXPECT_TRUE(parseJson(R"({"a": [1, {"b": null}]})"));
    for (const std::string& text :
         {std::string("{"), std::string("1e999"), std::string(50'000, '[') + std::string(50'000, ']')})
        EXPECT_FALSE(parseJson(text));
}

std::string nestedElements(int depth, const std::string& inside = "")
{
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += "<a>";
    text += inside;
    for (int level = 0; level < depth; ++level)
        text += "</a>";
    return text;
}

// Both readers refuse a text that is too deep or too large before it becomes a tree many times its size.
TEST(Readers, RefuseTooDeepOrTooLargeTextBeforeBuildingItsTree)
{
    const auto padded = [](std::string text, std::size_t size) { return text.append(size - text.size(), ' '); };
    const std::vector<std::pair<std::string, const char*>> json{
        {std::string(64, '[') + std::string(64, ']'), nullptr},
        {std::string(65, '[') + std::string(65, ']'), "nested too deeply"},
        {std::string(3 << 20, '['), "nested too deeply"},
        {R"({"a":)" + std::string(70, '[') + "1" + std::string(70, ']') + "}", "nested too deeply"},
        {padded("[1]", platform::largestJson), nullptr},
        {padded("[1]", platform::largestJson + 1), "too large to be read"},
    };
    for (const auto& [text, refusal] : json) {
        const auto parsed = parseJson(text);
        EXPECT_EQ(parsed ? "" : parsed.error(), refusal ? refusal : "") << text.substr(0, 80);
    }

    const std::vector<std::pair<std::string, const char*>> xml{
        {nestedElements(257), nullptr},
        {nestedElements(258), "nested too deeply"},
        {nestedElements(2, "<b x='>'/><!-- <a><a> --><![CDATA[" + std::string(600, '<') + "a>]]>" + "<?p <a>?>"),
         nullptr},
        {nestedElements(100'000), "nested too deeply"},
        {padded("<a/>", XmlElement::largestText), nullptr},
        {padded("<a/>", XmlElement::largestText + 1), "too large to be read"},
    };
    for (const auto& [text, refusal] : xml) {
        const auto parsed = XmlElement::parse(text);
        EXPECT_EQ(parsed ? "" : parsed.error(), refusal ? "not well-formed XML: " + std::string(refusal) : "")
            << text.substr(0, 80);
    }
}

}  // namespace
