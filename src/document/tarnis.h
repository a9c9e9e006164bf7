// tarnis: the older typed binding of an earlier, smaller form of the conversation document, kept
// beside xmlTarnis. Handle classes IXMLConversationType, IXMLTurnType, IXMLWordType, ... over the
// same XMLNode machinery; unlike xmlTarnis, an Integer attribute that is empty or not a whole number
// reads 0. It has no load or new-document entry point; its speaker and a word's texts are xmlTarnis's.
// QtCore and pugixml only; nothing in the program uses it.
#pragma once

#include "xmlTarnis.h"

class IXMLSpeakersType;
class IXMLAudioFileType;
class IXMLDialogueType;

class IXMLConversationType : public XMLNode {
public:
    using XMLNode::XMLNode;
    IXMLSpeakersType Get_Speakers() const;
    IXMLAudioFileType Get_AudioFile() const;
    IXMLDialogueType Get_Dialogue() const;
};

// The speaker element has the same six text attributes in both forms.
class IXMLSpeakerType : public IXMLSpeaker {
public:
    using IXMLSpeaker::IXMLSpeaker;
};

// The `speakers` element is itself the list of `speaker` items.
class IXMLSpeakersType : public XMLList<IXMLSpeakerType> {
public:
    IXMLSpeakersType() = default;
    IXMLSpeakersType(std::shared_ptr<XMLDocState> doc, pugi::xml_node n)
        : XMLList(std::move(doc), n, "speaker") {}
    IXMLSpeakerType Get_Speaker(int index) const { return item(index); }
};

class IXMLAudioFileType : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Filename() const { return getString("filename"); }
    QString Get_Uri() const { return getString("uri"); }
    std::int32_t Get_SampleSize() const { return getIntegerOrZero("sampleSize"); }
    std::int32_t Get_SampleRate() const { return getIntegerOrZero("sampleRate"); }
    std::int32_t Get_Duration() const { return getIntegerOrZero("duration"); }
    void Set_Filename(const QString& v) const { setString("filename", v); }
    void Set_Uri(const QString& v) const { setString("uri", v); }
    void Set_SampleSize(std::int32_t v) const { setInteger("sampleSize", v); }
    void Set_SampleRate(std::int32_t v) const { setInteger("sampleRate", v); }
    void Set_Duration(std::int32_t v) const { setInteger("duration", v); }
};

// Its text members are the current word's; its numbers are 32-bit and read leniently.
class IXMLWordType : public XMLWordTexts {
public:
    using XMLWordTexts::XMLWordTexts;
    std::int32_t Get_Nr() const { return getIntegerOrZero("nr"); }
    std::int32_t Get_StartMs() const { return getIntegerOrZero("startMs"); }
    std::int32_t Get_EndMs() const { return getIntegerOrZero("endMs"); }
    std::int32_t Get_Prob() const { return getIntegerOrZero("prob"); }
    void Set_Nr(std::int32_t v) const { setInteger("nr", v); }
    void Set_StartMs(std::int32_t v) const { setInteger("startMs", v); }
    void Set_EndMs(std::int32_t v) const { setInteger("endMs", v); }
    void Set_Prob(std::int32_t v) const { setInteger("prob", v); }
};

// The `word` children of a recognition or transcription (the utterance beside them is not an item).
class IXMLWordTypeList : public XMLList<IXMLWordType> {
public:
    IXMLWordTypeList() = default;
    IXMLWordTypeList(std::shared_ptr<XMLDocState> doc, pugi::xml_node owner)
        : XMLList(std::move(doc), owner, "word") {}
    IXMLWordType Get_Item(int index) const { return item(index); }
};

// What recognition and transcription share in this form: an Integer id, the utterance and the words.
class XMLWordsOwnerType : public XMLNode {
public:
    using XMLNode::XMLNode;
    std::int32_t Get_Id() const { return getIntegerOrZero("id"); }
    QString Get_Utterance() const { return getTextChild("utterance"); }
    IXMLWordTypeList Get_Word() const { return IXMLWordTypeList(doc_, node_); }
    void Set_Id(std::int32_t v) const { setInteger("id", v); }
    void Set_Utterance(const QString& v) const { setTextChild("utterance", v); }
};

class IXMLRecognitionType : public XMLWordsOwnerType {
public:
    using XMLWordsOwnerType::XMLWordsOwnerType;
};

class IXMLTranscriptionType : public XMLWordsOwnerType {
public:
    using XMLWordsOwnerType::XMLWordsOwnerType;
};

class IXMLTurnType : public XMLNode {
public:
    using XMLNode::XMLNode;
    std::int32_t Get_Id() const { return getIntegerOrZero("id"); }
    std::int32_t Get_SequenceNr() const { return getIntegerOrZero("sequenceNr"); }
    std::int32_t Get_StartTime() const { return getIntegerOrZero("startTime"); }
    std::int32_t Get_EndTime() const { return getIntegerOrZero("endTime"); }
    QString Get_SpeakerId() const { return getString("speakerId"); }
    IXMLRecognitionType Get_Recognition() const { return childAs<IXMLRecognitionType>("recognition"); }
    IXMLTranscriptionType Get_Transcription() const {
        return childAs<IXMLTranscriptionType>("transcription");
    }
    void Set_Id(std::int32_t v) const { setInteger("id", v); }
    void Set_SequenceNr(std::int32_t v) const { setInteger("sequenceNr", v); }
    void Set_StartTime(std::int32_t v) const { setInteger("startTime", v); }
    void Set_EndTime(std::int32_t v) const { setInteger("endTime", v); }
    void Set_SpeakerId(const QString& v) const { setString("speakerId", v); }
};

// The `dialogue` element is itself the list of `turn` items.
class IXMLDialogueType : public XMLList<IXMLTurnType> {
public:
    IXMLDialogueType() = default;
    IXMLDialogueType(std::shared_ptr<XMLDocState> doc, pugi::xml_node n)
        : XMLList(std::move(doc), n, "turn") {}
    QString Get_Language() const { return getString("language"); }
    IXMLTurnType Get_Turn(int index) const { return item(index); }
    void Set_Language(const QString& v) const { setString("language", v); }
};

inline IXMLSpeakersType IXMLConversationType::Get_Speakers() const {
    return childAs<IXMLSpeakersType>("speakers");
}
inline IXMLAudioFileType IXMLConversationType::Get_AudioFile() const {
    return childAs<IXMLAudioFileType>("audioFile");
}
inline IXMLDialogueType IXMLConversationType::Get_Dialogue() const {
    return childAs<IXMLDialogueType>("dialogue");
}
