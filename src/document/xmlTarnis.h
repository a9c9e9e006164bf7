// xmlTarnis: the typed binding of the conversation document (root `conversation`, speakers, audioFile,
// dialogue of turns with recognition and transcription words). One handle class per element kind,
// IXMLTurn, IXMLWord, ...: value types sharing ownership of their document, whose getters create what
// they reach. Newconversation / Loadconversation make documents. QtCore and pugixml only.
#pragma once

#include "xmlBinding.h"

// Declared ahead because IXMLConversation returns these handles before their classes are complete;
// its four child getters are defined at the end of the file for that reason.
class IXMLNarrativeInfo;
class IXMLSpeakers;
class IXMLSpeaker;
class IXMLAudioFile;
class IXMLDialogue;
class IXMLTurn;
class IXMLRecognition;
class IXMLTranscription;
class IXMLWord;
class IXMLWordList;
class IXMLString_List;

// The handle on the root element: its scalar members go through the XMLNode string and number
// accessors, and its four children come back as typed handles through childAs.
class IXMLConversation : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Id() const { return getString("id"); }
    QString Get_Source() const { return getString("source"); }
    QString Get_StartDateTime() const { return getString("startDateTime"); }
    // Duration is a float here and on audioFile, while turn times are 32-bit integers and word
    // times 64-bit.
    float Get_Duration() const { return getSingle("duration"); }
    QString Get_Version() const { return getString("version"); }
    IXMLNarrativeInfo Get_NarrativeInfo() const;
    IXMLSpeakers Get_Speakers() const;
    IXMLAudioFile Get_AudioFile() const;
    IXMLDialogue Get_Dialogue() const;
    // Setters are const like the getters: they change the shared document, not the handle's own
    // members.
    void Set_Id(const QString& v) const { setString("id", v); }
    void Set_Source(const QString& v) const { setString("source", v); }
    void Set_StartDateTime(const QString& v) const { setString("startDateTime", v); }
    void Set_Duration(float v) const { setSingle("duration", v); }
    void Set_Version(const QString& v) const { setString("version", v); }
    // Writes the whole document this root belongs to (unformatted, UTF-8 with byte-order mark).
    void SaveToFile(const QString& fileName) const;
};

// Name and description beside an id, the same three string members a speaker starts with.
class IXMLNarrativeInfo : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Id() const { return getString("id"); }
    QString Get_Name() const { return getString("name"); }
    QString Get_Description() const { return getString("description"); }
    void Set_Id(const QString& v) const { setString("id", v); }
    void Set_Name(const QString& v) const { setString("name", v); }
    void Set_Description(const QString& v) const { setString("description", v); }
};

// One speaker item of the speakers list; all six members are strings, role and sex included.
class IXMLSpeaker : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Id() const { return getString("id"); }
    QString Get_Name() const { return getString("name"); }
    QString Get_Description() const { return getString("description"); }
    QString Get_Role() const { return getString("role"); }
    QString Get_Sex() const { return getString("sex"); }
    QString Get_Context() const { return getString("context"); }
    void Set_Id(const QString& v) const { setString("id", v); }
    void Set_Name(const QString& v) const { setString("name", v); }
    void Set_Description(const QString& v) const { setString("description", v); }
    void Set_Role(const QString& v) const { setString("role", v); }
    void Set_Sex(const QString& v) const { setString("sex", v); }
    void Set_Context(const QString& v) const { setString("context", v); }
};

// The `speakers` element is itself the list of `speaker` items.
class IXMLSpeakers : public XMLList<IXMLSpeaker> {
public:
    IXMLSpeakers() = default;
    // Passes speaker to XMLList as the name of each item under the speakers element.
    IXMLSpeakers(std::shared_ptr<XMLDocState> doc, pugi::xml_node n)
        : XMLList(std::move(doc), n, "speaker") {}
    // Index access goes through XMLList::item, so the rules on the index are those of the base.
    IXMLSpeaker Get_Speaker(int index) const { return item(index); }
};

// Sample size, rate and track count are 32-bit integers and duration a float; filename and uri are
// kept as separate strings.
class IXMLAudioFile : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Id() const { return getString("id"); }
    QString Get_Filename() const { return getString("filename"); }
    QString Get_Uri() const { return getString("uri"); }
    float Get_Duration() const { return getSingle("duration"); }
    QString Get_Coding() const { return getString("coding"); }
    std::int32_t Get_SampleSize() const { return getInteger("sampleSize"); }
    std::int32_t Get_SampleRate() const { return getInteger("sampleRate"); }
    std::int32_t Get_NrOfTracks() const { return getInteger("nrOfTracks"); }
    void Set_Id(const QString& v) const { setString("id", v); }
    void Set_Filename(const QString& v) const { setString("filename", v); }
    void Set_Uri(const QString& v) const { setString("uri", v); }
    void Set_Duration(float v) const { setSingle("duration", v); }
    void Set_Coding(const QString& v) const { setString("coding", v); }
    void Set_SampleSize(std::int32_t v) const { setInteger("sampleSize", v); }
    void Set_SampleRate(std::int32_t v) const { setInteger("sampleRate", v); }
    void Set_NrOfTracks(std::int32_t v) const { setInteger("nrOfTracks", v); }
};

// The `alt` texts of a word.
class IXMLString_List : public XMLNodeCollection {
public:
    IXMLString_List() = default;
    // The collection is rooted at the word element itself, so alt items are direct children of the
    // word.
    IXMLString_List(std::shared_ptr<XMLDocState> doc, pugi::xml_node word)
        : XMLNodeCollection(std::move(doc), word, "alt") {}
    // Add appends and Insert places at an index; both set the new item's own text and return the
    // item node.
    XMLNode Add(const QString& value) const;
    XMLNode Insert(int index, const QString& value) const;
    QString Get_Item(int index) const; // an item without text is an error
};

// The text members a word has in this document and in the older form of tarnis.
class XMLWordTexts : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Prefix() const { return getString("prefix"); }
    QString Get_Postfix() const { return getString("postfix"); }
    QString Get_Non_verbal() const { return getString("non-verbal"); }
    QString Get_Speaker() const { return getString("speaker"); }
    // Text alone goes through the text-child accessors, as utterance does on recognition and
    // transcription; the other four members use the string accessors.
    QString Get_Text() const { return getTextChild("text"); }
    void Set_Prefix(const QString& v) const { setString("prefix", v); }
    void Set_Postfix(const QString& v) const { setString("postfix", v); }
    void Set_Non_verbal(const QString& v) const { setString("non-verbal", v); }
    void Set_Speaker(const QString& v) const { setString("speaker", v); }
    void Set_Text(const QString& v) const { setTextChild("text", v); }
};

// A word of either list: number, times and probability on top of the shared text members.
class IXMLWord : public XMLWordTexts {
public:
    using XMLWordTexts::XMLWordTexts;
    std::int32_t Get_Nr() const { return getInteger("nr"); }
    // Start and end are 64-bit milliseconds, read and written with the Int64 accessors.
    std::int64_t Get_StartMs() const { return getInt64("startMs"); }
    std::int64_t Get_EndMs() const { return getInt64("endMs"); }
    std::int32_t Get_Prob() const { return getInteger("prob"); }
    // A new list handle on this word's node at each call, sharing the same document.
    IXMLString_List Get_Alt() const { return IXMLString_List(doc_, node_); }
    void Set_Nr(std::int32_t v) const { setInteger("nr", v); }
    void Set_StartMs(std::int64_t v) const { setInt64("startMs", v); }
    void Set_EndMs(std::int64_t v) const { setInt64("endMs", v); }
    void Set_Prob(std::int32_t v) const { setInteger("prob", v); }
};

// The `word` children of a recognition or transcription (the utterance beside them is not an item).
class IXMLWordList : public XMLList<IXMLWord> {
public:
    IXMLWordList() = default;
    // Recognition and transcription each build this list on their own node, so each list counts
    // only the words of its own owner.
    IXMLWordList(std::shared_ptr<XMLDocState> doc, pugi::xml_node owner)
        : XMLList(std::move(doc), owner, "word") {}
    // The same item lookup as the other lists, typed as IXMLWord.
    IXMLWord Get_Item(int index) const { return item(index); }
};

class IXMLRecognition : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Id() const { return getString("id"); }
    QString Get_Utterance() const { return getTextChild("utterance"); }
    // The recognition's words, as a list handle on the recognition node itself.
    IXMLWordList Get_Word() const { return IXMLWordList(doc_, node_); }
    void Set_Id(const QString& v) const { setString("id", v); }
    void Set_Utterance(const QString& v) const { setTextChild("utterance", v); }
};

class IXMLTranscription : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Id() const { return getString("id"); }
    QString Get_Transcriber() const { return getString("transcriber"); }
    QString Get_TranscribedDateTime() const { return getString("transcribedDateTime"); }
    QString Get_Utterance() const { return getTextChild("utterance"); }
    // Built as in IXMLRecognition: a list over this transcription's own word children.
    IXMLWordList Get_Word() const { return IXMLWordList(doc_, node_); }
    void Set_Id(const QString& v) const { setString("id", v); }
    void Set_Transcriber(const QString& v) const { setString("transcriber", v); }
    void Set_TranscribedDateTime(const QString& v) const { setString("transcribedDateTime", v); }
    void Set_Utterance(const QString& v) const { setTextChild("utterance", v); }
};

// A turn keeps its times as 32-bit integers, unlike the 64-bit millisecond times of its words; its
// two word lists hang under the recognition and transcription children.
class IXMLTurn : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Id() const { return getString("id"); }
    // sequenceNr is a stored value, apart from the turn's index in the dialogue list.
    std::int32_t Get_SequenceNr() const { return getInteger("sequenceNr"); }
    std::int32_t Get_StartTime() const { return getInteger("startTime"); }
    std::int32_t Get_EndTime() const { return getInteger("endTime"); }
    QString Get_SpeakerId() const { return getString("speakerId"); }
    // childAs gives the named child as a typed handle; recognition and transcription each carry
    // their own utterance and word list.
    IXMLRecognition Get_Recognition() const { return childAs<IXMLRecognition>("recognition"); }
    IXMLTranscription Get_Transcription() const { return childAs<IXMLTranscription>("transcription"); }
    void Set_Id(const QString& v) const { setString("id", v); }
    void Set_SequenceNr(std::int32_t v) const { setInteger("sequenceNr", v); }
    void Set_StartTime(std::int32_t v) const { setInteger("startTime", v); }
    void Set_EndTime(std::int32_t v) const { setInteger("endTime", v); }
    void Set_SpeakerId(const QString& v) const { setString("speakerId", v); }
};

// The `dialogue` element is itself the list of `turn` items.
class IXMLDialogue : public XMLList<IXMLTurn> {
public:
    IXMLDialogue() = default;
    IXMLDialogue(std::shared_ptr<XMLDocState> doc, pugi::xml_node n) : XMLList(std::move(doc), n, "turn") {}
    // XMLList offers getString and setString as well, so the dialogue element keeps a language of
    // its own beside its turn items.
    QString Get_Language() const { return getString("language"); }
    IXMLTurn Get_Turn(int index) const { return item(index); }
    void Set_Language(const QString& v) const { setString("language", v); }
};

// Defined here, after every handle class is complete, because the return types need complete
// classes; inline keeps the header usable from several source files.
inline IXMLNarrativeInfo IXMLConversation::Get_NarrativeInfo() const {
    return childAs<IXMLNarrativeInfo>("narrativeInfo");
}
inline IXMLSpeakers IXMLConversation::Get_Speakers() const {
    return childAs<IXMLSpeakers>("speakers");
}
inline IXMLAudioFile IXMLConversation::Get_AudioFile() const {
    return childAs<IXMLAudioFile>("audioFile");
}
// The dialogue child comes back as the list of turns, ready for Get_Turn.
inline IXMLDialogue IXMLConversation::Get_Dialogue() const {
    return childAs<IXMLDialogue>("dialogue");
}

// A new document: declaration of version "1.0" and an empty `conversation`; nothing is written.
IXMLConversation Newconversation();
// Reads a file; its document element must be `conversation` in no namespace. Throws std::runtime_error.
IXMLConversation Loadconversation(const QString& fileName);
