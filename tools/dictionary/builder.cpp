/*
 * Turns a JSON Lines extract and up to three optional tab-separated files into one database file.
 * build() checks that the inputs exist and loads the frequencies first, because add_extract()
 * looks up each entry's word in them. add_sources() then streams the extract, the lexicon and the
 * thesaurus into a DatabaseWriter and closes with the provenance rows and finish(). The writer
 * works on a temporary file, which takes the output's name only after the writer is destroyed and
 * the file is flushed. Fatal errors travel up as texts in std::expected, while malformed lines are
 * only counted in BuildReport.
 */
#include "tools/dictionary/builder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <map>
#include <unordered_map>
#include <vector>

#include "common/ascii.h"
#include "common/split.h"
#include "common/utf8.h"
#include "common/white_space.h"
#include "common/xdg.h"
#include "dictionary/normalize.h"
#include "tools/dictionary/extract.h"
#include "tools/dictionary/line_reader.h"
#include "tools/dictionary/tags.h"

#ifndef ELVARIN_VERSION
// Must stay a string literal: the lexicon's provenance row joins it to "Elvarin " at compile time.
#define ELVARIN_VERSION "0.1.1"
#endif

namespace elvarin::tools::dictionary {
namespace {

namespace normalize = elvarin::dictionary::normalize;
using elvarin::dictionary::Provenance;

// What a tab-separated source says of itself in its leading "# clé : valeur" comments.
using Metadata = std::map<std::string, std::string, std::less<>>;

// What read_tsv() learns about a file besides its rows; tsv_provenance() turns it into a
// provenance row.
struct TsvFile {
  Metadata metadata;
  std::string sha256;
};

// A key that is present with an empty value counts as missing and gives the fallback.
std::string meta_or(const Metadata& m, std::string_view key, std::string fallback) {
  const auto it = m.find(key);
  return it == m.end() || it->second.empty() ? std::move(fallback) : it->second;
}

// A "# clé : valeur" comment, keys in lower case.
void read_metadata(std::string_view comment, Metadata& out) {
  // read_tsv() passes only lines that start with '#', so there is a character to remove.
  comment.remove_prefix(1);
  // Only the first colon separates, so "# source : a:b" gives the key "source" and the value
  // "a:b". A comment without a colon is ignored.
  const std::size_t colon = comment.find(':');
  if (colon == std::string_view::npos) return;
  // try_emplace() keeps the first value when a key is repeated.
  out.try_emplace(ascii::to_lower(trim_white_space(comment.substr(0, colon))),
                  normalize::nfc(trim_white_space(comment.substr(colon + 1))));
}

// Calls row(fields) for each line of `fields` tab-separated fields; other lines are counted.
template <typename Fn>
std::expected<TsvFile, std::string> read_tsv(const std::filesystem::path& path, std::size_t fields, std::int64_t& bad,
                                             Fn&& row) {
  // Fails when the file can't be opened, when reading breaks off, or with the first error a row
  // callback returns. A bad line alone never stops the reading.
  LineReader in(path);
  if (!in.is_open()) return std::unexpected(fmt::format("impossible de lire {}", path.string()));
  TsvFile file;
  std::string line;
  while (in.next(line)) {
    if (line.empty()) continue;
    // Comments are recognised anywhere in the file, not just at its top, so a data row can't begin
    // with '#'.
    if (line.front() == '#') {
      read_metadata(line, file.metadata);
      continue;
    }
    const auto parts = split(line, '\t');
    // The count must match exactly: with fields = 4, a line with three or five fields is rejected.
    // Checking the UTF-8 here means the callbacks normalise only valid text. The fields are views,
    // so a callback has to copy what it keeps.
    if (parts.size() != fields || !utf8::is_valid(line)) {
      ++bad;
      continue;
    }
    if (auto ok = row(parts); !ok) return std::unexpected(std::move(ok.error()));
  }
  // next() returns false on a read error as well as at the end of the file. Without this test a
  // partly read file would pass for a complete one.
  if (in.failed()) return std::unexpected(fmt::format("erreur de lecture de {}", path.string()));
  // Taken only after the loop has reached the end, so it covers the whole file, comments and
  // rejected lines included.
  file.sha256 = in.digest();
  return file;
}

// The modification date in UTC as YYYY-MM-DD, or an empty string when it can't be read.
std::string file_date(const std::filesystem::path& path) {
  std::error_code ec;
  const auto when = std::filesystem::last_write_time(path, ec);
  if (ec) return {};
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(when));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char out[16];
  // strftime() returns 0 when the result doesn't fit and leaves the buffer's content unspecified,
  // hence the empty string. A four-digit year needs 11 of the 16 bytes, terminator included.
  return std::strftime(out, sizeof out, "%Y-%m-%d", &tm) ? out : "";
}

// A stored list with its items trimmed and composed, empty ones dropped.
std::string clean_list(std::string_view stored) {
  std::string out;
  std::size_t start = 0;
  // For " a || b " the items are " a ", "" and " b ", and the result is "a|b". The last item ends
  // at stored.size(), so start becomes size + 1 and the loop stops; an empty input makes one pass
  // and gives an empty list.
  while (start <= stored.size()) {
    std::size_t end = stored.find('|', start);
    if (end == std::string_view::npos) end = stored.size();
    const auto item = trim_white_space(stored.substr(start, end - start));
    if (!item.empty()) out.append(out.empty() ? "" : "|").append(normalize::nfc(item));
    start = end + 1;
  }
  return out;
}

// Maps each trimmed, NFC word to its count. `file` is filled only on success, while `bad` is
// raised both by read_tsv() for malformed lines and by the callback for unusable counts.
std::expected<std::unordered_map<std::string, std::int64_t>, std::string> read_frequencies(
    const std::filesystem::path& path, std::int64_t& bad, TsvFile& file) {
  std::unordered_map<std::string, std::int64_t> freq;
  auto read = read_tsv(path, 2, bad, [&](const std::vector<std::string_view>& f) -> Result<void> {
    std::int64_t n = 0;
    const auto digits = trim_white_space(f[1]);
    // At most 18 digits are accepted: 999999999999999999 fits in an int64_t, so the sum below
    // can't overflow. A sign, a decimal point or an inner space makes the line bad.
    if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
      ++bad;
      return {};
    }
    for (char c : digits) n = n * 10 + (c - '0');
    auto& slot = freq[normalize::nfc(trim_white_space(f[0]))];
    // Words that become equal after trimming and normalising share a slot, which keeps the largest
    // count: 5 then 3 stays 5. A new slot starts at 0.
    slot = std::max(slot, n);
    return {};
  });
  if (!read) return std::unexpected(std::move(read.error()));
  file = std::move(*read);
  return freq;
}

// Frequency data held in memory while the extract is read. Without a frequency file the map is
// empty and `frequencies` has no value.
struct Sources {
  std::unordered_map<std::string, std::int64_t> freq;
  std::optional<TsvFile> frequencies;
};

// Streams the extract line by line into the database. Lines that parse_line() refuses are counted
// by reason and skipped; a database error ends the reading at once. `digest` is set only on
// success.
Result<void> add_extract(DatabaseWriter& db, const BuildOptions& o, const Sources& src, BuildReport& report,
                         std::string& digest) {
  LineReader in(o.extract);
  if (!in.is_open()) return std::unexpected(fmt::format("impossible de lire {}", o.extract.string()));
  std::string line;
  while (in.next(line)) {
    // Counted before parsing, so the total includes the skipped lines.
    ++report.lines;
    auto entry = parse_line(line);
    if (!entry) {
      switch (entry.error()) {
        case Skip::NotJson:
        case Skip::NotObject: ++report.not_json; break;
        case Skip::NoWord: ++report.without_word; break;
        case Skip::OtherLanguage: ++report.other_language; break;
        case Skip::Redirect: ++report.redirects; break;
      }
      continue;
    }
    // No value means the word isn't in the frequency list, which differs from a listed count of 0.
    // The lookup matches because both sides are trimmed and in NFC.
    std::optional<std::int64_t> freq;
    if (const auto it = src.freq.find(entry->word); it != src.freq.end()) freq = it->second;
    if (auto ok = db.add_entry(*entry, freq); !ok) return ok;
  }
  if (in.failed()) return std::unexpected(fmt::format("erreur de lecture de {}", o.extract.string()));
  digest = in.digest();
  return {};
}

// The file's own "# clé : valeur" comments win; the fallbacks are its name, its modification date
// and "non précisée". An absent url stays empty.
Provenance tsv_provenance(const TsvFile& f, const std::filesystem::path& path, std::string component) {
  return Provenance{std::move(component),
                    meta_or(f.metadata, "source", path.filename().string()),
                    meta_or(f.metadata, "version", "non précisée"),
                    meta_or(f.metadata, "date", file_date(path)),
                    meta_or(f.metadata, "licence", "non précisée"),
                    meta_or(f.metadata, "url", ""),
                    f.sha256};
}

// Provenance rows are collected along the way and written last, since a file's digest is known
// only once it has been read to the end. finish() must come after all the rows.
Result<void> add_sources(DatabaseWriter& db, const BuildOptions& o, Sources& src, BuildReport& report) {
  std::string extract_sha;
  if (auto ok = add_extract(db, o, src, report, extract_sha); !ok) return ok;
  std::vector<Provenance> rows;
  rows.push_back(Provenance{"Définitions, exemples, synonymes, antonymes et formes fléchies",
                            fmt::format("Wiktionnaire, extrait JSON Lines « {} »", o.extract.filename().string()),
                            o.extract_version.empty() ? "non précisée" : o.extract_version,
                            o.extract_date.empty() ? file_date(o.extract) : o.extract_date, "CC BY-SA 4.0",
                            "https://fr.wiktionary.org/", extract_sha});
  if (o.lexicon) {
    auto file = read_tsv(*o.lexicon, 4, report.bad_lexicon_lines, [&](const std::vector<std::string_view>& f) {
      // A row without a form or a lemma is passed over without being counted as bad. The fourth
      // field must be there for the line to be accepted, but it isn't stored.
      if (f[0].empty() || f[1].empty()) return Result<void>{};
      return db.add_form(normalize::nfc(f[0]), normalize::nfc(f[1]), describe_lexicon_tags(f[2]), FormSource::Lexicon);
    });
    if (!file) return std::unexpected(std::move(file.error()));
    // Unlike the other two tab-separated files, the lexicon has its provenance fixed here, so
    // metadata comments in it have no effect.
    rows.push_back(Provenance{
        "Formes fléchies et étiquettes grammaticales",
        fmt::format("Lexique d’Elvarin « {} » (Lefff, verbiste et ajouts d’Elvarin)", o.lexicon->filename().string()),
        "Elvarin " ELVARIN_VERSION, file_date(*o.lexicon), "LGPL-LR, GPL-2.0-or-later et GPL-3.0-or-later", "",
        file->sha256});
  }
  if (o.thesaurus) {
    auto file = read_tsv(*o.thesaurus, 3, report.bad_thesaurus_lines, [&](const std::vector<std::string_view>& f) {
      const auto word = trim_white_space(f[0]);
      if (word.empty()) return Result<void>{};
      return db.add_thesaurus(normalize::nfc(word), normalize::nfc(trim_white_space(f[1])), clean_list(f[2]));
    });
    if (!file) return std::unexpected(std::move(file.error()));
    rows.push_back(tsv_provenance(*file, *o.thesaurus, "Thésaurus (groupes de synonymes)"));
  }
  // build() sets src.frequencies only when o.frequencies has a value, so the dereference holds.
  if (src.frequencies) rows.push_back(tsv_provenance(*src.frequencies, *o.frequencies, "Fréquences des mots"));
  for (const auto& r : rows)
    if (auto ok = db.add_provenance(r); !ok) return ok;
  return db.finish();
}

// Flushes the file's content to the disk before it replaces the installed database.
bool sync_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

// Only computes the path; build() creates the folder.
std::expected<std::filesystem::path, std::string> default_output() {
  const auto home = xdg::data_home();
  if (!home) return std::unexpected("dossier de données introuvable (ni XDG_DATA_HOME ni HOME)");
  return *home / "elvarin" / kDatabaseName;
}

std::expected<BuildReport, std::string> build(const BuildOptions& o) {
  std::error_code ec;
  // The overload with an error code makes a file system error count as "not found" instead of
  // throwing.
  if (!std::filesystem::is_regular_file(o.extract, ec))
    return std::unexpected(fmt::format("fichier introuvable : {}", o.extract.string()));
  for (const auto* p : {&o.lexicon, &o.thesaurus, &o.frequencies})
    if (*p && !std::filesystem::is_regular_file(**p, ec))
      return std::unexpected(fmt::format("fichier introuvable : {}", (*p)->string()));
  BuildReport report;
  Sources src;
  // Has to come before the extract, whose entries are written with their frequency already
  // attached.
  if (o.frequencies) {
    TsvFile file;
    auto freq = read_frequencies(*o.frequencies, report.bad_frequency_lines, file);
    if (!freq) return std::unexpected(std::move(freq.error()));
    src.freq = std::move(*freq);
    src.frequencies = std::move(file);
  }
  // A bare name such as "base.sqlite" has an empty parent path, so the current folder stands in
  // for it.
  const auto folder = o.output.has_parent_path() ? o.output.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, ec);
  if (ec) return std::unexpected(fmt::format("impossible de créer le dossier {} : {}", folder.string(), ec.message()));
  // Being in the output's own folder keeps the rename within one directory. The process id
  // separates builds that run at the same time: "base.sqlite" with id 4242 gives
  // "base.sqlite.tmp-4242".
  const auto temp = folder / fmt::format("{}.tmp-{}", o.output.filename().string(), ::getpid());
  // Clears a leftover from an earlier process that had the same id. A missing file is the normal
  // case, so the result isn't checked.
  std::filesystem::remove(temp, ec);
  // Failures from here on must return through this, or the temporary file would stay behind.
  auto fail = [&](std::string message) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return std::unexpected(std::move(message));
  };
  {
    // The inner scope destroys the writer before the file is flushed and renamed, so the counts
    // are copied out while it still exists.
    auto db = DatabaseWriter::create(temp);
    if (!db) return fail(std::move(db.error()));
    if (auto ok = add_sources(*db, o, src, report); !ok) return fail(std::move(ok.error()));
    report.counts = db->counts();
  }
  if (!sync_file(temp)) return fail(fmt::format("impossible d’écrire {}", temp.string()));
  // On POSIX systems this replaces an existing output in one step, so a reader opening that path
  // finds either the old database or the new one.
  std::filesystem::rename(temp, o.output, ec);
  if (ec) return fail(fmt::format("impossible d’installer {} : {}", o.output.string(), ec.message()));
  return report;
}

}  // namespace elvarin::tools::dictionary
