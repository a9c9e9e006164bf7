/*
 * Builds the fixed opening and closing lines of an HTML karaoke page as string lists.
 * maakKaraokeKop yields the doctype, head metadata, escaped title and confidence style sheet.
 * maakKaraokeStaart yields the media line, an audio player whose source type follows the media
 * extension, and a script that highlights transcript words during playback. Both clear and refill
 * a namespace-level list, so a caller must copy one result before calling the same function again.
 * karaokeTag writes every generated opening tag, escaping attribute values through
 * tekst::escapeMarkup.
 */
#include "defKaraoke.h"

#include "defTekst.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Backing store for maakKaraokeKop; it lives for the whole program, so the returned reference
// stays valid, but its contents change on every call.
QStringList kopLijst;
// Backing store for maakKaraokeStaart, with the same lifetime and overwrite rule as kopLijst.
QStringList staartLijst;

// The part of the media text from its last "." after the last path separator; empty when there is none.
QString extensie(const QString& media) {
    // Both separators count, so Windows and URL style paths work; lastIndexOf gives -1 when one is
    // absent, so a bare name like song.mp3 has separator -1.
    const qsizetype separator = std::max(media.lastIndexOf(u'/'), media.lastIndexOf(u'\\'));
    const qsizetype dot = media.lastIndexOf(u'.');
    // A dot at or before the last separator lies in a folder name: for dir.v1/song the dot is at 3
    // and the separator at 6, so the result is empty; for C:\music\song.ogg it is .ogg.
    return dot > separator ? media.mid(dot) : QString();
}

// Compared exactly: ".MP3" matches nothing and falls back to audio/wav.
QString mimeType(const QString& extension) {
    // Searched in table order, and the first exact match wins; an empty extension matches no
    // entry.
    static const struct {
        const char* extension;
        const char* type;
    } table[] = {
        {".wav", "audio/wav"},   {".m4a", "audio/mp4"},       {".mp3", "audio/mpeg"},
        {".aac", "audio/aac"},   {".ogg", "audio/ogg"},       {".oga", "audio/ogg"},
        {".flac", "audio/flac"}, {".wma", "audio/x-ms-wma"},  {".weba", "audio/webm"},
        {".mp4", "video/mp4"},   {".m4v", "video/mp4"},       {".mov", "video/quicktime"},
        {".flv", "video/x-flv"}, {".3gp", "video/3gpp"},      {".wmv", "video/x-ms-wmv"},
        {".webm", "video/webm"}, {".avi", "video/x-msvideo"}, {".mpg", "video/mpeg"},
        {".mpeg", "video/mpeg"},
    };
    for (const auto& entry : table)
        if (extension == QLatin1String(entry.extension)) return QLatin1String(entry.type);
    // Also the result for media with no extension at all.
    return QStringLiteral("audio/wav");
}

// The head after the title: the style sheet with the eleven confidence colours, then the end of the head.
const char* const stijlRegels[] = {
    "    <style>",
    "      .conf0  {color: #eeeeee;}",
    "      .conf1  {color: #dddddd;}",
    "      .conf2  {color: #cccccc;}",
    "      .conf3  {color: #bbbbbb;}",
    "      .conf4  {color: #aaaaaa;}",
    "      .conf5  {color: #999999;}",
    "      .conf6  {color: #777777;}",
    "      .conf7  {color: #555555;}",
    "      .conf8  {color: #333333;}",
    "      .conf9  {color: #222222;}",
    "      .conf10 {color: #000000;}",
    "      /* Typografie en layout */",
    "      body { padding-bottom: 170px; font-family: Verdana, sans-serif; }",
    "      h1   { font-size: 18px; line-height: 1.0; margin-bottom: 0; color: #8B0000; }",
    "      h2   { font-size: 16px; line-height: 1.5; margin-bottom: 0; color: DarkBlue; }",
    "      p    { font-size: 14px; }",
    "      /* Transcript */",
    "      #transcript { max-height: 750px; overflow-y: auto; }",
    "      .player { padding: 0.05em 0.1em; cursor: pointer; }",
    "      .player.active { background: yellow; text-decoration: underline; }",
    "    </style>",
    "  </head>",
};

// Runs once the page has loaded: follows the player with a highlight and plays from a chosen word.
const char* const paginaScript = R"js(    window.addEventListener("load", function () {
      const LEAD = 0.5; // seconds played before a word's start
      const player = document.getElementById("audioPlayer");
      const transcript = document.getElementById("transcript");
      if (!player) return;

      function show(id, text) {
        const element = document.getElementById(id);
        if (element) element.textContent = text;
      }

      function startOf(element) {
        const seconds = Number(element.getAttribute("timestamp"));
        return Number.isFinite(seconds) ? seconds : 0;
      }

      const elements = transcript ? Array.from(transcript.querySelectorAll(".player")) : [];
      const words = elements.map(function (element, order) {
        return { element: element, start: startOf(element), order: order };
      });
      words.sort(function (a, b) {
        return a.start - b.start || a.order - b.order;
      });

      let index = 0; // running index into words, kept between time updates
      let active = null;

      function highlight(word) {
        if (word === active) return;
        if (active) active.element.classList.remove("active");
        active = word;
        word.element.classList.add("active");
        word.element.scrollIntoView({ block: "nearest", inline: "nearest" });
      }

      // The last word starting at most LEAD after the position; none before the first word.
      function follow(position) {
        if (words.length === 0) return;
        const time = position + LEAD;
        while (index + 1 < words.length && words[index + 1].start <= time) index++;
        while (index > 0 && words[index].start > time) index--;
        if (words[index].start <= time) highlight(words[index]);
      }

      function playFrom(word) {
        player.currentTime = Math.max(0, word.start - LEAD);
        const playing = player.play();
        if (playing) playing.catch(function () {});
        show("timeindex", word.start.toFixed(3));
        show("confidence", word.element.getAttribute("conf") || "");
        show("speaker", word.element.getAttribute("speaker") || "");
      }

      words.forEach(function (word) {
        const element = word.element;
        if (!element.hasAttribute("tabindex")) element.setAttribute("tabindex", "0");
        if (!element.hasAttribute("role")) element.setAttribute("role", "button");
        element.addEventListener("click", function () {
          playFrom(word);
        });
        element.addEventListener("keydown", function (event) {
          if (event.key !== "Enter" && event.key !== " ") return;
          event.preventDefault();
          playFrom(word);
        });
      });

      player.addEventListener("timeupdate", function () {
        const position = player.currentTime;
        show("displayTimer", position.toFixed(1));
        show("timeindex", position.toFixed(3));
        follow(position);
      });

      player.addEventListener("seeking", function () {
        index = 0;
        follow(player.currentTime);
      });
    });)js";

} // namespace

// For karaokeTag(2, "div", {{"class", "container"}}) the result is two blanks followed by <div
// class="container">.
QString karaokeTag(int blanks, const char* element, std::initializer_list<KaraokeAttribuut> attributes) {
    QString line = QString(blanks, u' ') + u'<' + QLatin1String(element);
    for (const KaraokeAttribuut& a : attributes) {
        line += u' ' + QLatin1String(a.name);
        // Bare attributes such as controls get no value; the others are escaped with the attribute
        // flag, so a quote in a value becomes &quot; and cannot close the attribute early.
        if (!a.bare) line += QLatin1String("=\"") + tekst::escapeMarkup(a.value, true) + u'"';
    }
    return line + u'>';
}

const QStringList& maakKaraokeKop(const QString& titel, const QString&) {
    // Clearing first makes each call return only the head lines, not those of earlier calls as
    // well.
    kopLijst.clear();
    // Only the title comes from the caller, escaped as text so markup characters in it appear
    // literally; language, charset and viewport are fixed.
    kopLijst << QStringLiteral("<!doctype html>") << karaokeTag(0, "html", {{"lang", QStringLiteral("nl")}})
             << QStringLiteral("  <head>") << karaokeTag(4, "meta", {{"charset", QStringLiteral("utf-8")}})
             << karaokeTag(4, "meta",
                           {{"name", QStringLiteral("viewport")},
                            {"content", QStringLiteral("width=device-width,initial-scale=1")}})
             << QStringLiteral("    <title>") + tekst::escapeMarkup(titel) + QStringLiteral("</title>");
    // The style lines are appended verbatim and end with the head's closing tag, so whatever the
    // caller writes next follows the head.
    for (const char* regel : stijlRegels)
        kopLijst << QLatin1String(regel);
    return kopLijst;
}

const QStringList& maakKaraokeStaart(const QString& media) {
    // The type is worked out before the list is cleared; media with no extension or an unlisted
    // one gets audio/wav.
    const QString type = mimeType(extensie(media));
    staartLijst.clear();
    // The media text appears twice: escaped as a visible line between rules, and as the src
    // attribute of the source element, escaped by karaokeTag. The ids audioPlayer and displayTimer
    // are the ones the script looks up.
    staartLijst << QStringLiteral("  <br />") << QStringLiteral("  <hr/>")
                << QStringLiteral("  ") + tekst::escapeMarkup(media) << QStringLiteral("  <hr/>")
                << karaokeTag(2, "div", {{"class", QStringLiteral("container")}})
                << karaokeTag(4, "audio",
                              {{"id", QStringLiteral("audioPlayer")},
                               {"controls", QString(), true},
                               {"preload", QStringLiteral("none")}})
                << karaokeTag(6, "source", {{"src", media}, {"type", type}})
                << QStringLiteral("         Your browser does not support the audio element.")
                << QStringLiteral("    </audio>")
                << QStringLiteral("    &nbsp;") +
                       karaokeTag(0, "span", {{"id", QStringLiteral("displayTimer")}}) +
                       QStringLiteral("0.0</span>")
                << QStringLiteral("  <hr/>") << QStringLiteral("  </div>") << QString()
                << QStringLiteral("  <script>");
    // Split at its newlines so each script line is its own entry; its leading blanks indent it
    // inside the script element. At load it sorts the .player elements under #transcript by their
    // timestamp attribute, highlights the last word starting at most half a second past the
    // playback position, moves its running index forward or back on each time update, restarts it
    // from zero on seeking, and on click, Enter or Space plays from half a second before the word.
    staartLijst << QString::fromUtf8(paginaScript).split(u'\n');
    // Closes the script, the body and the html element that the head opened.
    staartLijst << QStringLiteral("  </script>") << QStringLiteral(" </body>") << QStringLiteral("</html>");
    return staartLijst;
}
