/*
 * Turns the text values that XMLSettingNode stores under a name into integers, Booleans and
 * floats, and back. It also creates or loads a document whose root element is "waarden".
 * Unreadable integers become 0, while unreadable Booleans throw.
 */
#include "xmlVelmoraSetting.h"

#include "defTekst.h"

#include <stdexcept>

namespace {

// The general text-to-Boolean conversion: "true"/"false" in any ASCII case, or a number (non-zero = true).
bool generalBoolean(const QString& raw) {
    // For example, " TRUE " gives true, "2.5" gives true and "0.0" gives false. "yes" fails
    // toFloat and is rethrown with the raw text quoted.
    const QString t = tekst::trim(raw);
    if (tekst::sameText(t, QStringLiteral("true"))) return true;
    if (tekst::sameText(t, QStringLiteral("false"))) return false;
    try {
        return tekst::toFloat(t) != 0;
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("'" + tekst::quoteInput(raw).toStdString() +
                                    "' is not a valid Boolean value");
    }
}

} // namespace

// A missing, non-numeric or out-of-range value reads as 0, which cannot be told apart from a
// stored 0.
std::int32_t XMLSettingNode::getValueInteger(const char* name) const {
    try {
        return tekst::toInt32(getValueText(name));
    } catch (const std::exception&) { // not an integer, or out of range
        return 0;
    }
}

void XMLSettingNode::setValueInteger(const char* name, std::int32_t v) const {
    setValueText(name, QString::number(v));
}

// Blank text reads as false without throwing. The exact forms setValueBoolean writes are matched
// first, and anything else goes to the general conversion, which may throw.
bool XMLSettingNode::getValueBoolean(const char* name) const {
    const QString raw = getValueText(name);
    if (tekst::trim(raw).isEmpty()) return false;
    if (raw == QLatin1String("true") || raw == QLatin1String("1")) return true;
    if (raw == QLatin1String("false") || raw == QLatin1String("0")) return false;
    return generalBoolean(raw);
}

void XMLSettingNode::setValueBoolean(const char* name, bool v) const {
    setValueText(name, v ? QStringLiteral("true") : QStringLiteral("false"));
}

float XMLSettingNode::getValueSingle(const char* name) const {
    return singleFromText(getValueText(name));
}

void XMLSettingNode::setValueSingle(const char* name, float v) const {
    setValueText(name, singleToText(v));
}

// Starts an empty document with a single "waarden" root element and returns that element.
IXMLWaardenType Newwaarden() {
    auto state = newXMLDocument();
    state->doc.append_child("waarden");
    return XMLNode::documentElement<IXMLWaardenType>(std::move(state), "waarden");
}

IXMLWaardenType Loadwaarden(const QString& fileName) {
    return XMLNode::documentElement<IXMLWaardenType>(loadXMLDocument(fileName), "waarden");
}
