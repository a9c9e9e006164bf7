/*
 * Tests how TLeesFile reads and writes text files, using files made in a temporary folder. Reading
 * drops a UTF-8 BOM, follows UTF-16 and UTF-32 BOMs, splits lines at CR, LF or CRLF and trims each
 * line. It sets deNaam to the file name without its last suffix. A missing file or a folder leaves
 * the lines already held and an empty name. Writing puts a UTF-8 BOM first and an LF after every
 * line.
 */
#include "printQString.h"
#include "uLeesFile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes the raw bytes without any conversion and returns the path. A failed open is recorded as a
// test failure instead of throwing.
QString schrijf(const QTemporaryDir& map, const QString& naam, const QByteArray& bytes) {
    const QString pad = map.filePath(naam);
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return pad;
}

QByteArray lees(const QString& pad) {
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST(uLeesFile, ReadsTrimmedLinesWithAnyLineEnd) {
    QTemporaryDir map;
    TLeesFile bestand;
    // Four lines are expected. "one" loses its blanks, "two" and "three" are split at a lone CR
    // and a lone LF, and the control byte reads as an empty line. deNaam "talk.word" drops only
    // the final ".srt".
    bestand.fileNaam = schrijf(map, "talk.word.srt", "\xEF\xBB\xBF  one \t\r\ntwo\rthree\n\x01\n");
    bestand.leesBestand();
    EXPECT_EQ(bestand.deNaam, QStringLiteral("talk.word"));
    EXPECT_EQ(bestand.aantalRegels, 4);
    EXPECT_EQ(bestand.deRegels.items(), (QStringList{"one", "two", "three", ""}));
}

TEST(uLeesFile, HonoursUtf16AndUtf32ByteOrderMarks) {
    const QString tekst = QStringLiteral("caf\u00e9 \U0001F600\r\nna\u00efef\n");
    const QStringConverter::Encoding soorten[] = {QStringConverter::Utf16LE, QStringConverter::Utf16BE,
                                                  QStringConverter::Utf32LE, QStringConverter::Utf32BE};
    QTemporaryDir map;
    for (auto soort : soorten) {
        QStringEncoder encoder(soort, QStringConverter::Flag::WriteBom);
        TLeesFile bestand;
        // Every pass overwrites the same file, so each read sees only its own encoding. The emoji
        // checks that surrogate pairs survive.
        bestand.fileNaam = schrijf(map, "bom.txt", encoder(tekst));
        bestand.leesBestand();
        EXPECT_EQ(bestand.deRegels.items(),
                  (QStringList{QStringLiteral("caf\u00e9 \U0001F600"), QStringLiteral("na\u00efef")}))
            << int(soort);
    }
}

TEST(uLeesFile, MissingFileOrAFolderKeepsTheLines) {
    QTemporaryDir map;
    // A folder named like a subtitle file must be handled the same way as an absent file.
    QDir(map.path()).mkdir("folder.srt");
    for (const char* naam : {"absent.txt", "folder.srt"}) {
        TLeesFile bestand;
        bestand.deRegels.Add("kept");
        bestand.fileNaam = map.filePath(naam);
        bestand.leesBestand();
        EXPECT_EQ(bestand.aantalRegels, 1) << naam;
        EXPECT_EQ(bestand.deNaam, QString()) << naam;
        EXPECT_EQ(bestand.deRegels[0], QStringLiteral("kept")) << naam;
    }
}

TEST(uLeesFile, WritesBomAndLineFeedAfterEveryLine) {
    QTemporaryDir map;
    TLeesFile bestand;
    for (const char* regel : {"1", "caf\xC3\xA9", "", "a\nb"})
        bestand.deRegels.Add(QString::fromUtf8(regel));
    bestand.fileNaam = map.filePath("out.txt");
    bestand.schrijfBestand();
    // "a\nb" is written unchanged, so reading it back gives two separate lines.
    EXPECT_EQ(lees(bestand.fileNaam), QByteArray("\xEF\xBB\xBF"
                                                 "1\ncaf\xC3\xA9\n\na\nb\n"));

    TLeesFile terug;
    terug.fileNaam = bestand.fileNaam;
    terug.leesBestand();
    EXPECT_EQ(terug.deRegels.items(), (QStringList{"1", QStringLiteral("caf\u00e9"), "", "a", "b"}));

    // The parent folders are not created, so the write fails.
    bestand.fileNaam = map.filePath("no/such/folder/out.txt");
    EXPECT_THROW(bestand.schrijfBestand(), std::runtime_error);
}
