/*
 * Reads the JSON output of several speech recognisers into the segments document bronSegmenten.
 * leesWhisperJSON makes a TJsonLezer from the text's UTF-8 bytes and lexes it once. PadMaker turns
 * the parser's SAX events into tokens with dotted paths such as segments[0].words[2].start, and
 * verken collects the distinct key names into jsonBoom and keeps the tokens a reader can use.
 * bepaalBron then picks the kind from those names. leesVolgens replays the kept tokens through
 * that kind's LeesWijze table, matching each token's path to a field. The readers share the
 * file-level state below, so detection must run before reading.
 */
#include "parseWhisperJSON2XML.h"

#include "defWaves.h"
#include "xmlScanner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

// The document being filled; leesVolgens replaces it with a fresh one on each read.
IXMLSegmentsType bronSegmenten;
IXMLSegmentsType turnSegmenten;
// deBronSegment and deBronWoord are the segment and word now receiving fields. They stay empty
// handles while no matching object is open, and leesToken tests them before storing anything.
IXMLSegmentType deBronSegment;
IXMLWordsType deBronWoord;
IXMLSegmentType deTurnSegment;
IXMLWordsType deTurnWoord;
std::vector<int> turnEersteBron;
// Made on first use by a reader that keeps speakers: sorted, with duplicates ignored and case
// sensitivity off.
std::unique_ptr<tekst::TStringList> sprekerLijst;
// Number of speaker designations in the list after the last read that keeps speakers.
std::int32_t aantalLijstSprekers = 0;
QString bronNaam;
// The detected kind number from 1 to 6, or -1 when bepaalBron finds none.
std::int32_t bronSoort = 0;
// Distinct key names in the order first seen. It is empty when the last exploration failed, so
// every key lookup then fails.
std::optional<QStringList> jsonBoom;
// The lezer of the current text; leesWhisperJSON reuses it only while it still reports itself new.
std::unique_ptr<TJsonLezer> jsonLezer;

namespace {

using Soort = TJsonLezer::Soort;

// The parser's message without its exception id and its own position, which counts bytes:
// "[json.exception.parse_error.101] parse error at line 1, column 5: why" gives "why".
std::string alleenReden(std::string s) {
    const std::pair<std::string_view, std::string_view> voorvoegsels[] = {{"[json.exception.", "] "},
                                                                          {"parse error at line ", ": "}};
    // The prefixes come off in order, the second from what the first left. A text that does not
    // start with a prefix keeps it, so a message without the exception id still loses its position
    // part.
    for (const auto& [begin, tot] : voorvoegsels) {
        const std::size_t p = s.find(tot);
        if (s.rfind(begin, 0) == 0 && p != std::string::npos) s.erase(0, p + tot.size());
    }
    return s;
}

// The SAX events of nlohmann-json turned into tokens with paths. The path of a value is built when the
// value begins; an object's end token carries the object's own path.
class PadMaker {
public:
    // bijToken_ is held by reference, so the callable must outlive the maker, as it does in each
    // caller here.
    explicit PadMaker(const TJsonLezer::BijToken& bijToken) : bijToken_(bijToken) {}

    std::size_t plek = 0; // the characters read, in bytes, when the text stopped being JSON
    std::string reden;    // why, without the parser's own position (it counts bytes)

    bool null() { return waarde(Soort::Null); }
    bool boolean(bool) { return waarde(Soort::Waarheid); }
    // Whole numbers, signed or unsigned, arrive as Geheel with their value widened to long double.
    bool number_integer(std::int64_t v) { return waarde(Soort::Geheel, static_cast<long double>(v)); }
    bool number_unsigned(std::uint64_t v) { return waarde(Soort::Geheel, static_cast<long double>(v)); }
    bool number_float(double v, const std::string&) { return waarde(Soort::Getal, v); }
    bool string(std::string& v) { return waarde(Soort::Tekst, 0, v); }
    bool binary(nlohmann::json::binary_t&) { return waarde(Soort::Null); }
    bool start_object(std::size_t) { return begin(Soort::BeginObject, false); }
    bool start_array(std::size_t) { return begin(Soort::BeginArray, true); }
    bool end_object() { return eind(Soort::EindObject); }
    bool end_array() { return eind(Soort::EindArray); }
    // A key cuts the path back to its object's own path and appends the name. In the top-level
    // object, "segments" gives the path segments; inside segments[0], start gives
    // segments[0].start. The Naam token carries that path and has the name as its text.
    bool key(std::string& naam) {
        pad_.resize(niveaus_.back().basis);
        if (!pad_.empty()) pad_ += '.';
        pad_ += naam;
        meld(Soort::Naam, 0, naam);
        return true;
    }
    // Returning false stops sax_parse, which then returns false; the position and reason stay for
    // waar.
    bool parse_error(std::size_t positie, const std::string& laatst, const nlohmann::detail::exception& e) {
        plek = positie;
        reden = alleenReden(e.what());
        // The token last read may be kilobytes of the input.
        const std::string gelezen = "; last read: '" + laatst + '\'';
        const std::string kort = tekst::quoteInput(QString::fromUtf8(laatst)).toStdString();
        if (const std::size_t p = reden.find(gelezen); p != std::string::npos)
            reden.replace(p, gelezen.size(), "; last read: '" + kort + '\'');
        return false;
    }
    // "line L, column C: why" of the text that was read.
    std::string waar(const QByteArray& bron) const {
        // plek counts the bytes read, so plek - 1 is the offset of the last byte read, and that is
        // the offset handed to positionOf.
        return positionOf(bron, qsizetype(plek) - 1).toStdString() + ": " + reden;
    }

private:
    // One open container: whether it is an array, the length of its own path and, for arrays, the
    // index of the next item.
    struct Niveau {
        bool lijst;
        std::size_t basis; // length of the container's own path
        std::int64_t index;
    };

    void meld(Soort soort, long double getal = 0, std::string_view tekst = {}) {
        bijToken_(TJsonLezer::Token{soort, pad_, getal, tekst});
    }
    // Sets the path of a value that begins now: an array item gets its position.
    void beginWaarde() {
        if (niveaus_.empty()) return;
        const Niveau& n = niveaus_.back();
        if (!n.lijst) return; // the key set it
        // Example: in the array segments (basis 8), the item with index 0 gets segments[0]. A
        // top-level value has no open level and keeps the empty path.
        pad_.resize(n.basis);
        pad_ += '[';
        pad_ += std::to_string(n.index);
        pad_ += ']';
    }
    void eindWaarde() {
        // The index advances only after the whole value, nested containers included, so an array
        // item's path stays fixed while its contents are reported.
        if (!niveaus_.empty() && niveaus_.back().lijst) ++niveaus_.back().index;
    }
    bool waarde(Soort soort, long double getal = 0, std::string_view tekst = {}) {
        beginWaarde();
        meld(soort, getal, tekst);
        eindWaarde();
        return true;
    }
    bool begin(Soort soort, bool lijst) {
        beginWaarde();
        meld(soort);
        // The level is pushed after the begin token, so that token carries the container's path,
        // and the level's basis is that path's length.
        niveaus_.push_back({lijst, pad_.size(), 0});
        return true;
    }
    bool eind(Soort soort) {
        // Cutting back to basis before reporting gives the end token the container's own path,
        // such as segments[0] at the end of the first segment object. eindWaarde then moves the
        // enclosing array on to index 1.
        pad_.resize(niveaus_.back().basis);
        niveaus_.pop_back();
        meld(soort);
        eindWaarde();
        return true;
    }

    const TJsonLezer::BijToken& bijToken_;
    std::vector<Niveau> niveaus_;
    std::string pad_;
};

// --- The readers are one reader driven by these tables.

enum class Bron { Getal, Tekst, Tijdtekst }; // the token a field takes
// TextAlsGeenWord: the word's text unless its object gives it under ".word", in either order.
enum class Doel { Start, End, Score, Speaker, Text, TextAlsGeenWord };
// Which word distribution leesVolgens runs after reading: none, verdeelWoorden or
// verdeelWoordenZonderSpreker.
enum class Layout { Geen, MetSpreker, ZonderSpreker };

// One field: the path suffix after the segment or word path, the token kind it accepts and where
// its value goes.
struct Veld {
    const char* achtervoegsel;
    Bron bron;
    Doel doel;
};

struct LeesWijze {
    const char* lijst = "segments"; // or "lines"
    std::vector<Veld> segment{};
    std::vector<Veld> woord{}; // empty: no words are read
    bool inSeconden = true;    // the document stores seconds, else milliseconds
    long double factor = 1;    // 1000 where the JSON counts seconds and the kind stores milliseconds
    bool xxlTekst = false;     // the Faster-Whisper-XXL rules for texts
    Layout layout = Layout::Geen;
    bool sprekerLijst = false; // keeps the speaker designations (MacWhisper)
};

const Veld start{".start", Bron::Getal, Doel::Start}, end{".end", Bron::Getal, Doel::End};
const Veld text{".text", Bron::Tekst, Doel::Text}, word{".word", Bron::Tekst, Doel::Text};
const Veld textAlsWoord{".text", Bron::Tekst, Doel::TextAlsGeenWord};
const Veld speaker{".speaker", Bron::Tekst, Doel::Speaker};
const Veld score{".score", Bron::Getal, Doel::Score}, probability{".probability", Bron::Getal, Doel::Score};
// Lines give their times as hh:nn:ss,zzz texts, which veldWaarde turns into milliseconds.
const std::vector<Veld> regelVelden{{".text", Bron::Tekst, Doel::Text},
                                    {".startTime", Bron::Tijdtekst, Doel::Start},
                                    {".endTime", Bron::Tijdtekst, Doel::End},
                                    {".speakerDesignation", Bron::Tekst, Doel::Speaker}};

// A token matches a field by its path, so the order of the keys in the JSON does not matter to
// these tables.
const LeesWijze whisperX{.segment = {start, end, text, speaker}, .woord = {start, end, score, word, speaker}};
const LeesWijze surfWhisper{.segment = {start, end, text}, .woord = {start, end, probability, word}};
const LeesWijze whisper{
    .segment = {start, end, text}, .woord = {start, end, word}, .layout = Layout::MetSpreker};
// whisper-timestamped writes this kind too, with each word's text under ".text".
const LeesWijze fasterWhisperXXL{.segment = {start, end, text, speaker},
                                 .woord = {start, end, word, textAlsWoord, speaker},
                                 .inSeconden = false,
                                 .factor = 1000,
                                 .xxlTekst = true,
                                 .layout = Layout::ZonderSpreker};
// The only kind that fills the speaker list.
const LeesWijze macWhisper{.lijst = "lines",
                           .segment = regelVelden,
                           .inSeconden = false,
                           .layout = Layout::MetSpreker,
                           .sprekerLijst = true};
const LeesWijze lines{
    .lijst = "lines", .segment = regelVelden, .inSeconden = false, .layout = Layout::MetSpreker};

// The way of reading of each kind, by kind number; null for an unknown kind.
const LeesWijze* wijzeVan(std::int32_t soort) {
    // Kind numbers 1 to 6 index the table from 1, so kind 4 gives perSoort[3], which is
    // macWhisper.
    static const LeesWijze* const perSoort[] = {&whisperX,   &whisper, &surfWhisper,
                                                &macWhisper, &lines,   &fasterWhisperXXL};
    return soort >= 1 && soort <= 6 ? perSoort[soort - 1] : nullptr;
}

// A detection row: the kind, the name bepaalBron reports and a key whose presence marks that kind.
// No row names kind 5.
struct SoortRij {
    std::int32_t soort;
    const char* naam;
    const char* sleutel;
};
// In the order of detection.
const SoortRij soorten[] = {{1, "WhisperX", "word_segments"},
                            {3, "SURF Whisper", "trace_id"},
                            {6, "Faster-Whisper-XXL", "avg_logprob"},
                            {2, "Whisper", "seek"},
                            {4, "MacWhisper", "lines"}};

// For Faster-Whisper-XXL segment texts: a text containing "[" has each "]: " turned into "] ", so
// "[A]: Hi" becomes "[A] Hi". Any other text is trimmed and given one leading blank, so "  Hi "
// becomes " Hi".
QString xxlSegmentTekst(QString t) {
    if (t.contains(u'[')) return t.replace(QStringLiteral("]: "), QStringLiteral("] "));
    return u' ' + tekst::trim(t);
}

// Word texts are trimmed only when they contain "["; other word texts keep their blanks.
QString xxlWoordTekst(const QString& t) {
    return t.contains(u'[') ? tekst::trim(t) : t;
}

// The paths one reader waits for, rebuilt at object boundaries only.
class Paden {
public:
    // Starts at segment 0 and word 0.
    explicit Paden(const LeesWijze& w) : w_(w) { zetSegment(); }

    // The current segment and word paths, and the full path of each field, kept in the order of
    // the table's fields so that one index pairs a path with its Veld.
    std::string segment, woord;
    bool woordActief = false; // no word path before the first segment
    bool wordGelezen = false; // the current word object gave its text under ".word"
    std::vector<std::string> segmentVelden, woordVelden;

    void volgendSegment() {
        ++i_;
        zetSegment();
    }
    // Called when a segment object begins. Word paths go live only if the kind reads words, and
    // word numbering restarts at 0.
    void eersteWoord() {
        woordActief = !w_.woord.empty();
        j_ = 0;
        zetWoord();
    }
    void volgendWoord() {
        ++j_;
        zetWoord();
    }

private:
    static void zetVelden(std::vector<std::string>& paden, const std::string& basis,
                          const std::vector<Veld>& velden) {
        paden.clear();
        for (const Veld& v : velden)
            paden.push_back(basis + v.achtervoegsel);
    }
    // Example: with lijst segments and i_ 3, segment is segments[3], its fields are
    // segments[3].start and so on, and woord is segments[3].words[0].
    void zetSegment() {
        segment = std::string(w_.lijst) + '[' + std::to_string(i_) + ']';
        zetVelden(segmentVelden, segment, w_.segment);
        j_ = 0;
        zetWoord();
    }
    void zetWoord() {
        woord = segment + ".words[" + std::to_string(j_) + ']';
        zetVelden(woordVelden, woord, w_.woord);
    }

    const LeesWijze& w_;
    int i_ = 0, j_ = 0;
};

// Numbers are scaled and formatted, so 1.234 s with factor 1000 gives "1234". Time texts such as
// 00:01:02,500 become "62500". Text fields take the token's text.
QString veldWaarde(const Veld& v, const TJsonLezer::Token& t, const LeesWijze& w) {
    switch (v.bron) {
    case Bron::Getal:
        return tekst::formatGeneral(t.getal * w.factor, 15);
    case Bron::Tijdtekst:
        return tijdNaarMs(t.waardeTekst());
    case Bron::Tekst:
        break;
    }
    return t.waardeTekst();
}

// Number fields accept only number tokens, and text or time fields accept only text tokens.
bool past(const Veld& v, const TJsonLezer::Token& t) {
    return v.bron == Bron::Getal ? t.isGetal() : t.soort == Soort::Tekst;
}

// With the speaker list on, each designation is also added to it, and the list ignores repeats.
void zetSegmentVeld(const Veld& v, const QString& waarde, const LeesWijze& w) {
    const IXMLDetekstType d = deBronSegment.Get_Detekst();
    switch (v.doel) {
    case Doel::Start:
        d.Set_Start(waarde);
        break;
    case Doel::End:
        d.Set_End(waarde);
        break;
    case Doel::Score:
    case Doel::TextAlsGeenWord:
        break; // segments have no score, and their text is always their own
    case Doel::Speaker:
        d.Set_Speaker(waarde);
        if (w.sprekerLijst) sprekerLijst->Add(waarde);
        break;
    case Doel::Text:
        d.setOwnText(w.xxlTekst ? xxlSegmentTekst(waarde) : waarde);
        break;
    }
}

void zetWoordVeld(const Veld& v, const QString& waarde, const LeesWijze& w, bool& wordGelezen) {
    switch (v.doel) {
    case Doel::Start:
        deBronWoord.Set_Start(waarde);
        break;
    case Doel::End:
        deBronWoord.Set_End(waarde);
        break;
    case Doel::Score:
        deBronWoord.Set_Score(waarde);
        break;
    case Doel::Speaker:
        deBronWoord.Set_Speaker(waarde);
        break;
    case Doel::Text:
    case Doel::TextAlsGeenWord:
        // This makes .word win in either order. If .text comes first it is stored and then
        // overwritten by .word. If .word comes first it sets wordGelezen, and the later .text is
        // skipped. The flag is reset at each word object.
        if (v.doel == Doel::TextAlsGeenWord && wordGelezen) break;
        wordGelezen = wordGelezen || v.doel == Doel::Text;
        deBronWoord.setOwnText(w.xxlTekst ? xxlWoordTekst(waarde) : waarde);
        break;
    }
}

// Stores a value found at one of the field paths; false when the token is at none of them.
template <typename Zet>
bool neemVeld(const TJsonLezer::Token& t, const std::vector<std::string>& paden,
              const std::vector<Veld>& velden, const LeesWijze& w, Zet zet) {
    // A matching path ends the search even when the token's kind does not fit, so such a value is
    // neither stored nor offered to the word fields.
    for (size_t k = 0; k < paden.size(); ++k) {
        // Paths compare without regard to ASCII case, so Segments[0].Start also matches.
        if (!tekst::sameText(t.pad, std::string_view(paden[k]))) continue;
        if (past(velden[k], t)) zet(velden[k], veldWaarde(velden[k], t, w), w);
        return true;
    }
    return false;
}

// Object boundaries at the expected paths advance the reader. Values go first to the segment's
// fields, then to the current word's fields.
void leesToken(const TJsonLezer::Token& t, Paden& p, const LeesWijze& w) {
    auto op = [&t](const std::string& pad) { return tekst::sameText(t.pad, std::string_view(pad)); };
    switch (t.soort) {
    case Soort::BeginObject:
        if (op(p.segment)) {
            // A new segment empties the current word, so no word field is written until this
            // segment's first word object opens.
            deBronSegment = bronSegmenten.Add();
            deBronWoord = IXMLWordsType();
            p.eersteWoord();
        } else if (p.woordActief && op(p.woord)) {
            deBronWoord = deBronSegment.Get_Words().Add();
            p.wordGelezen = false;
        }
        break;
    case Soort::EindObject:
        // The end token carries the object's own path, so this matches only when the segment or
        // word object itself closes, not an object nested inside it.
        if (op(p.segment))
            p.volgendSegment();
        else if (p.woordActief && op(p.woord))
            p.volgendWoord();
        break;
    case Soort::Geheel:
    case Soort::Getal:
    case Soort::Tekst:
        // Values are taken only once a segment is open.
        if (deBronSegment && neemVeld(t, p.segmentVelden, w.segment, w, zetSegmentVeld)) break;
        if (deBronWoord) {
            const auto zet = [&p](const Veld& v, const QString& waarde, const LeesWijze& wijze) {
                zetWoordVeld(v, waarde, wijze, p.wordGelezen);
            };
            neemVeld(t, p.woordVelden, w.woord, w, zet);
        }
        break;
    default:
        break;
    }
}

// A token that some reader may take: an object boundary or a value under a top-level "segments" or
// "lines" array. Every path a reader waits for begins so.
bool kanGelezenWorden(const TJsonLezer::Token& t) {
    if (t.soort == Soort::BeginObject || t.soort == Soort::EindObject || t.isGetal() ||
        t.soort == Soort::Tekst) {
        // The match is at the start of the path only and ignores ASCII case. Array boundaries and
        // key names are never kept.
        for (std::string_view lijst : {std::string_view("segments["), std::string_view("lines[")})
            if (tekst::sameText(t.pad.substr(0, lijst.size()), lijst)) return true;
    }
    return false;
}

// Resets the shared state, replays the lezer's tokens through leesToken and then runs the kind's
// word distribution. It returns true unless an exception leaves it.
bool leesVolgens(const LeesWijze& w) {
    if (w.sprekerLijst) {
        if (!sprekerLijst)
            sprekerLijst = std::make_unique<tekst::TStringList>(true, tekst::TStringList::Dupes::Ignore);
        sprekerLijst->Clear();
        aantalLijstSprekers = 0;
    }
    bronSegmenten = Newsegments();
    deBronSegment = IXMLSegmentType();
    deBronWoord = IXMLWordsType();
    Paden paden(w);
    if (jsonLezer) jsonLezer->lees([&](const TJsonLezer::Token& t) { leesToken(t, paden, w); });
    if (w.layout == Layout::MetSpreker) verdeelWoorden(w.inSeconden);
    if (w.layout == Layout::ZonderSpreker) verdeelWoordenZonderSpreker();
    // Counted after reading, so repeated designations count once.
    if (w.sprekerLijst) aantalLijstSprekers = sprekerLijst->Count();
    return true;
}

} // namespace

// Number tokens give their general format with 15 digits; other tokens decode their bytes as
// UTF-8.
QString TJsonLezer::Token::waardeTekst() const {
    if (isGetal()) return tekst::formatGeneral(getal, 15);
    return QString::fromUtf8(tekst.data(), qsizetype(tekst.size()));
}

// One parse hands every token to bijToken and keeps the tokens bewaar accepts. Paths and texts are
// appended to two buffers, and each record holds offsets and lengths into them, because growing a
// buffer would move its characters. The source bytes are dropped afterwards. On failure the kept
// tokens are dropped too, so lees then has nothing to replay.
bool TJsonLezer::verken(const BijToken& bijToken, const std::function<bool(const Token&)>& bewaar) {
    nieuw_ = false;
    bewaard_.clear();
    padData_.clear();
    tekstData_.clear();
    const BijToken houd = [&](const Token& t) {
        bijToken(t);
        if (!bewaar(t)) return;
        bewaard_.push_back({t.soort, std::uint32_t(padData_.size()), std::uint32_t(t.pad.size()),
                            std::uint32_t(tekstData_.size()), std::uint32_t(t.tekst.size()), t.getal});
        padData_ += t.pad;
        tekstData_ += t.tekst;
    };
    PadMaker maker(houd);
    verkend_ = nlohmann::json::sax_parse(bron_.constData(), bron_.constData() + bron_.size(), &maker);
    bron_.clear();
    if (!verkend_) bewaard_.clear();
    return verkend_;
}

// After a successful verken, it replays the kept tokens once, rebuilding views into the buffers,
// and then frees them. Otherwise it parses the text still held and throws std::runtime_error with
// line, column and reason when that text is not JSON. Either way nothing is left for a second
// call.
void TJsonLezer::lees(const BijToken& bijToken) {
    nieuw_ = false;
    if (verkend_) {
        for (const Bewaard& b : std::exchange(bewaard_, {}))
            bijToken({b.soort, std::string_view(padData_).substr(b.pad, b.padLengte), b.getal,
                      std::string_view(tekstData_).substr(b.tekst, b.tekstLengte)});
        padData_.clear();
        tekstData_.clear();
        return;
    }
    const QByteArray bron = std::exchange(bron_, QByteArray());
    if (bron.isEmpty()) return;
    PadMaker maker(bijToken);
    if (!nlohmann::json::sax_parse(bron.constData(), bron.constData() + bron.size(), &maker))
        throw std::runtime_error("The JSON text cannot be read: " + maker.waar(bron));
}

// Returns empty text when json parses; otherwise it returns where and why parsing stops.
QString jsonFout(const QString& json) {
    const QByteArray bron = json.toUtf8();
    const TJsonLezer::BijToken niets = [](const TJsonLezer::Token&) {};
    PadMaker maker(niets);
    if (nlohmann::json::sax_parse(bron.constData(), bron.constData() + bron.size(), &maker)) return {};
    return QString::fromStdString(maker.waar(bron));
}

// The old lezer is destroyed first, so its buffers are released before the new one is built.
void maakJsonLezer(const QString& json) {
    jsonLezer.reset();
    jsonLezer = std::make_unique<TJsonLezer>(json.toUtf8());
}

bool leesWhisperJSON(const QString& json) {
    // A lezer that still reports itself new is used as it is; otherwise a new one is made from
    // json.
    if (!jsonLezer || !jsonLezer->isNieuw()) maakJsonLezer(json);
    // The detection's pass keeps every token a reader can use, so the text is lexed once.
    QStringList namen;
    std::unordered_set<std::string> gezien;
    // Each key name is recorded once, in the order first seen.
    const auto naam = [&](const TJsonLezer::Token& t) {
        if (t.soort != Soort::Naam) return;
        std::string n(t.tekst);
        if (gezien.find(n) != gezien.end()) return;
        namen << QString::fromStdString(n);
        gezien.insert(std::move(n));
    };
    jsonBoom.reset();
    // jsonBoom is set only when the text parses. Otherwise it stays empty, no kind is found and
    // false is returned.
    if (jsonLezer->verken(naam, kanGelezenWorden)) jsonBoom = std::move(namen);
    bepaalBron();
    // The kind number picks the reader, and wijzeVan maps the same numbers to the same tables.
    switch (bronSoort) {
    case 1:
        return leesWhisperX();
    case 2:
        return leesWhisper();
    case 3:
        return leesSURFWhisper();
    case 4:
        return leesMacWhisper();
    case 5:
        return leesLines();
    case 6:
        return leesFasterWhisperXXL();
    default:
        return false;
    }
}

// Tries the rows in detection order and stops at the first whose key occurs in some name. If none
// does, the name stays Unknown and the kind stays -1. Because the test is a substring test, a key
// such as seek_offset also counts as seek.
QString bepaalBron() {
    bronNaam = QStringLiteral("Unknown");
    bronSoort = -1;
    for (const SoortRij& r : soorten) {
        if (!bevatSleutel(QString::fromLatin1(r.sleutel))) continue;
        bronNaam = QString::fromLatin1(r.naam);
        bronSoort = r.soort;
        break;
    }
    return bronNaam;
}

bool bevatSleutel(const QString& sleutel) {
    return jsonBoom && zoekSleutel(*jsonBoom, sleutel);
}

// True when the key is part of any name, using QString::contains with its default case
// sensitivity.
bool zoekSleutel(const QStringList& namen, const QString& sleutel) {
    return std::any_of(namen.begin(), namen.end(),
                       [&](const QString& naam) { return naam.contains(sleutel); });
}

bool leesWhisperX() {
    return leesVolgens(whisperX);
}
bool leesSURFWhisper() {
    return leesVolgens(surfWhisper);
}
bool leesFasterWhisperXXL() {
    return leesVolgens(fasterWhisperXXL);
}
bool leesWhisper() {
    return leesVolgens(whisper);
}
bool leesMacWhisper() {
    return leesVolgens(macWhisper);
}
bool leesLines() {
    return leesVolgens(lines);
}

// Example: 00:00:01,5 gives "1500"; a part that is not a number throws std::invalid_argument.
QString tijdNaarMs(const QString& tijd) {
    return QString::number(ParseSRTTimeMs(tijd));
}

// True for the kinds whose documents hold milliseconds, namely 4, 5 and 6; false for 1 to 3 and
// for unknown kinds.
bool tijdenInMs(std::int32_t soort) {
    const LeesWijze* w = wijzeVan(soort);
    return w && !w->inSeconden;
}
