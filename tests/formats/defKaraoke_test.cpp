/*
 * Checks the HTML lines that maakKaraokeKop and maakKaraokeStaart build for a karaoke page. The
 * tests cover the exact head and tail text, escaping of the title and the media name, and the MIME
 * type chosen from the media file's extension. They also check that each function hands back the
 * same list object on every call, refilled each time. The last test writes two whole pages with
 * tekst::writeLines, with the head first, then a body, then the tail. A node driver then runs the
 * page script of both pages in headless Chromium, and the test is skipped when node, Chromium or
 * the Playwright package cannot be found.
 */
#include "defKaraoke.h"
#include "silentWav.h"

#include "defTekst.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Splits at every '\n' with no trimming, so each line of a raw-string literal becomes one list
// entry. Expected text can then be compared entry for entry with a built list.
QStringList lines(const char* text) {
    return QString::fromUtf8(text).split(u'\n');
}

// The <source> line of the tail made for `media`.
QString sourceLine(const QString& media) {
    // Index 6 counts from "  <br />" at 0 through the <audio> line at 5, as the expected text in
    // TailLinesExactly lays out.
    return maakKaraokeStaart(media).at(6);
}

} // namespace

TEST(defKaraoke, HeadLinesExactly) {
    // Only a reference is kept, and the list behind it is shared: a later maakKaraokeKop call
    // refills it, so `kop` must be checked before any such call.
    const QStringList& kop = maakKaraokeKop(QStringLiteral("Karaoke: talk.html"), QStringLiteral("0.3"));
    // All 29 lines must match character for character, including indentation and the conf0 to
    // conf10 colour classes. The "0.3" argument leaves no trace in these lines.
    EXPECT_EQ(kop, lines(R"(<!doctype html>
<html lang="nl">
  <head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width,initial-scale=1">
    <title>Karaoke: talk.html</title>
    <style>
      .conf0  {color: #eeeeee;}
      .conf1  {color: #dddddd;}
      .conf2  {color: #cccccc;}
      .conf3  {color: #bbbbbb;}
      .conf4  {color: #aaaaaa;}
      .conf5  {color: #999999;}
      .conf6  {color: #777777;}
      .conf7  {color: #555555;}
      .conf8  {color: #333333;}
      .conf9  {color: #222222;}
      .conf10 {color: #000000;}
      /* Typografie en layout */
      body { padding-bottom: 170px; font-family: Verdana, sans-serif; }
      h1   { font-size: 18px; line-height: 1.0; margin-bottom: 0; color: #8B0000; }
      h2   { font-size: 16px; line-height: 1.5; margin-bottom: 0; color: DarkBlue; }
      p    { font-size: 14px; }
      /* Transcript */
      #transcript { max-height: 750px; overflow-y: auto; }
      .player { padding: 0.05em 0.1em; cursor: pointer; }
      .player.active { background: yellow; text-decoration: underline; }
    </style>
  </head>)"));
}

TEST(defKaraoke, HeadIsOneListRefilledAndTitleCannotInjectMarkup) {
    const QStringList& first = maakKaraokeKop(QStringLiteral("a"), QString());
    const QStringList& second = maakKaraokeKop(QStringLiteral("Tom & \"Jerry\" <b>"), QStringLiteral("x"));
    // Both calls return one and the same list, so `first` now holds the lines of the second call
    // as well.
    EXPECT_EQ(&first, &second);
    // The line count stays 29 whatever the title holds.
    EXPECT_EQ(second.size(), 29);
    // In element text, &, < and > become entities while the double quote is kept as it is, because
    // the title is not inside an attribute.
    EXPECT_EQ(second.at(5), QStringLiteral("    <title>Tom &amp; \"Jerry\" &lt;b&gt;</title>"));
}

TEST(defKaraoke, TailLinesExactly) {
    const QStringList& staart = maakKaraokeStaart(QStringLiteral("talk.mp3"));
    // The first 14 lines run from the break through the opening <script>. The media name appears
    // once as visible text (index 2) and once as the src attribute (index 6), where "talk.mp3"
    // gives audio/mpeg.
    EXPECT_EQ(staart.mid(0, 14), lines(R"(  <br />
  <hr/>
  talk.mp3
  <hr/>
  <div class="container">
    <audio id="audioPlayer" controls preload="none">
      <source src="talk.mp3" type="audio/mpeg">
         Your browser does not support the audio element.
    </audio>
    &nbsp;<span id="displayTimer">0.0</span>
  <hr/>
  </div>

  <script>)"));
    // The last three lines close the script, the body and the document, with their own fixed
    // indentation.
    EXPECT_EQ(staart.mid(staart.size() - 3), lines("  </script>\n </body>\n</html>"));
    // The script is what lies between the 14 leading lines and the 3 closing ones. For a tail of n
    // lines, that is mid(14, n - 17).
    const QString script = staart.mid(14, staart.size() - 17).join(u'\n');
    // The script must hold its lead constant and name every element id and span attribute the page
    // uses, so that ids and attributes written by the export stay in step with it.
    for (const char* needed :
         {"LEAD = 0.5", "\"audioPlayer\"", "\"displayTimer\"", "\"transcript\"", "\"timeindex\"",
          "\"confidence\"", "\"speaker\"", "\"timestamp\"", "\"conf\"", "\"tabindex\"", "\"role\""})
        EXPECT_TRUE(script.contains(QLatin1String(needed))) << needed;
    EXPECT_FALSE(script.contains(QLatin1String("</script"))); // the script must not end early
    EXPECT_FALSE(script.contains(QLatin1String("http")));     // nothing fetched from outside
    // A call with another media name returns the same object, so from here on `staart` holds the
    // tail for b.wav.
    EXPECT_EQ(&maakKaraokeStaart(QStringLiteral("b.wav")), &staart);
}

TEST(defKaraoke, MimeTypeByExactExtension) {
    // Each pair is a media text and the type expected in its <source> line. The extension is
    // compared exactly, so ".MP3" is unknown. Only the part after the last '/' or '\\' counts, so
    // a dot in a folder name or a trailing dot gives no extension. Any name without a known
    // extension falls back to audio/wav. A file URL is read the same way, so ".mov" still gives
    // video/quicktime.
    const std::pair<const char*, const char*> cases[] = {
        {"a.wav", "audio/wav"},           {"a.m4a", "audio/mp4"},
        {"a.mp3", "audio/mpeg"},          {"a.aac", "audio/aac"},
        {"a.ogg", "audio/ogg"},           {"a.oga", "audio/ogg"},
        {"a.flac", "audio/flac"},         {"a.wma", "audio/x-ms-wma"},
        {"a.weba", "audio/webm"},         {"a.mp4", "video/mp4"},
        {"a.m4v", "video/mp4"},           {"a.mov", "video/quicktime"},
        {"a.flv", "video/x-flv"},         {"a.3gp", "video/3gpp"},
        {"a.wmv", "video/x-ms-wmv"},      {"a.webm", "video/webm"},
        {"a.avi", "video/x-msvideo"},     {"a.mpg", "video/mpeg"},
        {"a.mpeg", "video/mpeg"},         {"a.MP3", "audio/wav"}, // compared case-sensitively
        {"a.txt", "audio/wav"},           {"no extension", "audio/wav"},
        {"/home/x.y/talk", "audio/wav"}, // a dot in a folder name is no extension
        {"C:\\x.mp3\\talk", "audio/wav"}, {"file:///home/a%20b.d/talk.mov", "video/quicktime"},
        {"x.mp3.", "audio/wav"},
    };
    // None of these names holds &, <, > or a quote, so the src attribute must equal the media text
    // unchanged.
    for (auto [media, type] : cases)
        EXPECT_EQ(sourceLine(QString::fromUtf8(media)),
                  QStringLiteral("      <source src=\"%1\" type=\"%2\">")
                      .arg(QString::fromUtf8(media), QLatin1String(type)))
            << media;
}

TEST(defKaraoke, MediaTextCannotBreakThePage) {
    const QStringList& staart = maakKaraokeStaart(QStringLiteral("Tom & \"Jerry\" <x>.mp3"));
    // The name as visible text escapes &, < and >, but the quotes stay.
    EXPECT_EQ(staart.at(2), QStringLiteral("  Tom &amp; \"Jerry\" &lt;x&gt;.mp3"));
    // Inside the src attribute the double quote also becomes &quot;. The type is still taken from
    // the ".mp3" ending.
    EXPECT_EQ(staart.at(6),
              QStringLiteral(
                  "      <source src=\"Tom &amp; &quot;Jerry&quot; &lt;x&gt;.mp3\" type=\"audio/mpeg\">"));
}

// ---- The page script in headless Chromium ----

namespace {


// A page as the karaoke export lays it out: head, the given body lines, tail for `media`.
void writePage(const QString& path, const char* body, const QString& media) {
    // The title takes only the file name, not the folder, in the same form as in HeadLinesExactly.
    QStringList page =
        maakKaraokeKop(QStringLiteral("Karaoke: ") + QFileInfo(path).fileName(), QStringLiteral("0.3"));
    // The head ends at </head> and the tail closes the body, so each body literal must open <body>
    // itself.
    page << lines(body) << maakKaraokeStaart(media);
    // Writes the lines with the UTF-8 mark and '\n' endings that LineFilesRoundTripWithMark
    // expects of writeLines.
    tekst::writeLines(path, page);
}

// Word starts out of order, equal, non-numeric; one word keeps its own tab stop and role.
const char* const exportBody = R"(<body>
  <div id="transcript" style="max-height:500px; overflow-y: scroll;">
    <h1> export </h1>
    <p class="transcript">
     <span class="player conf10" conf="0.00" timestamp="12.000">twaalf</span>
     <span class="player conf10" conf="0.00" timestamp="1.000">een</span>
     <span class="player conf10" conf="0.00" timestamp="5.000">vijfA</span>
     <span class="player conf10" conf="0.00" timestamp="5.000">vijfB</span>
     <span class="player conf10" conf="0.00" timestamp="7" tabindex="-1" role="link">zeven</span>
     <span class="player conf10" conf="0.00" timestamp="10.500">tienHalf</span>
     <span class="player conf10" conf="0.00" timestamp="10.501">tienHalfPlus</span>
    </p>
   </div>)";

// A page the user edited: the optional displays, a conf and a speaker, a timestamp that is no number.
const char* const editedBody = R"(<body>
  <p>At <span id="timeindex">-</span> conf <span id="confidence">-</span> by <span id="speaker">-</span></p>
  <div id="transcript" style="max-height:500px; overflow-y: scroll;">
    <h1> bewerkt </h1>
    <p class="transcript">
     <span class="player conf10" conf="0.50" timestamp="abc">nul</span>
     <span class="player conf10" conf="0.90" timestamp="0.300" speaker="Ann">kort</span>
    </p>
   </div>)";

} // namespace

TEST(defKaraoke, PageScriptInHeadlessChromium) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString chromium = QStringLiteral("/usr/bin/chromium");
    // VELMORA_TEST_DIR is a string-literal macro, joined to the path by literal concatenation.
    const QString driver = QStringLiteral(VELMORA_TEST_DIR "/formats/defKaraoke_page.js");
    const QString playwright = QStringLiteral(VELMORA_TEST_DIR "/../tools/node_modules/playwright-core");
    // When any of the tools is absent the test is skipped rather than failed, and the message
    // names the install step.
    if (node.isEmpty() || !QFileInfo::exists(chromium) || !QFileInfo::exists(playwright))
        GTEST_SKIP() << "node, chromium or tools/node_modules missing (scripts/install-deps --test)";

    // The directory and both pages are removed when `dir` goes out of scope at the end of the
    // test.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The export page's tail points to this wav, so that page has media it can load. The edited
    // page gets a media text that names no file.
    tekst::writeFile(dir.filePath(QStringLiteral("stilte.wav")), silentWav(20000));
    const QString exportPage = dir.filePath(QStringLiteral("export.html"));
    const QString editedPage = dir.filePath(QStringLiteral("bewerkt.html"));
    writePage(exportPage, exportBody, QStringLiteral("stilte.wav"));
    writePage(editedPage, editedBody, QStringLiteral("AV-file not found"));

    QProcess run;
    // Stdout and stderr are merged, so the single readAll below holds everything the driver
    // printed, for the failure messages.
    run.setProcessChannelMode(QProcess::MergedChannels);
    // The driver gets the two page paths as its arguments, the export page first.
    run.start(node, {driver, exportPage, editedPage});
    ASSERT_TRUE(run.waitForStarted());
    // The wait allows up to 180 seconds. On timeout the process is killed so it does not outlive
    // the test, and its output is still read for the message.
    const bool finished = run.waitForFinished(180'000);
    if (!finished) run.kill();
    const QString output = QString::fromUtf8(run.readAll());
    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    // The driver reports a failed check through a nonzero exit code, and its output is printed
    // with the failure.
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
}
