#include "xmlBinding.h"

#include "defTekst.h"
#include "xmlScanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

constexpr unsigned parseOptions =
    (pugi::parse_full | pugi::parse_trim_pcdata) & ~unsigned(pugi::parse_ws_pcdata);

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

// A handle made without an element has no document to create children or keep a list in.
[[noreturn]] void failEmpty() {
    fail("The handle reaches no element");
}

// The UTF-8 text pugixml stores, without characters XML cannot hold. Short plain ASCII texts (numbers,
// ids, most words) are copied into the object itself: imports set hundreds of thousands of them.
class Utf8 {
public:
    explicit Utf8(const QString& s) {
        const qsizetype n = s.size();
        if (n < qsizetype(sizeof kort_)) {
            const QChar* p = s.constData();
            qsizetype i = 0;
            for (; i < n && p[i].unicode() >= 32 && p[i].unicode() < 127; ++i)
                kort_[i] = char(p[i].unicode());
            if (i == n) {
                kort_[n] = '\0';
                tekst_ = kort_;
                return;
            }
        }
        lang_ = xmlSafe(s).toStdString();
        tekst_ = lang_.c_str();
    }
    Utf8(const Utf8&) = delete;
    Utf8& operator=(const Utf8&) = delete;
    const char* c_str() const { return tekst_; }

private:
    char kort_[64];
    std::string lang_;
    const char* tekst_;
};

bool plainAsciiEdge(unsigned char c) {
    return c > 32 && c < 128;
}

// pugixml trims ASCII white space only; the rest of Unicode white space is taken off here. A text that
// is white space only goes: pugixml leaves an empty one where a reference such as "&#9;" stood.
void trimUnicodeSpace(pugi::xml_node text) {
    const char* v = text.value();
    const size_t n = std::strlen(v);
    if (n > 0 && plainAsciiEdge(v[0]) && plainAsciiEdge(v[n - 1])) return;
    const QString s = xmlValueText(v);
    const QString t = tekst::trimWhiteSpace(s);
    if (t.isEmpty())
        text.parent().remove_child(text);
    else if (t.size() != s.size())
        text.set_value(t.toUtf8().constData());
}

// The node after `c` in document order below `root`, null at the end.
pugi::xml_node nextInTree(pugi::xml_node c, pugi::xml_node root) {
    if (c.type() == pugi::node_element && c.first_child()) return c.first_child();
    while (c != root && !c.next_sibling())
        c = c.parent();
    return c == root ? pugi::xml_node() : c.next_sibling();
}

// A walk without recursion: a file nested a hundred thousand levels deep must not exhaust the stack.
void trimAll(pugi::xml_node root) {
    for (pugi::xml_node c = root.first_child(); c;) {
        const pugi::xml_node next = nextInTree(c, root); // before c may be removed
        if (c.type() == pugi::node_pcdata) trimUnicodeSpace(c);
        c = next;
    }
}

struct ByteWriter : pugi::xml_writer {
    QByteArray bytes;
    void write(const void* data, size_t size) override {
        bytes.append(static_cast<const char*>(data), qsizetype(size));
    }
};

// The attribute of that name, appended after the others when absent.
pugi::xml_attribute attributeOf(pugi::xml_node node, const char* name) {
    pugi::xml_attribute a = node.attribute(name);
    return a ? a : node.append_attribute(name);
}

bool isElementNamed(pugi::xml_node n, const char* name) {
    return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
}

// The first element of that name from `c` on among its siblings; a processing instruction of that name
// is no element.
pugi::xml_node elementFrom(pugi::xml_node c, const char* name) {
    while (c && !isElementNamed(c, name))
        c = c.next_sibling();
    return c;
}

[[noreturn]] void notWellFormed(const QString& origin, const QByteArray& utf8, const XMLFault& f) {
    const QString near = tekst::quoteInput(QString::fromUtf8(utf8.mid(f.offset, 400)));
    fail(QStringLiteral("\"%1\" is not well-formed XML at %2: %3, %4")
             .arg(origin, positionOf(utf8, f.offset), f.why,
                  near.isEmpty() ? QStringLiteral("at the end") : QStringLiteral("at \"%1\"").arg(near))
             .toStdString());
}

[[noreturn]] void notASingle(const QString& text) {
    throw std::invalid_argument("'" + tekst::quoteInput(text).toStdString() +
                                "' is not a Single value (a finite decimal number within its range)");
}

bool isTextNode(pugi::xml_node n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// The one text or CDATA node of an element, null when it holds nothing; anything else is an error.
pugi::xml_node textNodeOf(pugi::xml_node element) {
    pugi::xml_node first = element.first_child();
    if (!first) return {};
    if (first.next_sibling() || !isTextNode(first))
        fail(std::string("Element \"") + element.name() + "\" does not hold text only");
    return first;
}

} // namespace

QString xmlValueText(const char* utf8) {
    const auto* b = reinterpret_cast<const unsigned char*>(utf8);
    const bool bom = b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF; // stops at the terminating NUL
    return bom ? QChar(0xFEFF) + QString::fromUtf8(utf8) : QString::fromUtf8(utf8);
}

QString xmlSafe(const QString& s) {
    auto bad = [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 32 && u != 9 && u != 10 && u != 13) || u == 0xFFFE || u == 0xFFFF;
    };
    if (std::none_of(s.begin(), s.end(), bad)) return s;
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (!bad(c)) out += c;
    return out;
}

std::vector<pugi::xml_node>& XMLDocState::items(pugi::xml_node owner, const char* tag) {
    ListIndex& index = lists_[owner.internal_object()];
    if (index.tag != tag) {
        index.tag = tag;
        index.nodes.clear();
        for (pugi::xml_node c = elementFrom(owner.first_child(), tag); c;
             c = elementFrom(c.next_sibling(), tag))
            index.nodes.push_back(c);
    }
    return index.nodes;
}

void XMLDocState::noteAppended(pugi::xml_node owner, pugi::xml_node child) {
    const auto it = lists_.find(owner.internal_object());
    if (it != lists_.end() && it->second.tag == child.name()) it->second.nodes.push_back(child);
}

void XMLDocState::detach(pugi::xml_node node) {
    if (!removed_) removed_ = doc.append_child("velmora-removed");
    removed_.append_move(node);
    if (++removedSinceFree_ >= nextFreeAt_) freeUnheld();
}

std::size_t XMLDocState::keptRemoved() {
    freeUnheld();
    return size_t(std::distance(removed_.begin(), removed_.end()));
}

// Frees every removed element that no handle reaches. Its cost is bounded by the handles and the kept
// elements, so it runs again only after as many removals again.
void XMLDocState::freeUnheld() {
    std::unordered_set<pugi::xml_node_struct*> held;
    std::size_t handles = 0;
    for (const XMLNode* h = handles_; h; h = h->next_, ++handles) {
        pugi::xml_node n = h->node_;
        for (pugi::xml_node p = n.parent(); p; n = p, p = p.parent())
            if (p == removed_) {
                held.insert(n.internal_object());
                break;
            }
    }
    for (pugi::xml_node c = removed_.first_child(); c;) {
        const pugi::xml_node next = c.next_sibling();
        if (!held.count(c.internal_object())) {
            forgetIndexes(c);
            removed_.remove_child(c);
        }
        c = next;
    }
    removedSinceFree_ = 0;
    nextFreeAt_ = std::max<std::size_t>(1024, 2 * (handles + held.size()));
}

// A freed element's address may serve a new one: no index may outlive its owner.
void XMLDocState::forgetIndexes(pugi::xml_node subtree) {
    if (lists_.empty()) return;
    lists_.erase(subtree.internal_object());
    for (pugi::xml_node c = subtree.first_child(); c; c = nextInTree(c, subtree))
        if (c.type() == pugi::node_element) lists_.erase(c.internal_object());
}

void XMLNode::link() {
    if (!linked()) return;
    prev_ = nullptr;
    next_ = doc_->handles_;
    if (next_) next_->prev_ = this;
    doc_->handles_ = this;
}

void XMLNode::unlink() {
    if (!linked()) return;
    (prev_ ? prev_->next_ : doc_->handles_) = next_;
    if (next_) next_->prev_ = prev_;
    prev_ = next_ = nullptr;
}

void XMLNode::reset() {
    unlink();
    doc_.reset();
    node_ = pugi::xml_node();
}

XMLNode& XMLNode::operator=(const XMLNode& other) {
    if (this == &other) return *this;
    unlink();
    doc_ = other.doc_;
    node_ = other.node_;
    link();
    return *this;
}

XMLNode& XMLNode::operator=(XMLNode&& other) noexcept {
    if (this == &other) return *this;
    *this = static_cast<const XMLNode&>(other);
    other.reset();
    return *this;
}

std::shared_ptr<XMLDocState> newXMLDocument() {
    auto state = std::make_shared<XMLDocState>();
    state->doc.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
    return state;
}

// pugixml lets much through that is not XML (and reads "&#0;" as the end of a text): the scanner looks
// first, so such a file is refused instead of being read otherwise than it is written.
std::shared_ptr<XMLDocState> parseXMLDocument(const QByteArray& bytes, const QString& origin) {
    XMLFault fault;
    const QByteArray utf8 = utf8Document(bytes, fault);
    if (fault.offset < 0) fault = findXMLFault(utf8);
    if (fault.offset >= 0) notWellFormed(origin, utf8, fault);
    auto state = std::make_shared<XMLDocState>();
    state->origin = origin;
    const pugi::xml_parse_result r =
        state->doc.load_buffer(utf8.constData(), size_t(utf8.size()), parseOptions, pugi::encoding_utf8);
    if (!r) notWellFormed(origin, utf8, {qsizetype(r.offset), QString::fromUtf8(r.description())});
    trimAll(state->doc);
    return state;
}

std::shared_ptr<XMLDocState> loadXMLDocument(const QString& path) {
    return parseXMLDocument(tekst::readFile(path), path);
}

QByteArray xmlBytes(const XMLDocState& state, bool indent) {
    pugi::xml_node decl = state.doc.first_child();
    if (decl.type() != pugi::node_declaration) {
        decl = const_cast<pugi::xml_document&>(state.doc).prepend_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
    }
    // The bytes written are UTF-8, so a declaration naming an encoding must name that one.
    pugi::xml_attribute enc = decl.attribute("encoding");
    if (enc && !tekst::sameText(QString::fromUtf8(enc.value()), QStringLiteral("UTF-8"))) enc = "UTF-8";

    ByteWriter out;
    out.bytes = QByteArray("\xEF\xBB\xBF");
    const unsigned flags = indent ? pugi::format_indent : pugi::format_raw;
    for (pugi::xml_node n = state.doc.first_child(); n; n = n.next_sibling()) {
        if (n == state.removed_) continue;
        n.print(out, "  ", flags, pugi::encoding_utf8);
    }
    return withCarriageReturnsAsReferences(out.bytes);
}

void wrongDocumentElement(const XMLDocState& state, const char* expected) {
    const pugi::xml_node root = state.doc.document_element();
    const QString where = state.origin.isEmpty() ? QString() : u'"' + state.origin + QStringLiteral("\": ");
    fail(QStringLiteral("%1the document element is \"%2\", not \"%3\" in no namespace")
             .arg(where, tekst::quoteInput(QString::fromUtf8(root.name())), QLatin1String(expected))
             .toStdString());
}

void saveXMLDocument(const XMLDocState& state, const QString& path, bool indent) {
    tekst::writeFile(path, xmlBytes(state, indent));
}

QString XMLNode::attributeText(const char* name) const {
    return xmlValueText(attributeOf(node_, name).value());
}

pugi::xml_attribute XMLNode::attributeToWrite(const char* name) const {
    if (!node_) failEmpty();
    return attributeOf(node_, name);
}

void XMLNode::setAttributeText(const char* name, const QString& value) const {
    attributeToWrite(name).set_value(Utf8(value).c_str());
}

// A whole number from an attribute; an empty one is an error, and a wrong one is named and quoted.
template <typename Int> Int XMLNode::getWhole(const char* name, Int (*convert)(const QString&)) const {
    const QString t = attributeText(name);
    if (t.isEmpty()) fail(std::string("Attribute \"") + name + "\" holds no number");
    try {
        return convert(t);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument(std::string("Attribute \"") + name + "\" of \"" + node_.name() +
                                    "\" holds '" + tekst::quoteInput(t).toStdString() +
                                    "', which is not a whole number in range");
    }
}

std::int32_t XMLNode::getInteger(const char* name) const {
    return getWhole(name, tekst::toInt32);
}

std::int32_t XMLNode::getIntegerOrZero(const char* name) const {
    try {
        return tekst::toInt32(attributeText(name));
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

void XMLNode::setInteger(const char* name, std::int32_t v) const {
    attributeToWrite(name).set_value(v);
}

std::int64_t XMLNode::getInt64(const char* name) const {
    return getWhole(name, tekst::toInt64);
}

void XMLNode::setInt64(const char* name, std::int64_t v) const {
    attributeToWrite(name).set_value(static_cast<long long>(v));
}

float XMLNode::singleFromText(const QString& text) {
    const QString t = tekst::trim(text);
    if (t.isEmpty()) return 0.0f;
    if (t == QLatin1String("NaN")) return std::numeric_limits<float>::quiet_NaN();
    long double wide = 0;
    try {
        wide = tekst::toFloat(t); // the form of a number: digits with ".", optional sign and exponent
    } catch (const std::invalid_argument&) {
        notASingle(text);
    }
    if (!std::isfinite(wide)) notASingle(text);
    // Straight to the nearest float: through long double would round twice.
    const std::string digits = t.toStdString();
    const char* first = digits.data() + (digits.front() == '+');
    float value = 0;
    const auto [end, ec] = std::from_chars(first, digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range && std::fabs(wide) < 1) return std::signbit(wide) ? -0.0f : 0.0f;
    if (ec != std::errc() || end != digits.data() + digits.size()) notASingle(text);
    return value;
}

QString XMLNode::singleToText(float v) {
    if (std::isinf(v)) throw std::invalid_argument("A Single value must be finite to be written");
    return tekst::formatGeneral(static_cast<double>(v), 15);
}

float XMLNode::getSingle(const char* name) const {
    return singleFromText(attributeText(name));
}

void XMLNode::setSingle(const char* name, float v) const {
    setAttributeText(name, singleToText(v));
}

pugi::xml_node XMLNode::child(const char* name) const {
    if (!node_) failEmpty();
    pugi::xml_node c = elementFrom(node_.first_child(), name);
    if (!c) {
        c = node_.append_child(name);
        doc_->noteAppended(node_, c);
    }
    return c;
}

QString XMLNode::getTextChild(const char* name) const {
    return XMLNode(doc_, child(name)).ownText();
}

void XMLNode::setTextChild(const char* name, const QString& value) const {
    XMLNode(doc_, child(name)).setOwnText(value);
}

QString XMLNode::ownText() const {
    return xmlValueText(textNodeOf(node_).value());
}

void XMLNode::setOwnText(const QString& value) const {
    pugi::xml_node t = textNodeOf(node_);
    // A CDATA section cannot hold "]]>", and a CR in it reads back as LF: such a text becomes plain text.
    if (t.type() == pugi::node_cdata && (value.contains(u'\r') || value.contains(QLatin1String("]]>")))) {
        node_.remove_child(t);
        t = pugi::xml_node();
    }
    if (value.isEmpty() && t.type() != pugi::node_cdata) {
        if (t) node_.remove_child(t); // an empty element, as a reloaded file holds it
        return;
    }
    if (!t) t = node_.append_child(pugi::node_pcdata);
    t.set_value(Utf8(value).c_str());
}

std::vector<pugi::xml_node>& XMLNodeCollection::items() const {
    if (!node_) failEmpty();
    return doc_->items(node_, itemTag_);
}

int XMLNodeCollection::GetCount() const {
    return int(items().size());
}

pugi::xml_node XMLNodeCollection::itemAt(int index) const {
    const auto& v = items();
    if (index < 0 || size_t(index) >= v.size())
        fail("List index out of bounds (" + std::to_string(index) + ")");
    return v[size_t(index)];
}

XMLNode XMLNodeCollection::Get_Node(int index) const {
    return XMLNode(doc_, itemAt(index));
}

pugi::xml_node XMLNodeCollection::addItem() const {
    auto& v = items();
    pugi::xml_node c = node_.append_child(itemTag_);
    v.push_back(c);
    return c;
}

pugi::xml_node XMLNodeCollection::addCopy(pugi::xml_node original) const {
    if (std::strcmp(original.name(), itemTag_) != 0)
        fail(std::string("Element \"") + original.name() + "\" is not a \"" + itemTag_ + "\" item");
    auto& v = items();
    pugi::xml_node c = node_.append_copy(original);
    v.push_back(c);
    return c;
}

pugi::xml_node XMLNodeCollection::insertItem(int index) const {
    auto& v = items();
    if (index == -1 || size_t(index) == v.size()) return addItem();
    if (index < 0 || size_t(index) > v.size())
        fail("List index out of bounds (" + std::to_string(index) + ")");
    pugi::xml_node c = node_.insert_child_before(itemTag_, v[size_t(index)]);
    v.insert(v.begin() + index, c);
    return c;
}

void XMLNodeCollection::Delete(int index) const {
    auto& v = items();
    const pugi::xml_node c = itemAt(index);
    v.erase(v.begin() + index);
    doc_->detach(c);
}

void XMLNodeCollection::Clear() const {
    auto& v = items();
    for (pugi::xml_node c : v)
        doc_->detach(c);
    v.clear();
}

int XMLNodeCollection::Remove(const XMLNode& item) const {
    const auto& v = items();
    const auto it = std::find(v.begin(), v.end(), item.node());
    if (it == v.end()) return -1;
    const int index = int(it - v.begin());
    Delete(index);
    return index;
}
