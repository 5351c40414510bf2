#include "morph/fast_record.h"

#include "common/json_sax.h"

namespace elvarin::morph::fast_record {
namespace {

class Reader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Reader(std::span<const Field> fields) : fields_(fields) {}

  bool null() override { return false; }
  bool boolean(bool) override { return false; }
  bool number_integer(number_integer_t) override { return false; }
  bool number_float(number_float_t, const string_t&) override { return false; }
  bool binary(binary_t&) override { return false; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  bool number_unsigned(number_unsigned_t v) override {
    if (!target<IndexMap>() || depth_ != 2 || v > UINT32_MAX) return false;
    *index_ = static_cast<std::uint32_t>(v);
    return true;
  }

  bool string(string_t& s) override {
    if (auto* list = target<Strings>(); list && depth_ == 2) {
      list->push_back(std::move(s));
    } else if ((target<StringLists>() || target<StringListMap>()) && depth_ == 3) {
      current_->push_back(std::move(s));
    } else {
      return false;
    }
    return true;
  }

  bool start_object(std::size_t) override {
    return (depth_ == 0 || (depth_ == 1 && (target<IndexMap>() || target<StringListMap>()))) && open();
  }

  bool start_array(std::size_t) override {
    if (depth_ == 1 && (target<Strings>() || target<StringLists>())) return open();
    if (depth_ == 2 && target<StringLists>()) {
      current_ = &target<StringLists>()->emplace_back();
      return open();
    }
    return depth_ == 2 && target<StringListMap>() && open();
  }

  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& k) override {
    if (depth_ == 1) return select(k);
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

  bool complete() const { return seen_ == (1u << fields_.size()) - 1; }

 private:
  template <typename T>
  T* target() const {
    if (field_ >= fields_.size()) return nullptr;
    auto* const* p = std::get_if<T*>(&fields_[field_].target);
    return p ? *p : nullptr;
  }

  bool select(std::string_view name) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (fields_[i].name != name) continue;
      if (seen_ & (1u << i)) return false;
      seen_ |= 1u << i;
      field_ = i;
      return true;
    }
    return false;  // an unknown member: the tree reader skips it
  }

  bool open() {
    ++depth_;
    return true;
  }

  bool close() {
    if (--depth_ == 1) field_ = fields_.size();
    return true;
  }

  std::span<const Field> fields_;
  std::size_t field_ = static_cast<std::size_t>(-1);
  unsigned seen_ = 0;
  int depth_ = 0;
  std::uint32_t* index_ = nullptr;
  Strings* current_ = nullptr;
};

}  // namespace

bool read(std::string_view document, std::span<const Field> fields) {
  Reader reader(fields);
  return json::sax_parse_plain(document, reader) && reader.complete();
}

}  // namespace elvarin::morph::fast_record
