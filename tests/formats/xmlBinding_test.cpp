/*
 * Tests the XML layer: parsing bytes into a shared document state, saving it back to bytes,
 * reading and editing it through typed element handles, and freeing removed elements. Most tests
 * parse a byte string, wrap the document element in the small Items list of Item handles, change
 * it through them, and compare the saved bytes through body(). Every pugixml allocation in the
 * program passes through two counting functions, installed during static initialization, so one
 * test can check that memory stays bounded while elements come and go. Three parameterized suites
 * list malformed input with the expected line, column and message piece, undecodable UTF-16 and
 * UTF-32 input, and expat's verdicts on declarations, DOCTYPEs and names.
 */
#include "xmlBinding.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <malloc.h>

namespace {

// Bytes pugixml holds, counted from the start of the program.
std::int64_t pugiBytes = 0;
// Adds the usable size of the block rather than the size asked for, because the matching
// deallocate receives only the pointer and can look up nothing but the usable size; both ends must
// use the same figure or the count drifts.
void* countedAllocate(size_t size) {
    void* p = std::malloc(size);
    if (p) pugiBytes += std::int64_t(malloc_usable_size(p));
    return p;
}
// Subtracts exactly what countedAllocate added for this block, so pugiBytes equals the bytes
// pugixml holds at this moment.
void countedDeallocate(void* p) {
    pugiBytes -= std::int64_t(malloc_usable_size(p));
    std::free(p);
}
// Runs during static initialization, before any test builds a document, so no block freed through
// countedDeallocate was allocated without being counted. The comma expression lets a call that
// returns nothing initialize a const bool.
const bool pugiCounted = (pugi::set_memory_management_functions(countedAllocate, countedDeallocate), true);

// A minimal typed view for exercising the machinery on its own.
class Item : public XMLNode {
public:
    using XMLNode::XMLNode;
    // The name lives in an attribute of the element and the note in the text of a child element.
    // The setters are const because a handle is a view: const guards the handle, not the element
    // it points at.
    QString name() const { return getString("name"); }
    void setName(const QString& v) const { setString("name", v); }
    // On a handle with no document this throws rather than returning an empty string (see
    // AnEmptyHandleIsAnErrorWhereItWouldCreateOrList).
    QString note() const { return getTextChild("note"); }
    void setNote(const QString& v) const { setTextChild("note", v); }
};

// A list over the children named "item" of one node; indexes skip siblings with any other name, so
// in <r><head/><item/><other/><item/></r> the two items are indexes 0 and 1.
class Items : public XMLList<Item> {
public:
    Items(std::shared_ptr<XMLDocState> d, pugi::xml_node n) : XMLList(std::move(d), n, "item") {}
    Item at(int i) const { return item(i); }
    // child() creates the element when it is missing, and the list counts it at once, as
    // ListIndexFollowsInsertDeleteAndChildCreation checks.
    pugi::xml_node ensure(const char* name) const { return child(name); }
};

// xmlBytes starts with the three-byte UTF-8 byte-order mark
// (SaveSaysUtf8WhereTheDeclarationNamesAnEncoding shows it), so mid(3) drops it and the expected
// strings can start at the declaration.
std::string body(const std::shared_ptr<XMLDocState>& d) {
    return xmlBytes(*d, false).mid(3).toStdString();
}

// The list shares ownership of the document state, so a handle made here keeps the whole document
// alive.
Items rootOf(const std::shared_ptr<XMLDocState>& d) {
    return Items(d, d->doc.document_element());
}

} // namespace

// Character data is trimmed at both ends, multi-byte blanks included, and a text of blanks alone
// leaves an empty <item/>; the CDATA section and the attribute value keep their blanks, and the
// indentation between elements disappears.
TEST(xmlBinding, LoadTrimsCharacterDataButNotCdataOrAttributes) {
    const QByteArray src("<?xml version=\"1.0\"?>\n<r a=\" x \">\n  <item>\xC2\xA0 hi \xE2\x80\x83</item>\n"
                         "  <item><![CDATA[  keep  ]]></item>\n  <item> \xC2\xA0 </item>\n</r>\n");
    auto d = parseXMLDocument(src, QStringLiteral("test"));
    EXPECT_EQ(body(d), "<?xml version=\"1.0\"?><r a=\" x \"><item>hi</item><item><![CDATA[  keep  ]]></item>"
                       "<item/></r>");
}

// With 200,000 levels, a parser that recursed once per element would overflow the stack; the loop
// then walks depth - 1 steps down to the innermost element, whose " x " is trimmed to "x".
TEST(xmlBinding, DeeplyNestedFileLoadsWithoutExhaustingTheStack) {
    const int depth = 200'000;
    QByteArray src;
    for (int i = 0; i < depth; ++i)
        src += "<a>";
    src += " x ";
    for (int i = 0; i < depth; ++i)
        src += "</a>";
    auto d = parseXMLDocument(src, QStringLiteral("deep"));
    pugi::xml_node n = d->doc.document_element();
    for (int i = 1; i < depth; ++i)
        n = n.first_child();
    EXPECT_STREQ(n.text().get(), "x");
}

// The declared encoding is rewritten to UTF-8 and the text re-encoded, so the single byte E9 read
// as ISO-8859-1 is saved as C3 A9, after the byte-order mark.
TEST(xmlBinding, SaveSaysUtf8WhereTheDeclarationNamesAnEncoding) {
    auto d = parseXMLDocument(QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xE9</r>"),
                              QStringLiteral("latin"));
    EXPECT_EQ(xmlBytes(*d, false),
              QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>caf\xC3\xA9</r>"));
}

// The second argument of parseXMLDocument is the name that the error message must carry; a missing
// file read through loadXMLDocument fails with the same exception type.
TEST(xmlBinding, MalformedInputIsAClearError) {
    try {
        parseXMLDocument(QByteArray("<r><a></r>"), QStringLiteral("bad.xml"));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("bad.xml"), std::string::npos);
    }
    QTemporaryDir dir;
    EXPECT_THROW(loadXMLDocument(dir.filePath(QStringLiteral("missing.xml"))), std::runtime_error);
}

// The U+0001 and U+FFFE characters are dropped while the tab stays, so the saved bytes parse again
// without an error.
TEST(xmlBinding, StoredTextLosesCharactersXmlCannotHold) {
    auto d = newXMLDocument();
    d->doc.append_child("r");
    Items r = rootOf(d);
    Item it = r.Add();
    it.setName(QStringLiteral("a\u0001b\tc\uFFFE"));
    EXPECT_EQ(it.name(), QStringLiteral("ab\tc"));
    EXPECT_NO_THROW(parseXMLDocument(xmlBytes(*d, false), QStringLiteral("again")));
}

// The list starts as [0, 1]; Insert(1) goes before item "1", giving [0, new, 1], and so it lands
// after <other/>; Delete(0) then leaves [new, 1]. Index 2 and Insert(5) lie beyond the two items
// and throw. Clear removes only the items, so <head/> and <other/> remain.
TEST(xmlBinding, ListIndexFollowsInsertDeleteAndChildCreation) {
    auto d = parseXMLDocument(QByteArray("<r><head/><item name=\"0\"/><other/><item name=\"1\"/></r>"),
                              QStringLiteral("t"));
    Items r = rootOf(d);
    ASSERT_EQ(r.GetCount(), 2);
    r.Insert(1).setName(QStringLiteral("new"));
    r.Delete(0);
    EXPECT_EQ(r.at(0).name(), QStringLiteral("new"));
    EXPECT_EQ(r.at(1).name(), QStringLiteral("1"));
    EXPECT_THROW(r.at(2), std::runtime_error);
    EXPECT_THROW(r.Insert(5), std::runtime_error);
    EXPECT_EQ(body(d), "<?xml version=\"1.0\"?><r><head/><other/><item name=\"new\"/><item name=\"1\"/></r>");
    r.Clear();
    EXPECT_EQ(r.GetCount(), 0);
    EXPECT_EQ(body(d), "<?xml version=\"1.0\"?><r><head/><other/></r>");
    r.ensure("item"); // created by name: the list sees it
    EXPECT_EQ(r.GetCount(), 1);
}

// AddCopy copies the whole element, child note included, into another document and returns a
// handle to the new element; renaming the source afterwards leaves the copy as it was. An element
// named "other" is not a list item, so copying it into the list throws.
TEST(xmlBinding, AddCopyAppendsAnIndexedCopyFromAnyDocument) {
    auto d = parseXMLDocument(QByteArray("<r><item name=\"a\"><note>n</note></item><other/></r>"),
                              QStringLiteral("t"));
    auto e = parseXMLDocument(QByteArray("<r/>"), QStringLiteral("u"));
    Items r = rootOf(d), s = rootOf(e);
    const Item copy = s.AddCopy(r.at(0));
    r.at(0).setName(QStringLiteral("changed")); // the copy stands on its own
    EXPECT_EQ(s.GetCount(), 1);
    EXPECT_TRUE(s.at(0) == copy);
    EXPECT_EQ(body(e), "<?xml version=\"1.0\"?><r><item name=\"a\"><note>n</note></item></r>");
    r.AddCopy(copy);
    EXPECT_EQ(r.at(1).name(), QStringLiteral("a"));
    EXPECT_THROW(r.AddCopy(Item(d, d->doc.document_element().child("other"))), std::runtime_error);
}

// When the block ends, both the list and the shared pointer d are gone and the element was already
// deleted, yet the handle's share of the document state keeps the removed element readable.
TEST(xmlBinding, HandlesShareTheDocumentAndOutliveRemoval) {
    Item kept;
    {
        auto d = parseXMLDocument(QByteArray("<r><item name=\"a\"><note>n</note></item></r>"),
                                  QStringLiteral("t"));
        Items r = rootOf(d);
        kept = r.at(0);
        EXPECT_TRUE(kept == r.at(0));
        r.Delete(0);
    }
    // The document is gone from every list, yet the handle still reads what the element held.
    EXPECT_EQ(kept.name(), QStringLiteral("a"));
    EXPECT_EQ(kept.note(), QStringLiteral("n"));
}

// A default handle and a list built on a null state throw on every call here that must read, count
// or create.
TEST(xmlBinding, AnEmptyHandleIsAnErrorWhereItWouldCreateOrList) {
    const Item leeg;
    EXPECT_THROW(leeg.note(), std::runtime_error);
    const Items geen(nullptr, pugi::xml_node());
    EXPECT_THROW(geen.GetCount(), std::runtime_error);
    EXPECT_THROW(geen.Add(), std::runtime_error);
    EXPECT_THROW(geen.Insert(0), std::runtime_error);
    EXPECT_THROW(geen.Clear(), std::runtime_error);
}

// Each nesting level adds two blanks, and each element starts its own line, as does the
// declaration.
TEST(xmlBinding, IndentedSaveUsesTwoBlanksPerLevel) {
    auto d = parseXMLDocument(QByteArray("<r><item><note>x</note></item></r>"), QStringLiteral("t"));
    EXPECT_EQ(xmlBytes(*d, true).mid(3).toStdString(),
              "<?xml version=\"1.0\"?>\n<r>\n  <item>\n    <note>x</note>\n  </item>\n</r>\n");
}

// Each cycle inserts 2,000 items with a name and a long note and removes them all again; every
// handle ends with its loop iteration, so nothing holds the removed elements. Memory after 38 more
// cycles must stay within a tenth of the level measured after cycle 1, which needs removed
// elements to be freed rather than kept.
TEST(xmlBinding, RemovedElementsAreFreedOnceNoHandleRefersToThem) {
    ASSERT_TRUE(pugiCounted);
    auto d = parseXMLDocument(QByteArray("<r><head>kept</head></r>"), QStringLiteral("t"));
    Items r = rootOf(d);
    std::int64_t afterFirst = 0;
    for (int cycle = 0; cycle < 40; ++cycle) {
        for (int i = 0; i < 2000; ++i) {
            const Item it = r.Insert(0);
            it.setName(QStringLiteral("item number %1 of cycle %2").arg(i).arg(cycle));
            it.setNote(QStringLiteral("a note long enough to need its own allocation"));
        }
        // Odd cycles use Clear, even ones Delete from the last index down, so both ways of
        // removing are measured.
        if (cycle % 2) // both ways of taking items out
            r.Clear();
        else
            for (int i = r.GetCount() - 1; i >= 0; --i)
                r.Delete(i);
        // Taken after cycle 1, the baseline already includes whatever survives one round of each
        // way of removing.
        if (cycle == 1) afterFirst = pugiBytes;
    }
    EXPECT_LT(pugiBytes, afterFirst + afterFirst / 10);
    EXPECT_EQ(body(d), "<?xml version=\"1.0\"?><r><head>kept</head></r>");
}

// The outer element holds the inner one, and only the inner one has a handle; Clear removes the
// outer element and "alone". After the churn, exactly two removed elements survive: the outer one,
// which is kept because the held inner element lies inside it, and "alone".
TEST(xmlBinding, AHeldHandleKeepsItsRemovedElementWhileOthersAreFreed) {
    auto d = parseXMLDocument(QByteArray("<r><item name=\"outer\"><item name=\"inner\"><note>n</note></item>"
                                         "</item><item name=\"alone\"/></r>"),
                              QStringLiteral("t"));
    Items r = rootOf(d);
    // A second list over the outer element's node reaches the inner item at index 0.
    const Item inner = Items(d, r.at(0).node()).at(0); // held below an element that goes
    Item alone = r.at(1);
    r.Clear();
    alone = Item(d, alone.node());    // a copy made after the removal holds it as well
    for (int i = 0; i < 20000; ++i) { // enough removals to free what nobody holds, several times over
        r.Add().setName(QStringLiteral("churn %1").arg(i));
        r.Delete(0);
    }
    EXPECT_EQ(d->keptRemoved(), 2u); // the outer element with the inner one, and the one alone
    EXPECT_EQ(inner.name(), QStringLiteral("inner"));
    EXPECT_EQ(inner.note(), QStringLiteral("n"));
    EXPECT_EQ(alone.name(), QStringLiteral("alone"));
    // Writing to the kept element changes only that element; the saved document stays <r/>.
    inner.setNote(QStringLiteral("changed")); // still an element of its own, outside the document
    EXPECT_EQ(inner.note(), QStringLiteral("changed"));
    EXPECT_EQ(body(d), "<?xml version=\"1.0\"?><r/>");
}

// One malformed input, with where the parser must report the fault and a piece the message must
// hold.
struct Refusal {
    const char* name;
    QByteArray xml;
    int line, column; // of the fault, from 1; columns count characters
    const char* why;  // a piece of the message
};

// Lets gtest print the case name instead of dumping the struct's bytes.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class NotWellFormed : public testing::TestWithParam<Refusal> {};

// The message must quote the file name, give "line L, column C", hold the expected piece, and
// carry no raw 0x01 byte, even though raw_control puts one in the input.
TEST_P(NotWellFormed, IsRefusedNamingFileAndPosition) {
    const Refusal& r = GetParam();
    try {
        parseXMLDocument(r.xml, QStringLiteral("talk.xml"));
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("\"talk.xml\""), std::string::npos) << what;
        EXPECT_NE(what.find("line " + std::to_string(r.line) + ", column " + std::to_string(r.column)),
                  std::string::npos)
            << what;
        EXPECT_NE(what.find(r.why), std::string::npos) << what;
        EXPECT_EQ(what.find('\x01'), std::string::npos) << "outside input is quoted without controls";
    }
}

// Columns count characters, not bytes: in undeclared_entity the second line is two blanks, "<w>"
// at columns 3 to 5, the two-byte é at column 6, so "&" stands at column 7. In declared_entity,
// "&who;" at column 36 is refused even though the DOCTYPE declares the entity. The last argument
// names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    xmlBinding, NotWellFormed,
    testing::Values(
        Refusal{"nul_reference", "<u>abc&#0;def</u>", 1, 7, "character reference"},
        Refusal{"control_reference_in_attribute", "<t speakerId=\"a&#1;b\"/>", 1, 16, "character reference"},
        Refusal{"surrogate_reference", "<u>&#xD800;</u>", 1, 4, "character reference"},
        Refusal{"reference_beyond_unicode", "<u>&#x110000;</u>", 1, 4, "character reference"},
        Refusal{"noncharacter_reference", "<u>&#65534;</u>", 1, 4, "character reference"},
        Refusal{"raw_control",
                "<u>a\x01"
                "b</u>",
                1, 5, "cannot hold"},
        Refusal{"raw_noncharacter", "<u>a\xEF\xBF\xBF</u>", 1, 5, "cannot hold"},
        Refusal{"invalid_utf8", "<?xml version=\"1.0\"?>\n<u>\xC3\xA9\xFF</u>", 2, 5, "UTF-8"},
        Refusal{"overlong_utf8", "<u>\xC0\xBC</u>", 1, 4, "UTF-8"},
        Refusal{"duplicate_attribute", "<t a=\"1\" b=\"2\" a=\"3\"/>", 1, 16, "attribute \"a\" twice"},
        Refusal{"less_than_in_attribute", "<t a=\"x<y\"/>", 1, 8, "\"<\" in an attribute value"},
        Refusal{"undeclared_entity", "<u>\n  <w>\xC3\xA9&who;</w></u>", 2, 7, "entity \"who\""},
        Refusal{"characters_beyond_u_ffff_one_column_each", "<a>\xF0\x9F\x98\x80\xF0\x9F\x98\x80&bad;</a>", 1,
                6, "entity \"bad\""},
        Refusal{"declared_entity", "<!DOCTYPE u [<!ENTITY who \"x\">]><u>&who;</u>", 1, 36, "entity \"who\""},
        Refusal{"bare_ampersand", "<u>a & b</u>", 1, 6, "\"&\""},
        Refusal{"cdata_end_in_text", "<u>a]]>b</u>", 1, 5, "\"]]>\""},
        Refusal{"double_hyphen_in_comment", "<u><!-- a -- b --></u>", 1, 11, "\"--\""},
        Refusal{"text_after_root", "<u/>x", 1, 5, "after the document element"},
        Refusal{"second_root", "<u/><u/>", 1, 5, "after the document element"},
        Refusal{"text_before_root", "x<u/>", 1, 1, "before the document element"},
        Refusal{"fault_at_the_first_byte", "x\n<u/>", 1, 1, "before the document element"},
        Refusal{"fault_at_the_start_of_a_line", "<u>\n&#0;</u>", 2, 1, "character reference"},
        Refusal{"declaration_without_version", "<?xml encoding=\"UTF-8\"?><u/>", 1, 1, "no version"},
        Refusal{"doctype_without_blank", "<!DOCTYPEu><u/>", 1, 10, "blank"},
        Refusal{"name_opening_with_a_quotation_mark", "<u>\n <\xE2\x80\xB9/></u>", 2, 3, "name"},
        Refusal{"mismatched_end_tag", "<u><w></u></w>", 1, 7, "\"</w>\""},
        Refusal{"unclosed_element", "<u><w>", 1, 7, "not closed"},
        Refusal{"reserved_pi_target", "<u/><?xml version=\"1.0\"?>", 1, 5, "processing instruction"},
        Refusal{"no_element", "<!-- nothing -->", 1, 17, "no document element"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// These inputs are all well-formed: a byte-order mark with a lower-case encoding name, a DOCTYPE
// with an internal subset, and "&", "<" and "&#0;" inside comments, instructions and CDATA, where
// they are not markup. "]]>" is allowed in an attribute, "]] >" in text, and blanks before the ">"
// of an end tag. In the CDATA, "]]]]>" yields "]]".
TEST(xmlBinding, WellFormedOdditiesAreRead) {
    const QByteArray src("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<!DOCTYPE r SYSTEM \"r.dtd\" [<!-- it's & <x> -->]>\n"
                         "<!-- &#0; & < --><?pi a < & b?>"
                         "<r a=\"&lt;&#9;&#x10FFFF;&apos;]]>\" b='\"'>"
                         "&amp;&lt;&gt;&quot;&apos;a ]] > b<![CDATA[&#0; <x> ]]]]>"
                         "</r  >\n<!-- after -->\n");
    const auto d = parseXMLDocument(src, QStringLiteral("odd.xml"));
    const pugi::xml_node r = d->doc.document_element();
    // The reference &#9; stays a tab in the attribute value, and &#x10FFFF; becomes its four UTF-8
    // bytes.
    EXPECT_STREQ(r.attribute("a").value(), "<\t\xF4\x8F\xBF\xBF'\x5D\x5D>");
    EXPECT_STREQ(r.first_child().value(), "&<>\"'a ]] > b");
    EXPECT_STREQ(r.last_child().value(), "&#0; <x> ]]");
}

// The same text, written with a byte-order mark in each of four encodings, must save to the same
// UTF-8. The character beyond U+FFFF needs a surrogate pair in UTF-16 and four bytes in UTF-8.
TEST(xmlBinding, Utf16AndUtf32WithAByteOrderMarkAreRead) {
    const QString text = QStringLiteral("<r a=\"\u00E9\">\U0001D11E</r>");
    for (auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE, QStringConverter::Utf32LE,
                          QStringConverter::Utf32BE}) {
        QStringEncoder encode(encoding, QStringConverter::Flag::WriteBom);
        const QByteArray bytes = encode(text);
        const auto d = parseXMLDocument(bytes, QStringLiteral("wide.xml"));
        EXPECT_EQ(body(d), "<?xml version=\"1.0\"?><r a=\"\xC3\xA9\">\xF0\x9D\x84\x9E</r>") << encode.name();
    }
}

namespace {

// A wide document: `before` encoded with a byte-order mark, then raw bytes that may break the encoding,
// then `after` encoded.
QByteArray wide(QStringConverter::Encoding encoding, const QString& before, const QByteArray& raw,
                const QString& after) {
    // Only the first piece gets a byte-order mark; the plain encoder keeps a second mark out of
    // the middle of the document, and raw is inserted as it is.
    QStringEncoder withMark(encoding, QStringConverter::Flag::WriteBom);
    QStringEncoder plain(encoding);
    return withMark(before) + raw + plain(after);
}

// One wide document holding bytes that cannot be decoded, with where the first such character
// stands and the encoding name the message must give.
struct Undecodable {
    const char* name;
    QByteArray bytes;
    int line, column; // where the first character that cannot be decoded stands
    const char* encoding;
};

void PrintTo(const Undecodable& u, std::ostream* os) {
    *os << u.name;
}

class UndecodableWideText : public testing::TestWithParam<Undecodable> {};

// Qt's decoder lets these through (as "?" once saved): each is refused where it stands.
TEST_P(UndecodableWideText, IsRefusedNamingLineAndColumn) {
    // The whole message from the file name to the encoding is matched as one run, so its wording
    // and order are fixed.
    const Undecodable& u = GetParam();
    try {
        parseXMLDocument(u.bytes, QStringLiteral("wide.xml"));
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("\"wide.xml\" is not well-formed XML at line " + std::to_string(u.line) +
                            ", column " + std::to_string(u.column) + ": bytes that are not " + u.encoding),
                  std::string::npos)
            << what;
    }
}

using E = QStringConverter;
INSTANTIATE_TEST_SUITE_P(
    xmlBinding, UndecodableWideText,
    testing::Values(
        Undecodable{"lone_high_surrogate_16le", wide(E::Utf16LE, "<r>", QByteArray("\x00\xD8", 2), "</r>"), 1,
                    4, "UTF-16LE"},
        Undecodable{"lone_low_surrogate_16le",
                    wide(E::Utf16LE, "<r>\n\u00E9", QByteArray("\x00\xDC", 2), "</r>"), 2, 2, "UTF-16LE"},
        Undecodable{"high_surrogate_before_a_letter_16be",
                    wide(E::Utf16BE, "<r a='\U0001D11E", QByteArray("\xD8\x00", 2), "x'/>"), 1, 8,
                    "UTF-16BE"},
        Undecodable{"high_surrogate_at_the_end_16be", wide(E::Utf16BE, "<r/>", QByteArray("\xDB\xFF", 2), ""),
                    1, 5, "UTF-16BE"},
        Undecodable{"odd_trailing_byte_16le", wide(E::Utf16LE, "<r/>\n", QByteArray("\x20", 1), ""), 2, 1,
                    "UTF-16LE"},
        Undecodable{"beyond_unicode_32le",
                    wide(E::Utf32LE, "<r>ab", QByteArray("\x00\x00\x11\x00", 4), "</r>"), 1, 6, "UTF-32LE"},
        Undecodable{"surrogate_code_32be", wide(E::Utf32BE, "<r>", QByteArray("\x00\x00\xD8\x00", 4), "</r>"),
                    1, 4, "UTF-32BE"},
        Undecodable{"stray_bytes_32be", wide(E::Utf32BE, "<r/>", QByteArray("\x00\x00\x00", 3), ""), 1, 5,
                    "UTF-32BE"},
        Undecodable{"first_unit_16le", QByteArray("\xFF\xFE\x00\xDC<\0r\0/\0>\0", 12), 1, 1, "UTF-16LE"}),
    [](const testing::TestParamInfo<Undecodable>& info) { return std::string(info.param.name); });

// A verdict of expat on a document, which this reader must give too.
struct Verdict {
    // The case name, the document's bytes, and whether it must load without an error.
    const char* name;
    QByteArray xml;
    bool wellFormed;
};

void PrintTo(const Verdict& v, std::ostream* os) {
    *os << v.name;
}

class ExpatVerdict : public testing::TestWithParam<Verdict> {};

// Only the outcome is compared: a well-formed case must not throw, any other must throw
// std::runtime_error.
TEST_P(ExpatVerdict, IsGivenToo) {
    const Verdict& v = GetParam();
    if (v.wellFormed) {
        EXPECT_NO_THROW(parseXMLDocument(v.xml, QStringLiteral("v.xml")));
    } else {
        EXPECT_THROW(parseXMLDocument(v.xml, QStringLiteral("v.xml")), std::runtime_error);
    }
}

// Names starting with "xml" that are not exactly "xml" are ordinary instructions. The declaration
// needs version first, then encoding, then standalone, each after a blank. A middle dot or a
// combining mark may follow the first character of a name but may not open it.
INSTANTIATE_TEST_SUITE_P(
    xmlBinding, ExpatVerdict,
    testing::Values(
        Verdict{"declaration_in_full", "<?xml version='1.0' encoding='UTF-8' standalone='yes'?><r/>", true},
        Verdict{"declaration_with_blanks", "<?xml\tversion = \"1.1\"  encoding= \"latin1\"\n?><r/>", true},
        Verdict{"standalone_without_encoding", "<?xml version=\"1.0\" standalone=\"no\" ?><r/>", true},
        Verdict{"declaration_without_pseudo_attributes", "<?xml?><r/>", false},
        Verdict{"declaration_of_a_blank", "<?xml ?><r/>", false},
        Verdict{"encoding_without_version", "<?xml encoding=\"UTF-8\"?><r/>", false},
        Verdict{"version_unquoted", "<?xml version=1.0?><r/>", false},
        Verdict{"version_with_a_blank", "<?xml version=\" 1.0\"?><r/>", false},
        Verdict{"no_blank_before_encoding", "<?xml version=\"1.0\"encoding=\"UTF-8\"?><r/>", false},
        Verdict{"empty_encoding", "<?xml version=\"1.0\" encoding=\"\"?><r/>", false},
        Verdict{"encoding_opening_with_a_digit", "<?xml version=\"1.0\" encoding=\"8bit\"?><r/>", false},
        Verdict{"standalone_maybe", "<?xml version=\"1.0\" standalone=\"maybe\"?><r/>", false},
        Verdict{"standalone_before_encoding",
                "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><r/>", false},
        Verdict{"unknown_pseudo_attribute", "<?xml version=\"1.0\" foo=\"bar\"?><r/>", false},
        Verdict{"version_twice", "<?xml version=\"1.0\" version=\"1.0\"?><r/>", false},
        Verdict{"blank_inside_the_end", "<?xml version=\"1.0\" ?  ><r/>", false},
        Verdict{"instruction_named_like_the_declaration", "<?xml-stylesheet href=\"a\"?><?xmlfoo?><r/>",
                true},
        Verdict{"doctype_name_only", "<!DOCTYPE  r  ><r/>", true},
        Verdict{"doctype_subset_without_blanks", "<!DOCTYPE r[]><r/>", true},
        Verdict{"doctype_system_then_subset", "<!DOCTYPE r SYSTEM \"x\"[]><r/>", true},
        Verdict{"doctype_public", "<!DOCTYPE r PUBLIC \"-//A//B 1.0//EN\" 'http://x/y.dtd'><r/>", true},
        Verdict{"doctype_without_name", "<!DOCTYPE><r/>", false},
        Verdict{"doctype_without_blank", "<!DOCTYPEr><r/>", false},
        Verdict{"doctype_name_opening_with_a_digit", "<!DOCTYPE 1r><r/>", false},
        Verdict{"doctype_system_without_literal", "<!DOCTYPE r SYSTEM><r/>", false},
        Verdict{"doctype_system_without_blank", "<!DOCTYPE r SYSTEM\"x\"><r/>", false},
        Verdict{"doctype_public_without_system_literal", "<!DOCTYPE r PUBLIC \"p\"><r/>", false},
        Verdict{"doctype_public_id_with_a_quote", "<!DOCTYPE r PUBLIC 'a\"b' \"s\"><r/>", false},
        Verdict{"doctype_unknown_keyword", "<!DOCTYPE r FOO><r/>", false},
        Verdict{"doctype_text_after_subset", "<!DOCTYPE r [ ] x><r/>", false},
        Verdict{"doctype_twice", "<!DOCTYPE r><!DOCTYPE r><r/>", false},
        Verdict{"names_of_letters_and_marks",
                "<\xC3\xA9 a\xC2\xB7=\"1\" \xE0\xB8\xB3=\"2\"><a\xCC\x80/><\xE4\xB8\x80/>"
                "</\xC3\xA9>",
                true},
        Verdict{"name_opening_with_a_quotation_mark", "<\xE2\x80\xB9/>", false}, // U+2039
        Verdict{"name_holding_a_quotation_mark", "<a\xE2\x80\xB9/>", false},
        Verdict{"name_opening_with_a_middle_dot", "<\xC2\xB7/>", false},
        Verdict{"name_opening_with_a_combining_mark", "<\xCC\x80/>", false},
        Verdict{"name_opening_with_a_multiplication_sign", "<\xC3\x97/>", false},
        Verdict{"name_of_a_private_plane", "<\xF3\xB0\x80\x80/>", false}, // U+F0000
        Verdict{"attribute_name_of_a_quotation_mark", "<r \xE2\x80\xB9=\"1\"/>", false},
        Verdict{"entity_name_of_a_quotation_mark", "<r>&\xE2\x80\xB9;</r>", false},
        Verdict{"instruction_target_of_a_quotation_mark", "<?\xE2\x80\xB9 x?><r/>", false},
        Verdict{"name_opening_with_a_hyphen", "<-a/>", false}),
    [](const testing::TestParamInfo<Verdict>& info) { return std::string(info.param.name); });

} // namespace

// A text of nothing but a white-space reference is white space too: the first save already writes the
// empty element that every later save writes.
TEST(xmlBinding, TextOfAWhiteSpaceReferenceOnlyLeavesTheElementEmpty) {
    // After its references are expanded, each text consists only of blanks, so it is trimmed and
    // <u/> is written on the first save; loading that save and saving again must give the same
    // bytes.
    for (const char* reference : {"&#9;", "&#13;", "&#32;", "&#10;", " &#x20;&#xA0; "}) {
        const QByteArray src = QByteArray("<r><u>") + reference + "</u><v>a</v></r>";
        const auto first = parseXMLDocument(src, QStringLiteral("t"));
        const QByteArray saved = xmlBytes(*first, false);
        EXPECT_EQ(saved.mid(3).toStdString(), "<?xml version=\"1.0\"?><r><u/><v>a</v></r>") << reference;
        EXPECT_EQ(xmlBytes(*parseXMLDocument(saved, QStringLiteral("t")), false), saved) << reference;
    }
}
