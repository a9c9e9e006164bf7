/*
 * Holds the out-of-line members of the conversation binding: saving the document, adding,
 * inserting and reading a word's alt texts, and making or loading a document rooted at
 * conversation.
 */
#include "xmlTarnis.h"

void IXMLConversation::SaveToFile(const QString& fileName) const {
    saveXMLDocument(*doc_, fileName);
}

XMLNode IXMLString_List::Add(const QString& value) const {
    const XMLNode item(doc_, addItem());
    item.setOwnText(value);
    return item;
}

XMLNode IXMLString_List::Insert(int index, const QString& value) const {
    const XMLNode item(doc_, insertItem(index));
    item.setOwnText(value);
    return item;
}

QString IXMLString_List::Get_Item(int index) const {
    const XMLNode item(doc_, itemAt(index));
    // An alt with no child node at all, such as an empty alt element, throws rather than reading
    // as empty text.
    if (!item.node().first_child())
        throw std::runtime_error("Alternative " + std::to_string(index) + " holds no text");
    return item.ownText();
}

IXMLConversation Newconversation() {
    auto state = newXMLDocument();
    // The root must exist before documentElement looks it up by name.
    state->doc.append_child("conversation");
    return XMLNode::documentElement<IXMLConversation>(std::move(state), "conversation");
}

IXMLConversation Loadconversation(const QString& fileName) {
    return XMLNode::documentElement<IXMLConversation>(loadXMLDocument(fileName), "conversation");
}
