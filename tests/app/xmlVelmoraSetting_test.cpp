/*
 * Tests the typed wrapper over a waarden settings document. It covers how Boolean, integer and
 * float texts read, the text form each type is written in, that reading an absent value adds it to
 * the document, and that loading requires the waarden root.
 */
#include "xmlVelmoraSetting.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// documentElement checks the root name and throws std::runtime_error when it is not waarden, as
// LoadNeedsTheSettingsRoot shows.
IXMLWaardenType parse(const char* xml) {
    return XMLNode::documentElement<IXMLWaardenType>(parseXMLDocument(QByteArray(xml), QStringLiteral("t")),
                                                     "waarden");
}

std::string body(const IXMLWaardenType& w) {
    // Drops the first three bytes of the serialised document so the compared text starts at the
    // XML declaration.
    return xmlBytes(*w.doc(), false).mid(3).toStdString();
}

IXMLWaardenType withNeedleman(const std::string& text) {
    return parse(("<waarden><needleman>" + text + "</needleman></waarden>").c_str());
}

} // namespace

TEST(xmlVelmoraSetting, BooleanTexts) {
    // Case is ignored for true and false. Any number other than zero reads true (2, -1), while
    // empty text, 0 and 0.0 read false.
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"1", true},      {"false", false}, {"0", false}, {"", false},
        {"TRUE", true}, {"False", false}, {"2", true},      {"-1", true}, {"0.0", false}};
    for (auto [text, expected] : cases)
        EXPECT_EQ(withNeedleman(text).Get_Needleman(), expected) << text;
    // An absent needleman element reads false instead of throwing.
    EXPECT_FALSE(parse("<waarden/>").Get_Needleman());
    // Words other than true and false throw std::invalid_argument.
    EXPECT_THROW(withNeedleman("maybe").Get_Needleman(), std::invalid_argument);
    EXPECT_THROW(withNeedleman("yes").Get_Needleman(), std::invalid_argument);
    // The message quotes the text short and without control characters.
    try {
        withNeedleman(("no\tway" + std::string(200, 'x')).c_str()).Get_Needleman();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        // The tab becomes a blank and the quoted text is cut to 80 characters, "no way" (6) plus
        // 74 x's, followed by "...".
        EXPECT_EQ(std::string(e.what()),
                  "'no way" + std::string(74, 'x') + "...' is not a valid Boolean value");
    }
}

TEST(xmlVelmoraSetting, IntegerTextsReadZeroWhenUnreadable) {
    // Fractions, non-numbers, empty text and values outside the int range all read 0 rather than
    // throw.
    const std::pair<const char*, int> cases[] = {{"500", 500}, {"-5", -5},  {"abc", 0},
                                                 {"", 0},      {"12.5", 0}, {"99999999999", 0}};
    for (auto [text, expected] : cases) {
        const IXMLWaardenType w = parse(
            (std::string("<waarden><font><font_size_1>") + text + "</font_size_1></font></waarden>").c_str());
        EXPECT_EQ(w.Get_Font().Get_Font_size_1(), expected) << text;
    }
}

TEST(xmlVelmoraSetting, SingleTextsUseThePoint) {
    const IXMLFooterType f =
        parse("<waarden><footer><footer_left>1.5</footer_left><footer_middle>1,5</footer_middle>"
              "<footer_right> </footer_right></footer></waarden>")
            .Get_Footer();
    EXPECT_FLOAT_EQ(f.Get_Footer_left(), 1.5f);
    // Only the point is a decimal separator: "1,5" throws, and a lone blank reads 0.
    EXPECT_THROW(f.Get_Footer_middle(), std::invalid_argument);
    EXPECT_FLOAT_EQ(f.Get_Footer_right(), 0.0f);
}

TEST(xmlVelmoraSetting, WrittenTextForms) {
    const IXMLWaardenType w = Newwaarden();
    w.Set_Needleman(true);
    w.Get_Turns().Set_Back_time(-5);
    w.Get_Footer().Set_Footer_left(1.0f);
    w.Get_Footer().Set_Footer_middle(0.5f);
    w.Get_Files().Set_File_dir(QStringLiteral("/home/x/"));
    // Whole floats are written without a fraction (1.0f gives "1") and Booleans as "true".
    // Elements appear in the order they were first set.
    EXPECT_EQ(body(w),
              "<?xml version=\"1.0\"?><waarden><needleman>true</needleman><turns><back_time>-5</back_time>"
              "</turns><footer><footer_left>1</footer_left><footer_middle>0.5</footer_middle></footer>"
              "<files><file_dir>/home/x/</file_dir></files></waarden>");
}

// Reading what is absent adds it, empty, at the end of its parent, so the next save writes it.
TEST(xmlVelmoraSetting, ReadingAbsentValuesAddsThem) {
    const IXMLWaardenType w = parse("<waarden><show><words>false</words></show></waarden>");
    EXPECT_FALSE(w.Get_Show().Get_Expert_mode());
    EXPECT_EQ(w.Get_Titel().ownText(), QString());
    EXPECT_EQ(w.Get_Titel().Get_Version(), QString());
    // Reading expert_mode appended an empty element after words, and reading titel appended the
    // element with an empty version attribute.
    EXPECT_EQ(body(w), "<?xml version=\"1.0\"?><waarden><show><words>false</words><expert_mode/></show>"
                       "<titel version=\"\"/></waarden>");
}

TEST(xmlVelmoraSetting, LoadNeedsTheSettingsRoot) {
    EXPECT_THROW(
        XMLNode::documentElement<IXMLWaardenType>(parseXMLDocument("<conversation/>", "t"), "waarden"),
        std::runtime_error);
    // A file that does not exist also gives std::runtime_error.
    EXPECT_THROW(Loadwaarden(QStringLiteral("/nonexistent/velmorasetting.xml")), std::runtime_error);
}
