// xmlBinding: the machinery under every typed XML binding (conversation, segments, settings):
// XMLNode, a small value handle that shares ownership of its document, with attribute and child access
// that creates what it reaches; XMLList, a list of child elements indexed without searching.
// Over pugixml and QtCore only. Change a document's structure only through these classes, so the
// list indexes stay in step.
#pragma once

#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

class XMLNode;

// One loaded or created document with the item indexes of its lists and the handles that reach into it.
class XMLDocState {
public:
    pugi::xml_document doc;
    QString origin; // the file it was read from, for messages

    // The item elements named `tag` under `owner`, in document order; built on first use.
    std::vector<pugi::xml_node>& items(pugi::xml_node owner, const char* tag);
    // Keeps an already built index in step when `child` was appended to `owner` outside a list.
    void noteAppended(pugi::xml_node owner, pugi::xml_node child);
    // Takes `node` out of the document. It is freed once no handle reaches it or an element below it,
    // so a handle still held never dangles and a removed element nobody holds costs no memory.
    void detach(pugi::xml_node node);
    // Removed elements still kept because a handle reaches them (after freeing the others).
    std::size_t keptRemoved();

private:
    friend class XMLNode;
    void freeUnheld();
    void forgetIndexes(pugi::xml_node subtree);

    struct ListIndex {
        std::string tag; // empty until built
        std::vector<pugi::xml_node> nodes;
    };
    std::unordered_map<pugi::xml_node_struct*, ListIndex> lists_;
    pugi::xml_node removed_; // holds detached elements until they are freed; never saved
    std::size_t removedSinceFree_ = 0;
    std::size_t nextFreeAt_ = 1024; // grows with the handles and kept elements, so freeing stays cheap
    XMLNode* handles_ = nullptr;    // every handle reaching an element of this document
    friend void saveXMLDocument(const XMLDocState&, const QString&, bool);
    friend QByteArray xmlBytes(const XMLDocState&, bool);
};

// A new document holding only the declaration of version "1.0".
std::shared_ptr<XMLDocState> newXMLDocument();
// Parses a file; white-space-only text between elements is dropped and character data is trimmed of
// Unicode white space (CDATA and attribute values stay as they are). Throws std::runtime_error, also
// for a file that is not well-formed XML 1.0, naming the file and the line and column of the fault.
std::shared_ptr<XMLDocState> loadXMLDocument(const QString& path);
std::shared_ptr<XMLDocState> parseXMLDocument(const QByteArray& bytes, const QString& origin);
// The file's bytes: UTF-8 byte-order mark, the declaration (always saying UTF-8 where it names an
// encoding), then the document unformatted, or indented by two blanks per level. A CR in element text
// is written as a character reference, so every text reads back as it was set.
QByteArray xmlBytes(const XMLDocState& state, bool indent);
// Writes xmlBytes with tekst::writeFile. Throws std::runtime_error.
void saveXMLDocument(const XMLDocState& state, const QString& path, bool indent = false);

// Throws std::runtime_error naming the file, the document element it holds and the one expected.
[[noreturn]] void wrongDocumentElement(const XMLDocState& state, const char* expected);

// A text or attribute value as it was written: QString::fromUtf8 would drop a leading U+FEFF, which is
// a character of the value here.
QString xmlValueText(const char* utf8);

// Drops the characters XML 1.0 cannot hold (controls other than tab, LF and CR; U+FFFE, U+FFFF).
QString xmlSafe(const QString& s);

// Handle of one element. Copies refer to the same element; handles compare by element. Each handle
// is known to its document, which frees a removed element only when no handle reaches it.
class XMLNode {
public:
    XMLNode() = default;
    XMLNode(std::shared_ptr<XMLDocState> doc, pugi::xml_node node) : doc_(std::move(doc)), node_(node) {
        link();
    }
    XMLNode(const XMLNode& other) : doc_(other.doc_), node_(other.node_) { link(); }
    XMLNode(XMLNode&& other) noexcept : XMLNode(other) { other.reset(); }
    XMLNode& operator=(const XMLNode& other);
    XMLNode& operator=(XMLNode&& other) noexcept;
    ~XMLNode() { unlink(); }

    explicit operator bool() const { return bool(node_); }
    bool operator==(const XMLNode& other) const { return node_ == other.node_; }
    QString NodeName() const { return QString::fromUtf8(node_.name()); }
    pugi::xml_node node() const { return node_; }
    const std::shared_ptr<XMLDocState>& doc() const { return doc_; }
    // The document element as the handle type T when its name is `name`; throws otherwise.
    template <typename T> static T documentElement(std::shared_ptr<XMLDocState> doc, const char* name);

    // Attributes: an absent one is appended (after the existing ones) by getters and setters alike.
    QString attributeText(const char* name) const;
    void setAttributeText(const char* name, const QString& value) const;
    // The attribute's text, empty when it is absent, which it stays: looking leaves the document as it was.
    QString lookAtAttribute(const char* name) const { return xmlValueText(node_.attribute(name).value()); }
    // This element's text: it must hold nothing or one text or CDATA node; anything else is an error.
    QString ownText() const;
    void setOwnText(const QString& value) const;

protected:
    QString getString(const char* name) const { return attributeText(name); }
    void setString(const char* name, const QString& v) const { setAttributeText(name, v); }
    std::int32_t getInteger(const char* name) const;       // empty is an error
    std::int32_t getIntegerOrZero(const char* name) const; // empty or not a 32-bit whole number reads 0
    void setInteger(const char* name, std::int32_t v) const;
    std::int64_t getInt64(const char* name) const; // empty is an error
    void setInt64(const char* name, std::int64_t v) const;
    float getSingle(const char* name) const; // empty or blank reads 0
    void setSingle(const char* name, float v) const;
    // The Single text forms shared by attributes and value elements: blank reads 0, "NaN", "." numbers.
    static float singleFromText(const QString& text);
    static QString singleToText(float v);

    pugi::xml_attribute attributeToWrite(const char* name) const; // throws on an empty handle
    // Child elements: the first of that name, appended when absent.
    pugi::xml_node child(const char* name) const;
    template <typename T> T childAs(const char* name) const { return T(doc_, child(name)); }
    // Text of a child element, under the rules of ownText.
    QString getTextChild(const char* name) const;
    void setTextChild(const char* name, const QString& value) const;

    std::shared_ptr<XMLDocState> doc_;
    mutable pugi::xml_node node_; // a handle is const; the element it reaches is not

private:
    friend class XMLDocState;
    template <typename Int> Int getWhole(const char* name, Int (*convert)(const QString&)) const;
    bool linked() const { return doc_ && node_; }
    void link();
    void unlink();
    void reset();
    XMLNode* prev_ = nullptr; // the document's handles, in a list without allocation
    XMLNode* next_ = nullptr;
};

// The generic list: the child elements named by the item tag under the owner element, in document order.
// Other children of the owner (an utterance beside the words) keep their places.
class XMLNodeCollection : public XMLNode {
public:
    XMLNodeCollection() = default;
    XMLNodeCollection(std::shared_ptr<XMLDocState> doc, pugi::xml_node owner, const char* itemTag)
        : XMLNode(std::move(doc), owner), itemTag_(itemTag) {}

    int GetCount() const;
    XMLNode Get_Node(int index) const;
    void Clear() const;
    void Delete(int index) const;
    int Remove(const XMLNode& item) const; // index the item had, -1 when it is not in the list

protected:
    pugi::xml_node itemAt(int index) const;
    pugi::xml_node addItem() const;
    pugi::xml_node addCopy(pugi::xml_node original) const; // an item-tagged element, of any document
    pugi::xml_node insertItem(int index) const;            // -1 or the count append

    const char* itemTag_ = "";

private:
    std::vector<pugi::xml_node>& items() const; // throws on an empty handle
};

template <typename Item> class XMLList : public XMLNodeCollection {
public:
    using XMLNodeCollection::XMLNodeCollection;
    Item Add() const { return Item(doc_, addItem()); }
    // Appends a copy of an item (attributes and children), from this document or another one.
    Item AddCopy(const Item& original) const { return Item(doc_, addCopy(original.node())); }
    Item Insert(int index) const { return Item(doc_, insertItem(index)); }

protected:
    Item item(int index) const { return Item(doc_, itemAt(index)); }
};

template <typename T> T XMLNode::documentElement(std::shared_ptr<XMLDocState> doc, const char* name) {
    pugi::xml_node root = doc->doc.document_element();
    const char* ns = root.attribute("xmlns").value();
    if (!root || std::strcmp(root.name(), name) != 0 || *ns != '\0') wrongDocumentElement(*doc, name);
    return T(std::move(doc), root);
}
