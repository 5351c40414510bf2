/*
 * Fills the caller's containers from JSON parse events, with a callback answering false to end the
 * parse. A key at depth 1 selects a field, and the values after it are accepted only where the
 * depth and the kind of the target agree. Closing the member's array or object clears the
 * selection. One entry point needs the whole document to fit the fields. The other skips unknown
 * members and may end the parse itself, so it must tell a deliberate stop from a refusal.
 */
#include "morph/fast_record.h"

#include "common/json_sax.h"

namespace elvarin::morph::fast_record {
namespace {

class Reader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // `others`: members not among the fields are skipped, and the reading stops (answering
  // false, with stopped() true) once every field has been read.
  Reader(std::span<const Field> fields, bool others) : fields_(fields), others_(others) {}

  // No target kind takes these scalars, so they pass only inside a skipped member.
  bool null() override { return skipping_; }
  bool boolean(bool) override { return skipping_; }
  bool number_integer(number_integer_t) override { return skipping_; }
  bool number_float(number_float_t, const string_t&) override { return skipping_; }
  bool binary(binary_t&) override { return false; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  bool number_unsigned(number_unsigned_t v) override {
    if (skipping_) return true;
    // At depth 2 with an IndexMap target a key has just been read, so `index_` points at its slot.
    // 4294967295 is accepted and 4294967296 refused.
    if (!target<IndexMap>() || depth_ != 2 || v > UINT32_MAX) return false;
    *index_ = static_cast<std::uint32_t>(v);
    return true;
  }

  bool string(string_t& s) override {
    if (skipping_) return true;
    if (auto* list = target<Strings>(); list && depth_ == 2) {
      list->push_back(std::move(s));
    } else if ((target<StringLists>() || target<StringListMap>()) && depth_ == 3) {
      // `current_` was set by start_array() for a list of lists, or by key() for a map of lists.
      current_->push_back(std::move(s));
    } else {
      return false;
    }
    return true;
  }

  bool start_object(std::size_t) override {
    // Skipped containers are counted too, so that close() can tell when the skipped member itself
    // ends.
    if (skipping_) return open();
    return (depth_ == 0 || (depth_ == 1 && (target<IndexMap>() || target<StringListMap>()))) && open();
  }

  bool start_array(std::size_t) override {
    if (skipping_) return open();
    if (depth_ == 1 && (target<Strings>() || target<StringLists>())) return open();
    if (depth_ == 2 && target<StringLists>()) {
      // A later emplace_back may move the lists, but by then this one is full and `current_` is
      // set anew.
      current_ = &target<StringLists>()->emplace_back();
      return open();
    }
    return depth_ == 2 && target<StringListMap>() && open();
  }

  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& k) override {
    // Tested before `skipping_`, because a skipped scalar closes nothing and leaves the flag set
    // until select() clears it.
    if (depth_ == 1) return select(k);
    if (skipping_) return true;
    if (depth_ != 2) return false;
    if (auto* map = target<IndexMap>()) {
      auto [it, inserted] = map->try_emplace(std::move(k), 0);
      index_ = &it->second;
      return inserted;  // a repeated word is the tree reader's to refuse
    }
    if (auto* map = target<StringListMap>()) {
      auto [it, inserted] = map->try_emplace(std::move(k));
      current_ = &it->second;
      return inserted;
    }
    return false;
  }

  // One bit per field: four fields need 1 + 2 + 4 + 8 = 15. The shift requires fewer fields than
  // `unsigned` has bits.
  bool complete() const { return seen_ == (1u << fields_.size()) - 1; }
  // Every field read, the reading stopped there (read_members).
  bool stopped() const { return stopped_; }

 private:
  template <typename T>
  T* target() const {
    // Covers both "nothing selected" values: -1, which is the largest size_t, and fields_.size().
    if (field_ >= fields_.size()) return nullptr;
    auto* const* p = std::get_if<T*>(&fields_[field_].target);
    return p ? *p : nullptr;
  }

  bool select(std::string_view name) {
    skipping_ = false;  // after a skipped member that was a single value
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (fields_[i].name != name) continue;
      if (seen_ & (1u << i)) return false;
      seen_ |= 1u << i;
      field_ = i;
      return true;
    }
    if (!others_) return false;  // an unknown member: the tree reader skips it
    skipping_ = true;
    field_ = fields_.size();
    return true;
  }

  bool open() {
    ++depth_;
    return true;
  }

  bool close() {
    // Back at depth 1 a member has just ended; deeper closes and the record's own end change
    // nothing else.
    if (--depth_ != 1) return true;
    field_ = fields_.size();
    skipping_ = false;
    if (others_ && complete()) {
      stopped_ = true;
      return false;  // nothing more to read
    }
    return true;
  }

  std::span<const Field> fields_;
  std::size_t field_ = static_cast<std::size_t>(-1);
  bool others_;
  bool skipping_ = false;
  bool stopped_ = false;
  unsigned seen_ = 0;
  // 0 outside the record, 1 among its members, 2 inside a member, 3 inside a list held by a
  // member.
  int depth_ = 0;
  std::uint32_t* index_ = nullptr;
  Strings* current_ = nullptr;
};

}  // namespace

bool read(std::string_view document, std::span<const Field> fields) {
  Reader reader(fields, false);
  // A missing member is no parse error, hence the second test.
  return json::sax_parse_plain(document, reader) && reader.complete();
}

bool read_members(std::string_view document, std::span<const Field> fields) {
  Reader reader(fields, true);
  // A parse that ran to the end may still lack a field, while one that ended early counts only if
  // the reader stopped it.
  return json::sax_parse_plain(document, reader) ? reader.complete() : reader.stopped();
}

}  // namespace elvarin::morph::fast_record
