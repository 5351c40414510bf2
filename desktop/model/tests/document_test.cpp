// Documents: decoding and encoding tables, Windows-1252 both ways over every byte and every
// character, line ends, and reading files that are not what they seem.
#include "desktop/model/document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "common/utf8.h"
#include "desktop/model/tests/temp_folder.h"

namespace elvarin::desktop::document {
namespace {

using testing::file_text;
using testing::TempFolder;
using testing::write_file;

// Takes ints so that a row can hold NULs and bytes above 0x7F. A string literal with a NUL in it
// would be cut there when converted to std::string.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// A BOM settles the character set. Without one, valid UTF-8 stays UTF-8 and other bytes are read
// as Windows-1252. After a UTF-8 BOM there is no such fallback: the bad byte becomes U+FFFD. The
// BOM itself is not part of the decoded text.
TEST(DocumentDecode, CharacterSetsLineEndsAndLosses) {
  struct Case {
    const char* name;
    std::string in;
    std::string text;
    Encoding encoding;
    LineEnding line_ending;
    // Counted on the input, before line ends are folded to \n, and a CRLF is not also counted as
    // an LF and a CR: "a\r\nb\nc\r\n" gives lf 1, crlf 2, cr 0. The most frequent style becomes
    // line_ending. On a tie LF beats CRLF and CRLF beats CR; with no line end at all the result is
    // LF.
    std::size_t lf, crlf, cr;
    // lossy marks input that was replaced by U+FFFD, such as an odd last byte or a lone surrogate
    // in UTF-16. The Windows-1252 fallback does not set it, because every byte has a character
    // there.
    bool as_1252, lossy;
  };
  // Some literals are split after a hex escape because an escape takes every hex digit that
  // follows: "\xFFb" would be read as one escape, not as 0xFF and then b.
  const Case cases[] = {
      {"empty", "", "", Encoding::Utf8, LineEnding::Lf, 0, 0, 0, false, false},
      {"UTF-8 café", "caf\xC3\xA9", "caf\xC3\xA9", Encoding::Utf8, LineEnding::Lf, 0, 0, 0, false, false},
      {"Windows-1252 café", "caf\xE9", "caf\xC3\xA9", Encoding::Windows1252, LineEnding::Lf, 0, 0, 0, true, false},
      {"BOM and CRLF", "\xEF\xBB\xBFLigne un\r\nLigne deux\r\n", "Ligne un\nLigne deux\n", Encoding::Utf8Bom,
       LineEnding::CrLf, 0, 2, 0, false, false},
      {"BOM then a bad byte",
       "\xEF\xBB\xBF"
       "a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b",
       Encoding::Utf8Bom, LineEnding::Lf, 0, 0, 0, false, true},
      {"BOM only", "\xEF\xBB\xBF", "", Encoding::Utf8Bom, LineEnding::Lf, 0, 0, 0, false, false},
      {"UTF-16 LE é and a pair", bytes({0xFF, 0xFE, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}), "\xC3\xA9\xF0\x9F\x98\x80",
       Encoding::Utf16Le, LineEnding::Lf, 0, 0, 0, false, false},
      {"UTF-16 BE x CR y", bytes({0xFE, 0xFF, 0x00, 'x', 0x00, '\r', 0x00, 'y'}), "x\ny", Encoding::Utf16Be,
       LineEnding::Cr, 0, 0, 1, false, false},
      {"UTF-16 LE odd byte", bytes({0xFF, 0xFE, 'a', 0x00, 'b'}), "a\xEF\xBF\xBD", Encoding::Utf16Le, LineEnding::Lf, 0,
       0, 0, false, true},
      {"UTF-16 BE lone high surrogate", bytes({0xFE, 0xFF, 0xD8, 0x3D, 0x00, 'a'}),
       "\xEF\xBF\xBD"
       "a",
       Encoding::Utf16Be, LineEnding::Lf, 0, 0, 0, false, true},
      {"UTF-16 LE lone low surrogate at the end", bytes({0xFF, 0xFE, 0x00, 0xDC}), "\xEF\xBF\xBD", Encoding::Utf16Le,
       LineEnding::Lf, 0, 0, 0, false, true},
      {"UTF-16 LE with NULs", bytes({0xFF, 0xFE, 0, 0, 'a', 0}), std::string("\0a", 2), Encoding::Utf16Le,
       LineEnding::Lf, 0, 0, 0, false, false},
      {"two CRLF one LF", "a\r\nb\nc\r\n", "a\nb\nc\n", Encoding::Utf8, LineEnding::CrLf, 1, 2, 0, false, false},
      {"one LF one CRLF: LF", "a\nb\r\n", "a\nb\n", Encoding::Utf8, LineEnding::Lf, 1, 1, 0, false, false},
      {"one CR one CRLF: CRLF", "a\rb\r\nc", "a\nb\nc", Encoding::Utf8, LineEnding::CrLf, 0, 1, 1, false, false},
      {"CR majority", "a\rb\rc\n", "a\nb\nc\n", Encoding::Utf8, LineEnding::Cr, 1, 0, 2, false, false},
      {"CR LF CR: a CRLF then a lone CR", "\r\n\r", "\n\n", Encoding::Utf8, LineEnding::CrLf, 0, 1, 1, false, false},
      {"Windows-1252 with CRLF", "\x93oui\x94\r\n", "\xE2\x80\x9Coui\xE2\x80\x9D\n", Encoding::Windows1252,
       LineEnding::CrLf, 0, 1, 0, true, false},
  };
  for (const Case& c : cases) {
    const Decoded d = decode(c.in);
    EXPECT_EQ(d.text, c.text) << c.name;
    EXPECT_EQ(d.encoding, c.encoding) << c.name;
    EXPECT_EQ(d.line_ending, c.line_ending) << c.name;
    EXPECT_EQ(d.lf_count, c.lf) << c.name;
    EXPECT_EQ(d.crlf_count, c.crlf) << c.name;
    EXPECT_EQ(d.cr_count, c.cr) << c.name;
    EXPECT_EQ(d.decoded_as_1252, c.as_1252) << c.name;
    EXPECT_EQ(d.lossy, c.lossy) << c.name;
    // Holds for the lossy rows too: whatever the input bytes, the decoded text must be valid
    // UTF-8.
    EXPECT_TRUE(utf8::is_valid(d.text)) << c.name;
  }
}

// Encoding first folds stray CR and CRLF to one line end and then writes the requested style, so
// "a\r\nb\rc" saved as CRLF does not end up with a doubled CR. A character without a Windows-1252
// byte is written as a decimal reference: U+2192 becomes &#8594;.
TEST(DocumentEncode, CharacterSetsAndLineEnds) {
  struct Case {
    const char* name;
    std::string text;
    Encoding encoding;
    LineEnding line_ending;
    std::string out;
  };
  const Case cases[] = {
      {"UTF-16 BE, CR", "x\ny", Encoding::Utf16Be, LineEnding::Cr, bytes({0xFE, 0xFF, 0, 'x', 0, '\r', 0, 'y'})},
      {"UTF-16 LE, CRLF, a pair", "\xF0\x9F\x98\x80\n", Encoding::Utf16Le, LineEnding::CrLf,
       bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE, '\r', 0, '\n', 0})},
      {"UTF-8 BOM", "é", Encoding::Utf8Bom, LineEnding::Lf, "\xEF\xBB\xBF\xC3\xA9"},
      {"UTF-8, CRLF", "a\nb", Encoding::Utf8, LineEnding::CrLf, "a\r\nb"},
      {"stray CR folded first", "a\r\nb\rc", Encoding::Utf8, LineEnding::CrLf, "a\r\nb\r\nc"},
      {"Windows-1252 €", "\xE2\x82\xAC et \xC5\x93", Encoding::Windows1252, LineEnding::Lf, "\x80 et \x9C"},
      {"Windows-1252 reference", "\xE2\x80\x94\xE2\x86\x92", Encoding::Windows1252, LineEnding::Lf, "\x97&#8594;"},
      {"Windows-1252 U+0080 has no byte", "\xC2\x80", Encoding::Windows1252, LineEnding::Lf, "&#128;"},
      {"Windows-1252 emoji", "\xF0\x9F\x98\x80", Encoding::Windows1252, LineEnding::Lf, "&#128512;"},
      {"empty UTF-16 is the BOM", "", Encoding::Utf16Le, LineEnding::CrLf, "\xFF\xFE"},
  };
  for (const Case& c : cases) EXPECT_EQ(encode(c.text, c.encoding, c.line_ending), c.out) << c.name;
  // This must agree with encode(): true when no character would need a reference. U+0080 does not
  // fit although it is below 0x100, since byte 0x80 already stands for U+20AC.
  EXPECT_TRUE(fits_windows_1252("caf\xC3\xA9 \xE2\x80\x94 \xC5\x93"));
  EXPECT_FALSE(fits_windows_1252("\xE2\x86\x92"));
  EXPECT_FALSE(fits_windows_1252("\xC2\x80"));
}

// The WHATWG index for 0x80 to 0x9F; every other byte is its own code point.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Byte 0x80 gives kHigh[0], U+20AC, while 0xA0 is past the table and gives U+00A0. No two bytes
// share a character, which lets the tests below invert this mapping.
char32_t whatwg_1252(int byte) { return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char32_t(byte); }

TEST(DocumentWindows1252, EveryByteDecodesAsWhatwgAndBack) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string text = decode_windows_1252(one);
    EXPECT_EQ(text, utf8::encode(whatwg_1252(b))) << "byte " << b;
    // A lone CR is a line end to encode(), which would write it back as \n under LineEnding::Lf.
    // decode_windows_1252 leaves it alone, so the decoding check above still covers that byte.
    if (b != '\r') {
      EXPECT_EQ(encode(text, Encoding::Windows1252, LineEnding::Lf), one) << "byte " << b;
    }
  }
}

// Encodes all the characters in one call, then walks the output with the same loop and the same
// skips, comparing each piece with what that character should have produced. The two loops must
// skip the same characters, or the walk loses its place.
TEST(DocumentWindows1252, EveryCharacterEncodesToItsByteOrAReference) {
  // The inverse of whatwg_1252, indexed by code point; -1 means that no byte exists and a
  // reference is expected.
  std::vector<int> byte_of(0x110000, -1);
  for (int b = 0; b < 256; ++b) byte_of[whatwg_1252(b)] = b;
  std::string all;
  for (char32_t cp = 1; cp < 0x110000; ++cp) {
    // Surrogates are not characters on their own and have no valid UTF-8 form.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    if (cp == '\r' || cp == '\n' || cp == '&') continue;  // line ends are the line style's; & starts a reference
    utf8::append(all, cp);
  }
  const std::string out = encode(all, Encoding::Windows1252, LineEnding::Lf);
  std::size_t at = 0;
  std::size_t mismatches = 0;
  for (char32_t cp = 1; cp < 0x110000; ++cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp == '\r' || cp == '\n' || cp == '&') continue;
    // U+20AC expects the single byte 0x80; U+2192 has no byte and expects the seven characters
    // &#8594;.
    const std::string expected = byte_of[cp] >= 0 ? std::string(1, static_cast<char>(byte_of[cp]))
                                                  : "&#" + std::to_string(static_cast<unsigned>(cp)) + ";";
    // The counter goes up only on a mismatch, because && stops at a match. Just the first five are
    // printed, so a broken table does not flood the log with a million lines.
    if (out.compare(at, expected.size(), expected) != 0 && mismatches++ < 5)
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp);
    at += expected.size();
  }
  EXPECT_EQ(mismatches, 0u);
  // The walk must end exactly at the end of the output; otherwise encode() wrote something after
  // the last expected character.
  EXPECT_EQ(at, out.size());
}

// The text has to let decode() recognise what encode() wrote. Its line ends reveal the style,
// since a text without any would come back as LF. Its accents make the Windows-1252 bytes invalid
// as UTF-8, whereas plain ASCII would come back as UTF-8.
TEST(DocumentRoundTrip, EveryCharacterSetAndLineEndComesBack) {
  const std::string text = "Première ligne\nDeuxième — « guillemets » \xC5\x93uvre\n\nfin";
  const std::string cp1252_text = "Première ligne\nDeuxième — « guillemets » \xC5\x93uvre\n\nfin";
  for (Encoding e : {Encoding::Utf8, Encoding::Utf8Bom, Encoding::Utf16Le, Encoding::Utf16Be, Encoding::Windows1252})
    for (LineEnding l : {LineEnding::Lf, LineEnding::CrLf, LineEnding::Cr}) {
      const std::string& t = e == Encoding::Windows1252 ? cp1252_text : text;
      const std::string written = encode(t, e, l);
      const Decoded back = decode(written);
      const std::string label = std::string(encoding_name(e)) + " " + std::string(line_ending_name(l));
      EXPECT_EQ(back.text, t) << label;
      EXPECT_EQ(back.encoding, e) << label;
      EXPECT_EQ(back.line_ending, l) << label;
      EXPECT_FALSE(back.lossy) << label;
      EXPECT_EQ(encode(back.text, back.encoding, back.line_ending), written) << label;  // saved unchanged
    }
}

// A file name may hold bytes that are not UTF-8; they are shown as U+FFFD. A path that ends in a
// slash has an empty file name and gets the same label as a document without a path.
TEST(DocumentNames, LabelsAndDisplayName) {
  EXPECT_EQ(encoding_name(Encoding::Utf8Bom), "UTF-8 BOM");
  EXPECT_EQ(encoding_name(Encoding::Utf16Be), "UTF-16 BE");
  EXPECT_EQ(line_ending_name(LineEnding::CrLf), "CRLF");
  DocumentInfo info;
  EXPECT_EQ(info.display_name(), "Sans titre");
  info.path = "/tmp/notes\xFF.txt";
  EXPECT_EQ(info.display_name(), "notes\xEF\xBF\xBD.txt");
  info.path = "/tmp/";
  EXPECT_EQ(info.display_name(), "Sans titre");
}

// The limit itself is accepted. One byte more must read as 65 Mo, so the size is rounded up:
// rounded down, the message would show a size equal to the maximum.
TEST(DocumentSize, RefusalOnlyPastTheLimit) {
  EXPECT_FALSE(size_refusal(kMaxDocumentBytes));
  const auto refusal = size_refusal(kMaxDocumentBytes + 1);
  ASSERT_TRUE(refusal);
  EXPECT_NE(refusal->find("65 Mo"), std::string::npos) << *refusal;
}

// GoogleTest builds a new fixture for each test, so files written by one test are not seen through
// folder_ by the next. Within a test, put() with the same name replaces the content, which the
// table loop below relies on.
class DocumentLoad : public ::testing::Test {
 protected:
  std::filesystem::path put(const std::string& name, std::string_view content) {
    const auto path = folder_.path() / name;
    write_file(path, content);
    return path;
  }
  TempFolder folder_;
};

// The binary probe looks for a NUL in the first 8192 bytes: index 8191 is the last one examined
// and 8192 the first one left out. With a UTF-16 BOM NULs are accepted, because each ASCII
// character carries one.
TEST_F(DocumentLoad, LimitsAndBinaryProbe) {
  struct Case {
    const char* name;
    std::string content;
    // Empty means that load() must succeed; otherwise the message must match word for word.
    std::optional<std::string> error;
  };
  std::string at_8191(9000, 'a');
  at_8191[8191] = '\0';
  std::string at_8192(9000, 'a');
  at_8192[8192] = '\0';
  const Case cases[] = {
      {"exactly 64 MiB", std::string(kMaxDocumentBytes, 'a'), std::nullopt},
      {"one byte more", std::string(kMaxDocumentBytes + 1, 'a'),
       "fichier trop volumineux pour l'éditeur (64 Mo au maximum)"},
      {"NUL at 8191", at_8191, "ce fichier ne semble pas être du texte brut"},
      {"NUL at 8192", at_8192, std::nullopt},
      {"UTF-16 full of NULs", bytes({0xFF, 0xFE, 'a', 0, 'b', 0, 0, 0}), std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto loaded = load(put("f.txt", c.content));
    if (c.error) {
      ASSERT_FALSE(loaded) << c.name;
      EXPECT_EQ(loaded.error(), *c.error) << c.name;
    } else {
      ASSERT_TRUE(loaded) << c.name << ": " << loaded.error();
      // The stamp holds the size on disk, not that of the decoded text: the UTF-16 row has 8 bytes
      // and decodes to 3.
      EXPECT_EQ(loaded->stamp.size, c.content.size()) << c.name;
    }
  }
}

TEST_F(DocumentLoad, FoldersPipesDevicesAndMissingFilesAreRefusedWithoutReading) {
  const auto fifo = folder_.path() / "tube";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::filesystem::path path;
    std::string error;
  };
  const Case cases[] = {
      {folder_.path(), "le chemin désigne un dossier"},
      {fifo, "ce n'est pas un fichier ordinaire (tube, périphérique ou prise)"},
      {"/dev/zero", "ce n'est pas un fichier ordinaire (tube, périphérique ou prise)"},
      {folder_.path() / "absent.txt", "fichier ou dossier introuvable"},
  };
  for (const Case& c : cases) {
    const auto loaded = load(c.path);  // a pipe without writer or /dev/zero would block or never end
    ASSERT_FALSE(loaded) << c.path;
    EXPECT_EQ(loaded.error(), c.error) << c.path;
  }
}

// Loading and stamping both follow the link, so link and target give equal stamps. Otherwise a
// document opened through a link would look changed when compared with its real path.
TEST_F(DocumentLoad, ThroughASymbolicLinkAndItsStamp) {
  const auto real = put("vrai.txt", "caf\xE9\r\n");
  const auto link = folder_.path() / "lien.txt";
  std::filesystem::create_symlink(real, link);
  const auto loaded = load(link);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->decoded.text, "caf\xC3\xA9\n");
  EXPECT_EQ(loaded->decoded.encoding, Encoding::Windows1252);
  EXPECT_EQ(stamp_of(link), loaded->stamp);
  EXPECT_EQ(stamp_of(real), loaded->stamp);
  // Another program rewrites it in place with the same size: the stamp tells.
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  write_file(real, "cafe\r\n");
  const auto after = stamp_of(link);
  ASSERT_TRUE(after);
  // Both contents are 6 bytes long, so the size cannot reveal the rewrite. The pause before it
  // leaves room for the file's times to differ.
  EXPECT_NE(*after, loaded->stamp);
  // same_file compares identity rather than content: a rewrite in place gives a different stamp
  // but is still the same file.
  EXPECT_TRUE(after->same_file(loaded->stamp));
  EXPECT_FALSE(stamp_of(folder_.path() / "absent"));
  EXPECT_EQ(file_text(real), "cafe\r\n");
}

}  // namespace
}  // namespace elvarin::desktop::document
