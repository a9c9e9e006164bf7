/*
 * Builds a new document, adds the segments root and returns it typed.
 */
#include "json2xml.h"

IXMLSegmentsType Newsegments() {
    auto state = newXMLDocument();
    state->doc.append_child("segments");
    return XMLNode::documentElement<IXMLSegmentsType>(std::move(state), "segments");
}
