// json2xml: the typed binding of the segments document, the in-memory form of a recogniser's JSON:
// `segments` holding `segment` elements, each with one `detekst` (start, end, speaker and the segment's
// text) and its `words` (start, end, score, speaker and the word). Every attribute is text.
// IXMLSegmentsType is the root list; Newsegments makes a document. Never written to a file.
// Built on xmlBinding; QtCore and pugixml only.
#pragma once

#include "xmlBinding.h"

// The segment's times, speaker and text (the element's own text).
class IXMLDetekstType : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Start() const { return getString("start"); }
    QString Get_End() const { return getString("end"); }
    QString Get_Speaker() const { return getString("speaker"); }
    void Set_Start(const QString& v) const { setString("start", v); }
    void Set_End(const QString& v) const { setString("end", v); }
    void Set_Speaker(const QString& v) const { setString("speaker", v); }
};

// One word; the word itself is the element's own text.
class IXMLWordsType : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Start() const { return getString("start"); }
    QString Get_End() const { return getString("end"); }
    QString Get_Score() const { return getString("score"); }
    QString Get_Speaker() const { return getString("speaker"); }
    void Set_Start(const QString& v) const { setString("start", v); }
    void Set_End(const QString& v) const { setString("end", v); }
    void Set_Score(const QString& v) const { setString("score", v); }
    void Set_Speaker(const QString& v) const { setString("speaker", v); }
};

// The `words` children of a segment.
class IXMLWordsTypeList : public XMLList<IXMLWordsType> {
public:
    IXMLWordsTypeList() = default;
    IXMLWordsTypeList(std::shared_ptr<XMLDocState> doc, pugi::xml_node segment)
        : XMLList(std::move(doc), segment, "words") {}
    IXMLWordsType Get_Item(int index) const { return item(index); }
};

class IXMLSegmentType : public XMLNode {
public:
    using XMLNode::XMLNode;
    IXMLDetekstType Get_Detekst() const { return childAs<IXMLDetekstType>("detekst"); }
    IXMLWordsTypeList Get_Words() const { return IXMLWordsTypeList(doc_, node_); }
};

// The `segments` element is itself the list of `segment` items.
class IXMLSegmentsType : public XMLList<IXMLSegmentType> {
public:
    IXMLSegmentsType() = default;
    IXMLSegmentsType(std::shared_ptr<XMLDocState> doc, pugi::xml_node n)
        : XMLList(std::move(doc), n, "segment") {}
    IXMLSegmentType Get_Segment(int index) const { return item(index); }
};

// A new document of version "1.0" whose root is an empty `segments`.
IXMLSegmentsType Newsegments();
