// xmlVelmoraSetting: the typed binding of the settings document (root `waarden` with the groups font,
// show, files, turns and footer). One handle class per element kind, IXMLWaardenType, IXMLFontType, ...:
// every value is the text of one element, reached (and created when absent) by name; Newwaarden /
// Loadwaarden make documents. Built on xmlBinding; QtCore and pugixml only, no window code.
#pragma once

#include "xmlBinding.h"

#include <cstdint>

// Text conversions of a settings value element. Integer: unreadable reads 0. Boolean: blank reads
// false, "true"/"1"/"false"/"0" as they stand, other texts through the general conversion (ASCII case
// ignored, numbers non-zero = true), which throws std::invalid_argument when it rejects the text.
// Single: blank reads 0, otherwise a number with "." (std::invalid_argument when it is not one).
class XMLSettingNode : public XMLNode {
public:
    using XMLNode::XMLNode;

protected:
    QString getValueText(const char* name) const { return getTextChild(name); }
    void setValueText(const char* name, const QString& v) const { setTextChild(name, v); }
    std::int32_t getValueInteger(const char* name) const;
    void setValueInteger(const char* name, std::int32_t v) const;
    bool getValueBoolean(const char* name) const;
    void setValueBoolean(const char* name, bool v) const;
    float getValueSingle(const char* name) const;
    void setValueSingle(const char* name, float v) const;
};

// `titel`: its own text is the title (ownText / setOwnText), the attribute `version` its version.
class IXMLTitelType : public XMLNode {
public:
    using XMLNode::XMLNode;
    QString Get_Version() const { return getString("version"); }
    void Set_Version(const QString& v) const { setString("version", v); }
};

class IXMLFontType : public XMLSettingNode {
public:
    using XMLSettingNode::XMLSettingNode;
    QString Get_Font_family() const { return getValueText("font_family"); }
    std::int32_t Get_Font_size_1() const { return getValueInteger("font_size_1"); }
    std::int32_t Get_Font_size_2() const { return getValueInteger("font_size_2"); }
    void Set_Font_family(const QString& v) const { setValueText("font_family", v); }
    void Set_Font_size_1(std::int32_t v) const { setValueInteger("font_size_1", v); }
    void Set_Font_size_2(std::int32_t v) const { setValueInteger("font_size_2", v); }
};

class IXMLShowType : public XMLSettingNode {
public:
    using XMLSettingNode::XMLSettingNode;
    bool Get_Expert_mode() const { return getValueBoolean("expert_mode"); }
    bool Get_Speakers() const { return getValueBoolean("speakers"); }
    bool Get_Words() const { return getValueBoolean("words"); }
    bool Get_Word_recog() const { return getValueBoolean("word_recog"); }
    void Set_Expert_mode(bool v) const { setValueBoolean("expert_mode", v); }
    void Set_Speakers(bool v) const { setValueBoolean("speakers", v); }
    void Set_Words(bool v) const { setValueBoolean("words", v); }
    void Set_Word_recog(bool v) const { setValueBoolean("word_recog", v); }
};

class IXMLFilesType : public XMLSettingNode {
public:
    using XMLSettingNode::XMLSettingNode;
    QString Get_File_dir() const { return getValueText("file_dir"); }
    QString Get_Style_dir() const { return getValueText("style_dir"); }
    QString Get_Style_file() const { return getValueText("style_file"); }
    bool Get_Autosave() const { return getValueBoolean("autosave"); }
    void Set_File_dir(const QString& v) const { setValueText("file_dir", v); }
    void Set_Style_dir(const QString& v) const { setValueText("style_dir", v); }
    void Set_Style_file(const QString& v) const { setValueText("style_file", v); }
    void Set_Autosave(bool v) const { setValueBoolean("autosave", v); }
};

class IXMLTurnsType : public XMLSettingNode {
public:
    using XMLSettingNode::XMLSettingNode;
    std::int32_t Get_Character_per_turn() const { return getValueInteger("character_per_turn"); }
    std::int32_t Get_Back_time() const { return getValueInteger("back_time"); }
    std::int32_t Get_Shift_time() const { return getValueInteger("shift_time"); }
    std::int32_t Get_Between_time() const { return getValueInteger("between_time"); }
    bool Get_Glue() const { return getValueBoolean("glue"); }
    void Set_Character_per_turn(std::int32_t v) const { setValueInteger("character_per_turn", v); }
    void Set_Back_time(std::int32_t v) const { setValueInteger("back_time", v); }
    void Set_Shift_time(std::int32_t v) const { setValueInteger("shift_time", v); }
    void Set_Between_time(std::int32_t v) const { setValueInteger("between_time", v); }
    void Set_Glue(bool v) const { setValueBoolean("glue", v); }
};

class IXMLFooterType : public XMLSettingNode {
public:
    using XMLSettingNode::XMLSettingNode;
    float Get_Footer_left() const { return getValueSingle("footer_left"); }
    float Get_Footer_middle() const { return getValueSingle("footer_middle"); }
    float Get_Footer_right() const { return getValueSingle("footer_right"); }
    void Set_Footer_left(float v) const { setValueSingle("footer_left", v); }
    void Set_Footer_middle(float v) const { setValueSingle("footer_middle", v); }
    void Set_Footer_right(float v) const { setValueSingle("footer_right", v); }
};

// The root `waarden`.
class IXMLWaardenType : public XMLSettingNode {
public:
    using XMLSettingNode::XMLSettingNode;
    IXMLTitelType Get_Titel() const { return childAs<IXMLTitelType>("titel"); }
    IXMLFontType Get_Font() const { return childAs<IXMLFontType>("font"); }
    IXMLShowType Get_Show() const { return childAs<IXMLShowType>("show"); }
    IXMLFilesType Get_Files() const { return childAs<IXMLFilesType>("files"); }
    bool Get_Needleman() const { return getValueBoolean("needleman"); }
    bool Get_Opening_av() const { return getValueBoolean("opening_av"); }
    IXMLTurnsType Get_Turns() const { return childAs<IXMLTurnsType>("turns"); }
    IXMLFooterType Get_Footer() const { return childAs<IXMLFooterType>("footer"); }
    void Set_Needleman(bool v) const { setValueBoolean("needleman", v); }
    void Set_Opening_av(bool v) const { setValueBoolean("opening_av", v); }
};

// A new document: declaration of version "1.0" and an empty `waarden`; nothing is written.
IXMLWaardenType Newwaarden();
// Reads a file; its document element must be `waarden` in no namespace. Throws std::runtime_error.
IXMLWaardenType Loadwaarden(const QString& fileName);
