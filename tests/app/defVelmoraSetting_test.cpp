/*
 * Tests reading and writing the settings file with HOME pointed at a temporary folder. The fixture
 * sets `settingDir` and `settingFilenaam`, which `leesSetting`, `schrijfSetting` and `path()` then
 * use. A missing file is written with the defaults in one line. A save writes the file indented
 * and keeps what was read. A formatted rewrite inserts a stylesheet instruction after the
 * declaration. `file()` reads the written file back as text for an exact comparison.
 */
#include "defVelmoraSetting.h"

#include "defTekst.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class defVelmoraSettingTest : public ::testing::Test {
protected:
    // HOME is replaced before any test body runs. `settingDir` ends in "/", so `path()` is simply
    // the folder followed by the file name.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // The old value is kept so that TearDown can put it back for the tests that run after this
        // one.
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        settingDir = home.path() + QStringLiteral("/");
        settingFilenaam = QStringLiteral("velmorasetting.xml");
    }
    void TearDown() override { qputenv("HOME", oldHome); }
    QString path() const { return settingDir + settingFilenaam; }
    // The written file has three characters before "<?xml", and they are dropped so that the
    // comparison can start at the declaration.
    std::string file() const { return tekst::readFile(path()).mid(3).toStdString(); }

    QTemporaryDir home;
    QByteArray oldHome;
};

} // namespace

TEST_F(defVelmoraSettingTest, MissingFileGetsTheDefaultsUnindented) {
    // With no file present, the read reports false and writes the default document in one
    // unindented line.
    EXPECT_FALSE(leesSetting(path()));
    const std::string h = home.path().toStdString() + "/";
    EXPECT_EQ(file(),
              "<?xml version=\"1.0\"?><waarden><font><font_family>Tahoma</font_family>"
              "<font_size_1>14</font_size_1><font_size_2>12</font_size_2></font><show>"
              "<expert_mode>true</expert_mode><speakers>true</speakers><words>true</words>"
              "<word_recog>true</word_recog></show><files><file_dir>" +
                  h + "</file_dir><style_dir>" + h +
                  "</style_dir><style_file>PolarLight_Win.style</style_file><autosave>true</autosave></files>"
                  "<needleman>true</needleman><opening_av>true</opening_av><turns>"
                  "<character_per_turn>500</character_per_turn><back_time>1500</back_time>"
                  "<shift_time>4000</shift_time><between_time>100</between_time><glue>true</glue></turns>"
                  "<footer><footer_left>1</footer_left><footer_middle>1</footer_middle>"
                  "<footer_right>1</footer_right></footer></waarden>");
    EXPECT_EQ(deSetting.Get_Turns().Get_Character_per_turn(), 500);
    // Resetting `deSetting` means the values checked below can only come from the file that the
    // first read wrote.
    deSetting = IXMLWaardenType();
    EXPECT_TRUE(leesSetting(path()));
    EXPECT_EQ(deSetting.Get_Turns().Get_Shift_time(), 4000);
}

// A save writes the document indented; a titel read from a file without one is written at the end.
TEST_F(defVelmoraSettingTest, SaveIsIndentedAndKeepsWhatWasRead) {
    tekst::writeFile(path(), "<?xml version=\"1.0\"?><waarden><show><words>false</words></show></waarden>");
    ASSERT_TRUE(leesSetting(path()));
    EXPECT_FALSE(deSetting.Get_Show().Get_Words());
    // Calling the getter alone, with no setter, is enough to make the titel element appear in the
    // output with an empty version.
    deSetting.Get_Titel().Get_Version();
    // The element was absent from the file, so it is written after the `words` element that was
    // read.
    deSetting.Get_Show().Set_Expert_mode(true);
    schrijfSetting();
    EXPECT_EQ(file(),
              "<?xml version=\"1.0\"?>\n<waarden>\n  <show>\n    <words>false</words>\n"
              "    <expert_mode>true</expert_mode>\n  </show>\n  <titel version=\"\" />\n</waarden>\n");
}

TEST_F(defVelmoraSettingTest, FormattedRewriteWithStylesheet) {
    tekst::writeFile(path(),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><waarden><glue>true</glue></waarden>");
    schrijfXMLOpgemaakt(path(), QStringLiteral("view.xsl"));
    EXPECT_EQ(file(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<?xml-stylesheet type=\"text/xsl\" href=\"view.xsl\"?>\n"
                      "<waarden>\n  <glue>true</glue>\n</waarden>\n");
    // A double quote would end the href attribute early, so the call throws `invalid_argument`.
    EXPECT_THROW(schrijfXMLOpgemaakt(path(), QStringLiteral("a\" onload=\"x")), std::invalid_argument);
    // "?>" would close the processing instruction inside the href, so this call throws as well.
    EXPECT_THROW(schrijfXMLOpgemaakt(path(), QStringLiteral("a?>b")), std::invalid_argument);
}

TEST_F(defVelmoraSettingTest, UnwritableFolderFails) {
    // The folder under HOME does not exist, so the read cannot write the defaults there and throws
    // `runtime_error`.
    settingDir = home.path() + QStringLiteral("/missing/");
    EXPECT_THROW(leesSetting(path()), std::runtime_error);
}
